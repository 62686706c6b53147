#include "platform/android_services_data.h"

#include "platform/config.h"
#include "platform/java_record.h"

namespace {

namespace java = config::java;
using engine::JavaObject;

template <class Record>
using Table = JavaRecordTable<Record>;

const Table<PlayerRecord>& PlayerTable() {
  using R = PlayerRecord;
  static const Table<R> table =
      std::move(Table<R>()
                    .Property(&R::Text1, java::kGetTextGroupB, java::kSetTextGroupB)
                    .ObjectText(&R::ObjectText1, java::kGetPlayerOrGameObject1)
                    .ObjectText(&R::ObjectText2, java::kGetPlayerOrGameObject2)
                    .Property(&R::Text2, java::kGetPlayerOrSubmissionPlayerId, java::kSetPlayerId)
                    .Property(&R::Text3, java::kGetPlayerTitle, java::kSetPlayerTitle)
                    .Property(&R::Text4, java::kGetPlayerBanner, java::kSetPlayerBanner)
                    .Property(&R::Int1, java::kGetPlayerLevel, java::kSetPlayerLevel));
  return table;
}

const Table<GameRecord>& GameTable() {
  using R = GameRecord;
  static const Table<R> table =
      std::move(Table<R>()
                    .Property(&R::Int1, java::kGetGameAchievementCount, java::kSetGameAchievementCount)
                    .Property(&R::Text1, java::kGetGameApplicationId, java::kSetGameApplicationId)
                    .Property(&R::Text2, java::kGetTextGroupA, java::kSetTextGroupA)
                    .Property(&R::Text3, java::kGetTextGroupB, java::kSetTextGroupB)
                    .ObjectText(&R::ObjectText1, java::kGetPlayerOrGameObject1)
                    .ObjectText(&R::ObjectText2, java::kGetPlayerOrGameObject2)
                    .Property(&R::Int2, java::kGetGameLeaderboardCount, java::kSetGameLeaderboardCount)
                    .Property(&R::Text4, java::kGetGamePrimaryCategory, java::kSetGamePrimaryCategory)
                    .Property(&R::Text5, java::kGetGameDeveloperName, java::kSetGameDeveloperName));
  return table;
}

const Table<AchievementRecord>& AchievementTable() {
  using R = AchievementRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .Property(&R::Id, java::kGetAchievementId)
                                              .Property(&R::Int1, java::kGetAchievementType)
                                              .Property(&R::Text1, java::kGetAchievementOrEventName)
                                              .Property(&R::Text2, java::kGetTextGroupA)
                                              .ObjectText(&R::ObjectText1, java::kGetAchievementUnlockedImage)
                                              .ObjectText(&R::ObjectText2, java::kGetAchievementRevealedImage)
                                              .Property(&R::Int2, java::kGetAchievementTotalSteps)
                                              .Property(&R::Int3, java::kGetAchievementCurrentSteps)
                                              .Property(&R::Int4, java::kGetAchievementState)
                                              .Property(&R::Long1, java::kGetAchievementUpdated));
  return table;
}

const Table<EventRecord>& EventTable() {
  using R = EventRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .Property(&R::Id, java::kGetEventId)
                                              .Property(&R::Text1, java::kGetAchievementOrEventName)
                                              .Property(&R::Text2, java::kGetTextGroupA)
                                              .ObjectText(&R::ObjectText1, java::kGetEventImage)
                                              .Property(&R::Long1, java::kGetEventValue)
                                              .Property(&R::Text3, java::kGetEventFormattedValue)
                                              .Property(&R::Flag1, java::kGetEventVisible)
                                              .NestedRecord(&R::Player, java::kGetPlayer));
  return table;
}

const Table<LeaderboardVariantRecord>& VariantTable() {
  using R = LeaderboardVariantRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .Property(&R::Text1, java::kGetVariantCollection)
                                              .Property(&R::Text2, java::kGetVariantDisplayRank)
                                              .Property(&R::Text3, java::kGetVariantDisplayScore)
                                              .Property(&R::Long1, java::kGetVariantScoreCount)
                                              .Property(&R::Long2, java::kGetVariantOrScoreRawScore)
                                              .Property(&R::Long3, java::kGetVariantRank)
                                              .Property(&R::Int1, java::kGetVariantOrScoreSpan)
                                              .Property(&R::Flag1, java::kGetVariantHasScore));
  return table;
}

const Table<LeaderboardRecord>& LeaderboardTable() {
  using R = LeaderboardRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .Property(&R::Id, java::kGetLeaderboardId)
                                              .Property(&R::Text1, java::kGetLeaderboardName)
                                              .ObjectText(&R::ObjectText1, java::kGetLeaderboardImage)
                                              .Property(&R::Int1, java::kGetLeaderboardOrder)
                                              .List(&R::Variants, java::kGetLeaderboardVariants));
  return table;
}

const Table<LeaderboardScoreRecord>& ScoreTable() {
  using R = LeaderboardScoreRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .Property(&R::Text1, java::kGetScoreDisplayRank)
                                              .Property(&R::Text2, java::kGetScoreDisplayScore)
                                              .Property(&R::Int1, java::kGetVariantOrScoreSpan)
                                              .Property(&R::Long1, java::kGetVariantOrScoreRawScore)
                                              .Property(&R::Long2, java::kGetScoreRank)
                                              .NestedRecord(&R::Player, java::kGetScoreHolder)
                                              .Property(&R::Text3, java::kGetScoreTag)
                                              .Property(&R::Long3, java::kGetScoreTimestamp));
  return table;
}

const Table<LeaderboardScoresRecord>& ScoresTable() {
  using R = LeaderboardScoresRecord;
  static const Table<R> table =
      std::move(Table<R>()
                    .NestedRecord(&R::Leaderboard, java::kGetScoresLeaderboard)
                    .Custom([](R& record, const JavaObject& object) {
                      // Without it the result cannot be reported: stop here.
                      if (!record.Leaderboard) {
                        throw engine::JavaError(
                            fmt::format("the scores result {} has no leaderboard", object.className()));
                      }
                    })
                    .List(&R::Scores, java::kGetScoresList));
  return table;
}

const Table<ScoreResultRecord>& ScoreResultTable() {
  using R = ScoreResultRecord;
  static const Table<R> table = std::move(Table<R>(Table<R>::Source::Fields)
                                              .Property(&R::Long1, java::kResultRawScore)
                                              .Property(&R::Text1, java::kResultFormattedScore)
                                              .Property(&R::Text2, java::kResultScoreTag)
                                              .Property(&R::Flag1, java::kResultNewBest));
  return table;
}

const Table<ScoreSubmissionRecord>& SubmissionTable() {
  using R = ScoreSubmissionRecord;
  static const Table<R> table =
      std::move(Table<R>()
                    .Property(&R::LeaderboardId, java::kGetLeaderboardId)
                    .Property(&R::Text1, java::kGetPlayerOrSubmissionPlayerId)
                    .Custom([](R& record, const JavaObject& object) {
                      auto& results = record.Results.emplace();
                      for (std::int32_t key = 0; key <= 2; ++key) {
                        if (const auto result = object.Call<JavaObject>(java::kGetSubmissionResult, key)) {
                          results[key] = ScoreResultRecord::FromJavaObject(result);
                        }
                      }
                    }));
  return table;
}

const Table<GamesGroupRecord>& GamesGroupTable() {
  using R = GamesGroupRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .Property(&R::Real1, java::kGetGroupReal)
                                              .Property(&R::Int1, java::kGetGroupInt1)
                                              .Property(&R::Int2, java::kGetGroupInt2)
                                              .Property(&R::Int3, java::kGetGroupInt3)
                                              .Property(&R::Int4, java::kGetGroupInt4));
  return table;
}

const Table<SignInAccountRecord>& AccountTable() {
  using R = SignInAccountRecord;
  static const Table<R> table = [] {
    Table<R> built;
    built.Property(&R::Text1, java::kGetTextGroupB);
    engine::JavaString R::*const texts[] = {&R::Text2, &R::Text3, &R::Text4, &R::Text5,  &R::Text6,
                                            &R::Text7, &R::Text8, &R::Text9, &R::Text10, &R::Text11};
    for (std::size_t i = 0; i < std::size(texts); ++i) built.Property(texts[i], java::kGetAccountTexts[i]);
    built.Property(&R::Int1, java::kGetAccountInt1)
        .Property(&R::Int2, java::kGetAccountInt2)
        .Property(&R::Text12, java::kGetAccountText12)
        .Property(&R::Text13, java::kGetAccountText13)
        .Property(&R::Long1, java::kGetAccountLong1)
        .Property(&R::Text14, java::kGetAccountText14);
    return built;
  }();
  return table;
}

}  // namespace

PlayerRecord PlayerRecord::FromJavaObject(const JavaObject& object) {
  return PlayerTable().Read(object);
}

JavaObject PlayerRecord::ToJavaObject() const {
  return PlayerTable().Build(*this, java::kPlayerBuilderClass);
}

GameRecord GameRecord::FromJavaObject(const JavaObject& object) {
  return GameTable().Read(object);
}

JavaObject GameRecord::ToJavaObject() const {
  return GameTable().Build(*this, java::kGameBuilderClass);
}

AchievementRecord AchievementRecord::FromJavaObject(const JavaObject& object) {
  return AchievementTable().Read(object);
}

EventRecord EventRecord::FromJavaObject(const JavaObject& object) {
  return EventTable().Read(object);
}

LeaderboardVariantRecord LeaderboardVariantRecord::FromJavaObject(const JavaObject& object) {
  return VariantTable().Read(object);
}

LeaderboardRecord LeaderboardRecord::FromJavaObject(const JavaObject& object) {
  return LeaderboardTable().Read(object);
}

LeaderboardScoreRecord LeaderboardScoreRecord::FromJavaObject(const JavaObject& object) {
  return ScoreTable().Read(object);
}

LeaderboardScoresRecord LeaderboardScoresRecord::FromJavaObject(const JavaObject& object) {
  return ScoresTable().Read(object);
}

ScoreResultRecord ScoreResultRecord::FromJavaObject(const JavaObject& object) {
  return ScoreResultTable().Read(object);
}

ScoreSubmissionRecord ScoreSubmissionRecord::FromJavaObject(const JavaObject& object) {
  return SubmissionTable().Read(object);
}

GamesGroupRecord GamesGroupRecord::FromJavaObject(const JavaObject& object) {
  return GamesGroupTable().Read(object);
}

SignInAccountRecord SignInAccountRecord::FromJavaObject(const JavaObject& object) {
  return AccountTable().Read(object);
}
