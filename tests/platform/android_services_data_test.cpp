/*
 * Checks how records are read from Java objects and, for games and players, built back into them.
 * Simulated objects answer the getters, and a journal gives the exact order of calls, which is
 * compared with the expected list. The numbers in the field names count the values of one kind in
 * reading order, so a getter out of place shows up both in the journal and in the fields. Further
 * tests cover null texts, nested records, lists and results looked up by key.
 */
#include "platform/android_services_data.h"

#include "platform/snapshot_records.h"
#include "tests/platform/java_fixture.h"
#include "tests/support/world_test.h"

namespace {

using namespace java_fixture;

class JavaRecordsTest : public WorldTest {};

// An image is turned into text by a second call, made only if there is one: the icon is followed
// by toString(), the missing high-resolution image is not.
const std::vector<std::string> kPlayerCalls = {
    "call Player.getDisplayName()",    "call Player.getIconImage()", "call Image.toString()",
    "call Player.getHiResImage()",     "call Player.getPlayerId()",  "call Player.getTitle()",
    "call Player.getBannerImageUrl()", "call Player.getLevel()"};

// The other way round from the player: here the icon is missing and the high-resolution image is
// present, so toString() follows the latter.
const std::vector<std::string> kGameCalls = {"call Game.getAchievementTotalCount()",
                                             "call Game.getApplicationId()",
                                             "call Game.getDescription()",
                                             "call Game.getDisplayName()",
                                             "call Game.getIconImage()",
                                             "call Game.getHiResImage()",
                                             "call Image.toString()",
                                             "call Game.getLeaderboardCount()",
                                             "call Game.getPrimaryCategory()",
                                             "call Game.getDeveloperName()"};

// Joins call lists end to end, for records that read another record as their last step.
std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(JavaRecordsTest, AchievementReadsItsTableInOrderAndLeavesMissingObjectTextsNone) {
  const AchievementRecord record = AchievementRecord::FromJavaObject(Achievement("first-steps", 3));
  // Neither image getter is followed by toString(), as both gave null; the two object texts below
  // are therefore none.
  EXPECT_THAT(ObjectCalls(),
              ElementsAre("call Achievement.getAchievementId()", "call Achievement.getType()",
                          "call Achievement.getName()", "call Achievement.getDescription()",
                          "call Achievement.getUnlockedImage()", "call Achievement.getRevealedImage()",
                          "call Achievement.getTotalSteps()", "call Achievement.getCurrentSteps()",
                          "call Achievement.getState()", "call Achievement.getLastUpdated()"));
  EXPECT_EQ(record.Id, "first-steps");
  // An empty text from Java stays an empty text and is not turned into none.
  EXPECT_EQ(record.Text2, "");
  EXPECT_EQ(record.ObjectText1, std::nullopt);
  EXPECT_EQ(record.ObjectText2, std::nullopt);
  EXPECT_EQ(record.Int3, 3);
  EXPECT_EQ(record.Long1, 1'700'000'000'000);
}

TEST_F(JavaRecordsTest, EventSharesNamesAndMayHaveNoPlayer) {
  // Builds events that differ in nothing but the player, so that the two reads can be compared.
  const auto read = [](JavaValue player) {
    return EventRecord::FromJavaObject(FakeJavaObject("Event", {{"getEventId", "visits"},
                                                                {"getName", "Visits"},
                                                                {"getDescription", "count"},
                                                                {"getImage", Image("event")},
                                                                {"getValue", std::int64_t{5}},
                                                                {"getFormattedValue", "5"},
                                                                {"isVisible", true},
                                                                {"getPlayer", std::move(player)}}));
  };
  // A null player leaves the nested record empty instead of failing the whole event.
  const EventRecord alone = read(JavaObject());
  EXPECT_FALSE(alone.Player);
  EXPECT_EQ(alone.ObjectText1, "event");
  EXPECT_TRUE(alone.Flag1);
  // The calls of the event without a player would otherwise lead the list compared below.
  JavaSide::ClearJournal();

  const EventRecord withPlayer = read(Player("p1"));
  // The player's own getters follow getPlayer() directly: the nested record is read in full as
  // part of the event.
  EXPECT_THAT(ObjectCalls(),
              ElementsAreArray(Concat(
                  {{"call Event.getEventId()", "call Event.getName()", "call Event.getDescription()",
                    "call Event.getImage()", "call Image.toString()", "call Event.getValue()",
                    "call Event.getFormattedValue()", "call Event.isVisible()", "call Event.getPlayer()"},
                   kPlayerCalls})));
  ASSERT_TRUE(withPlayer.Player);
  // Texts are numbered in the order of the player's getters: display name 1, id 2, title 3, banner
  // address 4. Images are numbered apart as object texts and do not advance that count.
  EXPECT_EQ(withPlayer.Player->Text2, "p1");
  EXPECT_EQ(withPlayer.Player->ObjectText1, "icon");
  EXPECT_EQ(withPlayer.Player->ObjectText2, std::nullopt);
  // A null title becomes none, while the empty banner address on the next line stays an empty
  // text.
  EXPECT_EQ(withPlayer.Player->Text3, std::nullopt);
  EXPECT_EQ(withPlayer.Player->Text4, "");
}

TEST_F(JavaRecordsTest, GameAndPlayerReadTheirTables) {
  const GameRecord game = GameRecord::FromJavaObject(Game());
  EXPECT_THAT(ObjectCalls(), ElementsAreArray(kGameCalls));
  // The display name is the third plain text read, after the application id and the description.
  EXPECT_EQ(game.Text3, "Demo");
  EXPECT_EQ(game.ObjectText1, std::nullopt);
  EXPECT_EQ(game.ObjectText2, "hires");
  JavaSide::ClearJournal();
  EXPECT_EQ(PlayerRecord::FromJavaObject(Player("p2")).Int1, 4);
  EXPECT_THAT(ObjectCalls(), ElementsAreArray(kPlayerCalls));
}

TEST_F(JavaRecordsTest, ListsAreReadByCountAndIndex) {
  // A null list and an empty one are kept apart: null leaves the field without a value, while a
  // size of -3 gives a list with no items.
  const LeaderboardRecord none = LeaderboardRecord::FromJavaObject(Leaderboard(JavaObject()));
  EXPECT_FALSE(none.Variants);
  const LeaderboardRecord empty = LeaderboardRecord::FromJavaObject(Leaderboard(JavaList({}, -3)));
  ASSERT_TRUE(empty.Variants);
  EXPECT_TRUE(empty.Variants->empty());
  JavaSide::ClearJournal();

  const LeaderboardRecord one = LeaderboardRecord::FromJavaObject(Leaderboard(JavaList({Variant()})));
  // The size is asked once and each item is then fetched by its index, with the item's getters
  // read before the next fetch would come.
  EXPECT_THAT(ObjectCalls(),
              ElementsAre("call Leaderboard.getLeaderboardId()", "call Leaderboard.getDisplayTitle()",
                          "call Leaderboard.getIconImageUri()", "call Leaderboard.getScoreOrder()",
                          "call Leaderboard.getVariants()", "call List.size()", "call List.get(0)",
                          "call Variant.getCollectionName()", "call Variant.getDisplayPlayerRank()",
                          "call Variant.getDisplayPlayerScore()", "call Variant.getNumScores()",
                          "call Variant.getRawScore()", "call Variant.getPlayerRank()",
                          "call Variant.getTimeSpan()", "call Variant.hasPlayerInfo()"));
  ASSERT_EQ(one.Variants->size(), 1);
  EXPECT_EQ(one.Variants->front().Long2, 900);

  // An item that is none is skipped, and said so.
  const LeaderboardRecord gap =
      LeaderboardRecord::FromJavaObject(Leaderboard(JavaList({JavaObject(), Variant()})));
  // Of the two items, index 0 is null and left out, so the record at index 1 becomes the first and
  // only one.
  EXPECT_EQ(gap.Variants->size(), 1);
  EXPECT_EQ(log.Count("The Java list List has no item 0 of 2; it is skipped"), 1);
}

TEST_F(JavaRecordsTest, ScoresNeedTheirLeaderboard) {
  const LeaderboardScoresRecord scores = LeaderboardScoresRecord::FromJavaObject(FakeJavaObject(
      "Scores", {{"getLeaderboard", Leaderboard(JavaObject())}, {"getScores", JavaList({Score()})}}));
  ASSERT_TRUE(scores.Leaderboard);
  ASSERT_EQ(scores.Scores->size(), 1);
  EXPECT_EQ(scores.Scores->front().Long1, 800);
  // The score's holder is null, which is allowed, unlike a null leaderboard further down.
  EXPECT_FALSE(scores.Scores->front().Player);
  // The leaderboard is read to its end before the scores are fetched. Its variants are null here,
  // so no list calls come between.
  EXPECT_THAT(
      ObjectCalls(),
      ElementsAre("call Scores.getLeaderboard()", "call Leaderboard.getLeaderboardId()",
                  "call Leaderboard.getDisplayTitle()", "call Leaderboard.getIconImageUri()",
                  "call Leaderboard.getScoreOrder()", "call Leaderboard.getVariants()",
                  "call Scores.getScores()", "call List.size()", "call List.get(0)",
                  "call Score.getDisplayRank()", "call Score.getDisplayScore()", "call Score.getTimeSpan()",
                  "call Score.getRawScore()", "call Score.getRank()", "call Score.getScoreHolder()",
                  "call Score.getScoreTag()", "call Score.getTimestamp()"));
  JavaSide::ClearJournal();

  // The same scores with a null leaderboard: reading fails as a whole instead of giving a record
  // with a gap.
  EXPECT_THROW((void)LeaderboardScoresRecord::FromJavaObject(FakeJavaObject(
                   "Scores", {{"getLeaderboard", JavaObject()}, {"getScores", JavaList({Score()})}})),
               engine::JavaError);
}

TEST_F(JavaRecordsTest, SubmissionAsksKeysInOrderAndReadsResultFields) {
  const JavaObject result = JavaSide::NewObject("Result");
  JavaSide::SetField(result, "rawScore", std::int64_t{5});
  JavaSide::SetField(result, "formattedScore", "5 points");
  // A null field, expected to arrive as a text that is none.
  JavaSide::SetField(result, "scoreTag", JavaValue());
  JavaSide::SetField(result, "newBest", true);
  const JavaObject submission =
      FakeJavaObject("Submission", {{"getLeaderboardId", "board"}, {"getPlayerId", "p1"}});
  // Answers key 2 with the result and other keys with null, so the read has to go on past the
  // misses at 0 and 1.
  JavaSide::DefineMethod(submission, "getScoreResult", {JavaKind::Int}, JavaKind::Object,
                         [result](const JavaObject&, const std::vector<JavaValue>& arguments) {
                           return arguments[0].As<std::int32_t>() == 2 ? JavaValue(result) : JavaValue();
                         });

  const ScoreSubmissionRecord record = ScoreSubmissionRecord::FromJavaObject(submission);
  // The result's values are read as fields, "get" in the journal, not through getters as in the
  // other records. The two null answers lead to no such reads.
  EXPECT_THAT(ObjectCalls(),
              ElementsAre("call Submission.getLeaderboardId()", "call Submission.getPlayerId()",
                          "call Submission.getScoreResult(0)", "call Submission.getScoreResult(1)",
                          "call Submission.getScoreResult(2)", "get Result.rawScore",
                          "get Result.formattedScore", "get Result.scoreTag", "get Result.newBest"));
  ASSERT_TRUE(record.Results);
  ASSERT_EQ(record.Results->size(), 1);
  // Looked up by the key that was asked, not by position: there is one entry, and it is found
  // under 2.
  const ScoreResultRecord& best = record.Results->at(2);
  EXPECT_EQ(best.Long1, 5);
  EXPECT_EQ(best.Text1, "5 points");
  EXPECT_EQ(best.Text2, std::nullopt);
  EXPECT_TRUE(best.Flag1);
}

TEST_F(JavaRecordsTest, GamesGroupAndAccountReadEveryGetter) {
  const GamesGroupRecord group = GamesGroupRecord::FromJavaObject(Stats());
  // The fraction is the one real number; the four integers after it are numbered by themselves, so
  // getFourth() fills Int4.
  EXPECT_EQ(group.Real1, 0.5f);
  EXPECT_EQ(group.Int4, 4);
  EXPECT_THAT(ObjectCalls(),
              ElementsAre("call Stats.getFraction()", "call Stats.getFirst()", "call Stats.getSecond()",
                          "call Stats.getThird()", "call Stats.getFourth()"));
  JavaSide::ClearJournal();

  const SignInAccountRecord account = SignInAccountRecord::FromJavaObject(Account());
  EXPECT_THAT(
      ObjectCalls(),
      ElementsAre("call Account.getDisplayName()", "call Account.getEmail()", "call Account.getFamilyName()",
                  "call Account.getGivenName()", "call Account.getId()", "call Account.getIdToken()",
                  "call Account.getServerCode()", "call Account.getPhotoUrl()",
                  "call Account.getAccountName()", "call Account.getAccountType()",
                  "call Account.getScopes()", "call Account.getScopeCount()", "call Account.getFlags()",
                  "call Account.getObfuscatedId()", "call Account.getHostedDomain()",
                  "call Account.getExpirationTime()", "call Account.getLocale()"));
  EXPECT_EQ(account.Text1, "Ada");
  EXPECT_EQ(account.Text2, "Email");
  // The eleventh text. The two integers read after it, the scope count and the flags, do not
  // advance the numbering, so the hosted domain is Text13 and the locale Text14.
  EXPECT_EQ(account.Text11, "Scopes");
  EXPECT_EQ(account.Text13, std::nullopt);
  EXPECT_EQ(account.Long1, 3);
  EXPECT_EQ(account.Text14, "en");
}

TEST_F(JavaRecordsTest, GameAndPlayerBuildWithoutTheirObjectTexts) {
  // Has to come before the first ToJavaObject(), which creates the builders by their class names.
  DefineGameAndPlayerBuilders();

  GameRecord game;
  game.Int1 = 3;
  game.Text1 = "app";
  // Object texts are filled when reading but have no place in the builder; the list of calls below
  // must not contain this text.
  game.ObjectText1 = "never sent";
  // Set to an empty text to tell it from the texts left unset: it is sent as "", they are sent as
  // null.
  game.Text5 = "";
  // The object returned is the one that build() gave, not the builder itself.
  EXPECT_EQ(game.ToJavaObject().className(), "net.adventure.services.GameBuilderBuilt");
  PlayerRecord player;
  player.Text1 = "Ada";
  player.ObjectText2 = "never sent";
  player.Int1 = 9;
  (void)player.ToJavaObject();

  // Both records are in one list, as the journal is not cleared between them. A text that is none
  // is passed as a null typed as String, and the leaderboard count, never set here, goes out as 0.
  EXPECT_THAT(ObjectCalls(),
              ElementsAre("new net.adventure.services.GameBuilder()",
                          "call net.adventure.services.GameBuilder.setAchievementTotalCount(3)",
                          "call net.adventure.services.GameBuilder.setApplicationId(\"app\")",
                          "call net.adventure.services.GameBuilder.setDescription((String) null)",
                          "call net.adventure.services.GameBuilder.setDisplayName((String) null)",
                          "call net.adventure.services.GameBuilder.setLeaderboardCount(0)",
                          "call net.adventure.services.GameBuilder.setPrimaryCategory((String) null)",
                          "call net.adventure.services.GameBuilder.setDeveloperName(\"\")",
                          "call net.adventure.services.GameBuilder.build()",
                          "new net.adventure.services.PlayerBuilder()",
                          "call net.adventure.services.PlayerBuilder.setDisplayName(\"Ada\")",
                          "call net.adventure.services.PlayerBuilder.setPlayerId((String) null)",
                          "call net.adventure.services.PlayerBuilder.setTitle((String) null)",
                          "call net.adventure.services.PlayerBuilder.setBannerImageUrl((String) null)",
                          "call net.adventure.services.PlayerBuilder.setLevel(9)",
                          "call net.adventure.services.PlayerBuilder.build()"));
}

}  // namespace
