#pragma once

#include <cstdint>
#include <string>

#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/runtime/hook.h"
#include "frontend/config.h"

class HighlightTargetBase;
class PauseMenu;
class PlatformInput;
class SaveDeleteAction;

/// The component of the main-menu scene. It shows one of five panels at a time, goes back with the
/// cancel button or Escape, starts the game from a save slot (continue, new game or a chapter within
/// the progress reached), deletes a save after a confirmation, loads fixed scenes, opens the pause
/// menu as its options screen and quits. A scene start without a progress record derives one from
/// the saves.
class MainMenu : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Loads the progress record when the player is signed in to the achievement service.
  void LoadProgressIfSignedIn();
  /// Derives and stores a progress record from the slots' saves, unless one exists or no save does.
  void EnsureProgressRecord();

  /// Hides the main, slot, confirmation and fourth panels.
  void HidePanels();
  /// Opens the confirmation panel alone and selects its first item.
  void ShowSlotPanel();
  /// Back to the slot panel; deletes the pending delete's slot, if any, and selects its button.
  void ConfirmDelete();
  void ShowSlots();
  void ShowMainPanel();
  void ReturnToSlots();
  void ShowNewGamePanel();

  void LoadFixedScene(std::string sceneName);
  void LoadConfiguredScene();
  void StartNewGame();
  /// Chapter 1 to 6, when the progress reached is at least one less.
  void LoadChapter(std::int32_t chapter);
  void OpenOptions();
  void Quit();
  void OnItemSubmitted(engine::Ref<HighlightTargetBase> item);
  /// One panel back: only while exactly one of the five is shown.
  void Back();

  /// Whether the player is signed in; the platform layer answers.
  static constinit inline engine::Hook<bool&> askingSignedIn;

  engine::Ref<engine::GameObject> mainPanel;
  engine::Ref<HighlightTargetBase> mainFirstItem;
  /// The three save slots.
  engine::Ref<engine::GameObject> slotPanel;
  engine::Ref<HighlightTargetBase> slotFirstItem;
  /// Asks before a save is deleted.
  engine::Ref<engine::GameObject> confirmationPanel;
  engine::Ref<HighlightTargetBase> confirmationFirstItem;
  /// Never opened by the menu, only hidden.
  engine::Ref<engine::GameObject> fourthPanel;
  /// The options screen.
  engine::Ref<PauseMenu> pauseMenu;
  engine::Ref<engine::GameObject> faderPrefab;
  /// Set by every action that leaves the scene, so only the first takes effect.
  bool busy = false;
  std::string configuredScene{config::kConfiguredSceneName};
  /// Hidden while the menu is enabled.
  engine::Ref<engine::GameObject> companionObject;
  /// New game or chapter, for the chosen slot.
  engine::Ref<engine::GameObject> newGamePanel;
  engine::Ref<HighlightTargetBase> newGameFirstItem;
  engine::Ref<PlatformInput> cancelButton;

  // Working state.
  /// The delete action whose slot the confirmation panel is about.
  engine::Ref<SaveDeleteAction> pendingDelete;
  /// The save name of the slot last submitted.
  std::string chosenSaveName;

 private:
  void Start() override { EnsureProgressRecord(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Sets busy and spawns the fader; false when busy was already set.
  bool Leave();
  engine::Coroutine LoadSceneAfterDelay(std::string sceneName);

  Subscription listening_;
};
