#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event_bus.h"
#include "core/events.h"
#include "core/persistence/save_records.h"
#include "engine/engine.h"

/// Runs the save slots: each a save game in the store under a key made from the slot's name. It stores
/// the scene being left on every scene change, puts a scene's stored state and the story back when the
/// scene starts, and starts a new game, a chapter or a slot's game when the main menu asks.
class SaveStateManager : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  // Both change the story's names in place, so also in every list that the state shares, and return the
  // state they were given, which may be null.

  static std::shared_ptr<SaveGameData> EncodeState(std::shared_ptr<SaveGameData> state);
  /// Leaves a state alone unless one of its names has the marker of encoded text.
  static std::shared_ptr<SaveGameData> DecodeState(std::shared_ptr<SaveGameData> state);

  /// The slot's state, decoded; none when there is none, or it is of another type or damaged. A damaged
  /// one is logged and its bytes kept under the slot's key and a suffix, before the slot is written again.
  [[nodiscard]] static std::shared_ptr<SaveGameData> LoadSaveByName(const std::string& slotName);
  /// Has the store written.
  static void DeleteSaveByName(const std::string& slotName);
  [[nodiscard]] static std::shared_ptr<ProgressRecord> LoadProgressRecord();
  /// Changes the store in memory only.
  static void SaveProgressRecord(const ProgressRecord& record);
  /// The next new game and the next scene start use the built-in state of that index.
  static void SelectBuiltInState(std::int32_t index);

  // What the handlers do, step by step.

  void SaveIfPending();
  void SaveCurrentState();
  void ApplyStoredState();
  /// What a slot keeps of the whole game rather than of one scene: the inventory, the story, the chapter
  /// and the play time.
  void ApplyGameState();
  void LoadStoredState();
  void LoadBuiltInState(std::int32_t index);
  void CollectCurrentState();
  /// Stores an encoded copy of the state, so the live story keeps its names whatever happens.
  void StoreState();
  /// Every part of the loaded state: the inventory, the objects, the hotspots, the story and the branches.
  void ApplyLoadedState();
  void RestoreInventory();
  void ApplyObjectActive();
  void ApplyHotspots();
  void ApplyStoryState();
  void ApplyBranchStates();

  void HandleSceneChange(std::string targetSceneName);
  void HandleSceneStarted();
  void HandleNewGame(std::string slotName);
  void HandleContinue(std::string slotName);
  void HandleLoadChapter(MainMenuRecord request);

  /// The slot in use. Absent until the first manager is enabled.
  static inline auto& slotName = engine::RunStatic<std::optional<std::string>>();
  /// Spawned once in a run, before the first store.
  static inline auto& companion = engine::RunStatic<engine::Ref<engine::GameObject>>();
  static inline bool& builtInPending = engine::RunStatic(false);
  static inline std::int32_t& builtInIndex = engine::RunStatic<std::int32_t>(0);
  /// Set from a continue until the continued scene has started: that start puts the slot's game state back
  /// even when the slot holds no record of the scene.
  static inline bool& continuePending = engine::RunStatic(false);

  std::string keyPrefix;
  std::string defaultSlotName{config::kSlotNames[0]};
  std::string keySuffix{config::kSaveStateKeySuffix};
  /// When cleared, a scene change stores nothing and a scene start applies nothing, though it still stores.
  bool savingEnabled = true;
  /// Has the next frame store the scene.
  bool savePending = false;
  /// Every item that a restore may hand out, matched by object name.
  std::vector<engine::Ref<engine::GameObject>> itemObjects;
  /// Where a new game begins.
  std::string firstSceneName{config::kFirstSceneName};
  /// A scene whose name contains this is left alone at its start.
  std::string skipText{config::kResetSceneName};
  /// Leaving one of these while the game is paused stores nothing.
  std::vector<std::string> pauseExemptScenes;
  engine::Ref<engine::GameObject> companionPrefab;

  // Working state.
  std::shared_ptr<SaveGameData> currentState;
  /// Decoded.
  std::shared_ptr<SaveGameData> loadedState;
  std::optional<SceneStateRecord> sceneRecord;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { SaveIfPending(); }

  [[nodiscard]] std::string SlotKey() const;
  /// The loaded state's records of the active scene.
  void ForEachSceneRecord(auto visit) const;
  void LoadScene(std::string sceneName);

  Subscription listening_;
};
