#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/snapshot_records.h"

/// Plays a few operations of the games-services bridge from the input script, in place of the
/// services test console until it has a screen: each operation is one call, each answer one log line.
/// Answers come on the Java side's thread; what they say is logged and remembered on the main thread.
class ServicesBridgeDemo : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void SignIn();
  void LoadAchievements();
  /// The loaded achievement at that entry, by one step; a warning before they are loaded.
  void IncrementAchievement(std::int32_t entry);
  void LoadLeaderboards();
  void SubmitTaggedScore(std::int32_t score, std::string tag);
  /// The snapshot of the last answer; before there is one, the name "".
  void OpenSnapshot();
  void CommitSnapshot();
  void DeleteSnapshot();
  void LoadPlayer();
  void SignOut();

  // What the answers told, kept on the main thread.
  std::vector<engine::JavaString> loadedAchievementIds;
  engine::JavaString currentLeaderboardId = "";
  engine::JavaString currentSnapshotName = "";
  std::optional<SnapshotMetadataRecord> currentSnapshotMetadata;

 private:
  void Start() override;
};
