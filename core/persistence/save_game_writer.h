#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events.h"
#include "core/persistence/save_records.h"
#include "core/persistence/write_retry.h"
#include "engine/engine.h"

/// The persistent component that keeps one save game in memory and in a file of its own: it collects
/// the scene's hotspot, branch and object states and the inventory, writes them, and puts them back
/// when a scene starts. A save game that cannot be written stays in memory and is written on a later
/// try, or at once when the player quits, pauses or leaves the game. It also loads and saves the settings
/// records of the store.
class SaveGameWriter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Collects the scene and the inventory into `Current` and writes it.
  void SaveGame();
  /// Takes the file's save game as `Current`, unless `Current` holds what a failed write could not store.
  /// A damaged or foreign file is set aside and counts as missing.
  void LoadGame();
  void CollectSceneState();
  void CollectInventory();
  void ApplySceneState();
  void RestoreInventory();
  /// At a scene start: puts the scene's states and the inventory back, then saves.
  void RestoreAndSave();
  /// On leaving a scene: saves, then lets go of `Current`.
  void SaveAndForget();
  /// Loads the saved game's scene behind the transition.
  void ContinueFromSave();
  void LoadSceneAfterDelay(const SceneLoadRequest& request);

  // By save name. Each throws `std::invalid_argument` for a name that is more than a file name.
  static void WriteSaveFile(std::string_view name, const SaveGameData& data);
  /// None when the file is missing, damaged or of another type.
  [[nodiscard]] static std::shared_ptr<SaveGameData> ReadSaveFile(std::string_view name);
  static void LoadIntoCurrent(std::string_view name);
  static void LoadOrCreate(std::string_view name);
  static void DeleteSaveFile(std::string_view name);

  // The settings records of the store, under the key name with a suffix of their own. The loads give none
  // for a missing, damaged or foreign entry; the saves have the store written.
  static void SaveAudioSettings(std::string_view keyName);
  /// Raises `OnAudioSettingsLoaded` with the result, but only when an entry exists.
  [[nodiscard]] static std::shared_ptr<AudioSettingsRecord> LoadAudioSettings(std::string_view keyName);
  static void SaveControlsOptions(std::string_view keyName, const ControlsOptionsRecord& record);
  [[nodiscard]] static std::shared_ptr<ControlsOptionsRecord> LoadControlsOptions(std::string_view keyName);
  static void SaveSettingsRecord(std::string_view keyName, const GameSettingsRecord& record);
  [[nodiscard]] static std::shared_ptr<GameSettingsRecord> LoadSettingsRecord(std::string_view keyName);

  static inline auto& Instance = engine::RunStatic<engine::Ref<SaveGameWriter>>();
  /// Absent after leaving a scene, until the next one starts; an absent one counts as a new save game.
  static inline auto& Current = engine::RunStatic<std::shared_ptr<SaveGameData>>();
  /// Where the current scene's saved objects are.
  static inline auto& Root = engine::RunStatic<engine::Ref<engine::GameObject>>();

  std::string saveName{config::kDefaultSaveName};
  /// Spawned on continuing; its `TransitionDelay` gives the delay of the load request.
  engine::Ref<engine::GameObject> transitionPrefab;
  engine::Ref<engine::GameObject> rootObject;
  /// Every item that a restore may hand out.
  std::vector<engine::Ref<engine::GameObject>> itemObjects;

 private:
  void Start() override;
  /// Tries again to write a save game that could not be written.
  void Update() override;
  void OnDisable() override { RemoveListeners(); }
  void OnDestroy() override { RemoveListeners(); }
  // The player may leave for good from any of these, so a save game that is not yet written is written now.
  void OnApplicationQuit() override { WriteIfUnwritten(); }
  void OnApplicationPause(bool paused) override {
    if (paused) WriteIfUnwritten();
  }
  void OnApplicationFocus(bool focused) override {
    if (!focused) WriteIfUnwritten();
  }

  void RemoveListeners();
  void HandleSpareSave(engine::Ref<engine::Object>);
  void HandleSceneSwitch(std::string);
  SaveGameData& CurrentOrNew();
  /// Writes `Current`. When that fails the reason is logged, `Current` is kept as the newest save game,
  /// and the write is tried again a while later.
  void WriteCurrent();
  void WriteIfUnwritten();
  engine::Coroutine LoadScene(std::string sceneName);

  WriteRetry retry_;
};

/// Carried by the writer's transition prefab.
class TransitionDelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Seconds.
  float delay = 1;
};
