#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/java/java.h"
#include "platform/android_services_callback.h"
#include "platform/snapshot_records.h"

/// The game's door to the Android games service. Each operation calls a static method of one of the
/// Java layer's five group classes with the current activity first, then its arguments, then (for an
/// operation with a callback, even an empty one) the proxy that will answer, later and on the Java
/// side's thread. Errors of the Java interop reach the caller; nothing is caught. A record argument
/// that is none is a `engine::NullReferenceError`, before any Java call. Main thread only.
class AndroidServicesBridge {
 public:
  using Id = engine::JavaString;
  template <class Callback>
  using Answer = std::shared_ptr<Callback>;

  static void Initialise();

  // Sign-in.
  static void SignInNoCallback();
  static void SignInWithCallbackA(Answer<AndroidSignInCallback> callback);
  static void SignInWithCallbackB(Answer<AndroidSignInCallback> callback);
  static void SignInWithCallbackC(Answer<AndroidSignInCallback> callback);

  // Achievements, by `AchievementRecord::Id`.
  static void LoadAchievements(bool flag, Answer<AchievementsLoadCallback> callback);
  static void ShowAchievements(Answer<AchievementsShowCallback> callback);
  static void RevealAchievement(const Id& id);
  static void RevealAchievementWithCallback(const Id& id, Answer<AchievementRevealCallback> callback);
  static void IncrementAchievement(const Id& id, std::int32_t steps);
  static void IncrementAchievementWithCallback(const Id& id, std::int32_t steps,
                                               Answer<AchievementIncrementCallback> callback);
  static void SetAchievementSteps(const Id& id, std::int32_t steps);
  static void SetAchievementStepsWithCallback(const Id& id, std::int32_t steps,
                                              Answer<AchievementSetStepsCallback> callback);
  static void UnlockAchievement(const Id& id);
  static void UnlockAchievementWithCallback(const Id& id, Answer<AchievementUnlockCallback> callback);

  // Events, by `EventRecord::Id`.
  static void IncrementEvent(const Id& id, std::int32_t amount);
  static void LoadEvents(bool flag, Answer<EventsLoadCallback> callback);
  static void LoadEventsByIds(bool flag, const engine::JavaStrings& ids, Answer<EventsLoadCallback> callback);

  // Leaderboards, by `LeaderboardRecord::Id`.
  static void GetLeaderboardsValue(Answer<LeaderboardsValueCallback> callback);
  static void GetLeaderboardsValueWithInt(std::int32_t value, Answer<LeaderboardsValueCallback> callback);
  static void SubmitScore(const Id& id, std::int32_t score);
  static void SubmitScoreWithCallback(const Id& id, std::int32_t score, Answer<ScoreSubmitCallback> callback);
  static void SubmitTaggedScore(const Id& id, std::int32_t score, const engine::JavaString& tag);
  static void SubmitTaggedScoreWithCallback(const Id& id, std::int32_t score, const engine::JavaString& tag,
                                            Answer<ScoreSubmitCallback> callback);
  static void ShowLeaderboards(Answer<LeaderboardViewCallback> callback);
  static void ShowLeaderboard(const Id& id, Answer<LeaderboardViewCallback> callback);
  static void ShowLeaderboardWithInt(const Id& id, std::int32_t value,
                                     Answer<LeaderboardViewCallback> callback);
  static void LoadLeaderboards(bool flag, Answer<LeaderboardsLoadAllCallback> callback);
  static void LoadLeaderboard(const Id& id, bool flag, Answer<LeaderboardRecordCallback> callback);
  static void LoadScoresA(const Id& id, std::int32_t first, std::int32_t second, bool flag,
                          Answer<LeaderboardScoresCallback> callback);
  static void LoadScoresAWithLong(const Id& id, std::int32_t first, std::int32_t second, std::int64_t third,
                                  std::int32_t fourth, Answer<LeaderboardScoresCallback> callback);
  static void LoadScore(const Id& id, std::int32_t value, Answer<LeaderboardScoreCallback> callback);
  static void LoadScoresB(const Id& id, std::int32_t first, std::int32_t second, bool flag,
                          Answer<LeaderboardScoresCallback> callback);
  static void LoadScoresBWithLong(const Id& id, std::int32_t first, std::int32_t second, std::int64_t third,
                                  std::int32_t fourth, Answer<LeaderboardScoresCallback> callback);
  static void LoadScoresC(const Id& id, std::int64_t first, std::int32_t second, std::int32_t third,
                          std::int32_t fourth, Answer<LeaderboardScoresCallback> callback);

  // The games group: player, game, games-group record and snapshots.
  static void LoadPlayer(Answer<PlayerLoadCallback> callback);
  static void LoadGamesGroupRecord(bool flag, Answer<GamesGroupRecordCallback> callback);
  static void LoadGame(Answer<GameLoadCallback> callback);
  static void LoadGameAlt(Answer<GameLoadCallback> callback);
  static void CallGamesA();
  static void CallGamesB();
  /// Without even the activity.
  static void CallGamesC();
  static void GetSnapshotsValueA(Answer<SnapshotsValueCallback> callback);
  static void GetSnapshotsValueB(Answer<SnapshotsValueCallback> callback);
  /// Contents before change.
  static void CommitSnapshot(const std::optional<SnapshotContentsRecord>& contents,
                             const std::optional<SnapshotChangeRecord>& change, bool flag,
                             Answer<SnapshotCommitCallback> callback);
  static void LoadSnapshots(bool flag, Answer<SnapshotsLoadCallback> callback);
  static void LoadSnapshotByMetadata(const std::optional<SnapshotMetadataRecord>& metadata,
                                     Answer<SnapshotByMetadataCallback> callback);
  static void OpenSnapshot(const engine::JavaString& name, std::int32_t value,
                           Answer<SnapshotOpenCallback> callback);
  static void ResolveSnapshot(const std::optional<SnapshotRecord>& snapshot,
                              Answer<SnapshotOpenCallback> callback);
  /// Change before contents.
  static void ResolveSnapshotWithData(const Id& id, const std::optional<SnapshotChangeRecord>& change,
                                      const std::optional<SnapshotContentsRecord>& contents,
                                      Answer<SnapshotOpenCallback> callback);
  static void DeleteSnapshot(const std::optional<SnapshotMetadataRecord>& metadata,
                             Answer<SnapshotDeleteCallback> callback);

  // The group classes, each made on first use and kept for the run.
  static const engine::JavaClass& SignInClass();
  static const engine::JavaClass& AchievementsClass();
  static const engine::JavaClass& EventsClass();
  static const engine::JavaClass& LeaderboardsClass();
  static const engine::JavaClass& GamesClass();
};
