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

/// A callback interface, with the Java interface that its proxy implements.
template <class Result, const std::string_view& JavaInterface>
struct NamedServicesCallback : AndroidServicesCallback<Result> {
  static constexpr std::string_view kJavaInterface = JavaInterface;
};

// One interface per kind of answer.
struct SnapshotDeleteCallback
    : NamedServicesCallback<engine::JavaString, config::java::kSnapshotDeleteCallback> {};
struct AchievementsLoadCallback
    : NamedServicesCallback<std::vector<AchievementRecord>, config::java::kAchievementsLoadCallback> {};
struct AchievementsShowCallback
    : NamedServicesCallback<engine::JavaObject, config::java::kAchievementsShowCallback> {};
struct SnapshotsLoadCallback
    : NamedServicesCallback<std::vector<SnapshotMetadataRecord>, config::java::kSnapshotsLoadCallback> {};
struct SnapshotByMetadataCallback
    : NamedServicesCallback<engine::JavaString, config::java::kSnapshotByMetadataCallback> {};
struct EventsLoadCallback
    : NamedServicesCallback<std::vector<EventRecord>, config::java::kEventsLoadCallback> {};
struct GameLoadCallback : NamedServicesCallback<GameRecord, config::java::kGameLoadCallback> {};
struct LeaderboardRecordCallback
    : NamedServicesCallback<LeaderboardRecord, config::java::kLeaderboardRecordCallback> {};
struct LeaderboardViewCallback
    : NamedServicesCallback<engine::JavaObject, config::java::kLeaderboardViewCallback> {};
struct LeaderboardsLoadAllCallback
    : NamedServicesCallback<std::vector<LeaderboardRecord>, config::java::kLeaderboardsLoadAllCallback> {};
struct LeaderboardScoreCallback
    : NamedServicesCallback<LeaderboardScoreRecord, config::java::kLeaderboardScoreCallback> {};
struct LeaderboardScoresCallback
    : NamedServicesCallback<LeaderboardScoresRecord, config::java::kLeaderboardScoresCallback> {};
struct PlayerLoadCallback : NamedServicesCallback<PlayerRecord, config::java::kPlayerLoadCallback> {};
struct GamesGroupRecordCallback
    : NamedServicesCallback<GamesGroupRecord, config::java::kGamesGroupRecordCallback> {};
struct SnapshotCommitCallback
    : NamedServicesCallback<SnapshotMetadataRecord, config::java::kSnapshotCommitCallback> {};
struct SnapshotOpenCallback
    : NamedServicesCallback<SnapshotOpenResultRecord, config::java::kSnapshotOpenCallback> {};
struct AchievementIncrementCallback
    : NamedServicesCallback<bool, config::java::kAchievementIncrementCallback> {};
struct LeaderboardsValueCallback
    : NamedServicesCallback<std::int32_t, config::java::kLeaderboardsValueCallback> {};
struct SnapshotsValueCallback : NamedServicesCallback<std::int32_t, config::java::kSnapshotsValueCallback> {};
struct AchievementRevealCallback : NamedServicesCallback<void, config::java::kAchievementRevealCallback> {};
struct AchievementSetStepsCallback : NamedServicesCallback<bool, config::java::kAchievementSetStepsCallback> {
};
struct ScoreSubmitCallback
    : NamedServicesCallback<ScoreSubmissionRecord, config::java::kScoreSubmitCallback> {};
struct AchievementUnlockCallback : NamedServicesCallback<void, config::java::kAchievementUnlockCallback> {};

/// Signing in may also end without a result.
struct AndroidSignInCallback
    : NamedServicesCallback<SignInAccountRecord, config::java::kAndroidSignInCallback> {
  virtual void OnNoResult() = 0;
};
