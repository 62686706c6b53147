#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/java/java.h"
#include "platform/android_services_data.h"
#include "platform/config.h"
#include "platform/snapshot_records.h"

/// What a caller of the games-services bridge implements to hear how an operation ended: success
/// with the converted result, or failure with the Java side's code and message as they came. The
/// answer comes on the thread on which the Java side reports.
template <class Result>
class AndroidServicesCallback {
 public:
  using ResultType = Result;

  virtual ~AndroidServicesCallback() = default;
  virtual void OnSuccess(const Result& result) = 0;
  virtual void OnFailure(std::int32_t code, const engine::JavaString& message) = 0;
};

/// For operations whose success carries nothing.
template <>
class AndroidServicesCallback<void> {
 public:
  using ResultType = void;

  virtual ~AndroidServicesCallback() = default;
  virtual void OnSuccess() = 0;
  virtual void OnFailure(std::int32_t code, const engine::JavaString& message) = 0;
};

// One interface per kind of answer, each with the Java interface that its proxy implements.

#define ADVENTURE_SERVICES_CALLBACK(Name, Result)                      \
  struct Name : AndroidServicesCallback<Result> {                     \
    static constexpr std::string_view kJavaInterface = config::java::k##Name; \
  }

ADVENTURE_SERVICES_CALLBACK(SnapshotDeleteCallback, engine::JavaString);
ADVENTURE_SERVICES_CALLBACK(AchievementsLoadCallback, std::vector<AchievementRecord>);
ADVENTURE_SERVICES_CALLBACK(AchievementsShowCallback, engine::JavaObject);
ADVENTURE_SERVICES_CALLBACK(SnapshotsLoadCallback, std::vector<SnapshotMetadataRecord>);
ADVENTURE_SERVICES_CALLBACK(SnapshotByMetadataCallback, engine::JavaString);
ADVENTURE_SERVICES_CALLBACK(EventsLoadCallback, std::vector<EventRecord>);
ADVENTURE_SERVICES_CALLBACK(GameLoadCallback, GameRecord);
ADVENTURE_SERVICES_CALLBACK(LeaderboardRecordCallback, LeaderboardRecord);
ADVENTURE_SERVICES_CALLBACK(LeaderboardViewCallback, engine::JavaObject);
ADVENTURE_SERVICES_CALLBACK(LeaderboardsLoadAllCallback, std::vector<LeaderboardRecord>);
ADVENTURE_SERVICES_CALLBACK(LeaderboardScoreCallback, LeaderboardScoreRecord);
ADVENTURE_SERVICES_CALLBACK(LeaderboardScoresCallback, LeaderboardScoresRecord);
ADVENTURE_SERVICES_CALLBACK(PlayerLoadCallback, PlayerRecord);
ADVENTURE_SERVICES_CALLBACK(GamesGroupRecordCallback, GamesGroupRecord);
ADVENTURE_SERVICES_CALLBACK(SnapshotCommitCallback, SnapshotMetadataRecord);
ADVENTURE_SERVICES_CALLBACK(SnapshotOpenCallback, SnapshotOpenResultRecord);
ADVENTURE_SERVICES_CALLBACK(AchievementIncrementCallback, bool);
ADVENTURE_SERVICES_CALLBACK(LeaderboardsValueCallback, std::int32_t);
ADVENTURE_SERVICES_CALLBACK(SnapshotsValueCallback, std::int32_t);
ADVENTURE_SERVICES_CALLBACK(AchievementRevealCallback, void);
ADVENTURE_SERVICES_CALLBACK(AchievementSetStepsCallback, bool);
ADVENTURE_SERVICES_CALLBACK(ScoreSubmitCallback, ScoreSubmissionRecord);
ADVENTURE_SERVICES_CALLBACK(AchievementUnlockCallback, void);

#undef ADVENTURE_SERVICES_CALLBACK

/// Signing in may also end without a result.
struct AndroidSignInCallback : AndroidServicesCallback<SignInAccountRecord> {
  static constexpr std::string_view kJavaInterface = config::java::kAndroidSignInCallback;

  virtual void OnNoResult() = 0;
};
