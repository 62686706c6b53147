#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/event_bus.h"
#include "core/events.h"
#include "core/state_machine.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/objects/layers.h"
#include "engine/ui/graphic.h"

class CanvasGroupFader;
class CharacterNavigator;
class Hotspot;
class InventoryItem;
class MenuItemButton;
class PlatformInput;

/// Marks the selected item button of the gamepad's item panel.
class SelectionFrame : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<MenuItemButton> selectedButton;
};

/// The gamepad's control of the main character. The right stick moves a virtual cursor that picks or is
/// pulled to hotspots and offers their verbs and items; the left stick steers the character relative to
/// the camera; buttons open the inventory, pause, reveal hotspots, skip lines and pick choices. Every
/// input comes through `PlatformInput`, so where that reads nothing only the events move it.
class PointerController : public engine::Behaviour {
 public:
  /// The state ids.
  // Kept on purpose: 2 and 6 are never entered, and nothing changes to 5; the ids that the state events
  // and scene data carry stay as they are.
  enum State : std::int32_t {
    kIdle = 0,
    kCursor = 1,
    kBusy = 3,
    kInventory = 4,
    kUnused = 5,
    kChoice = 7,
    kItemUse = 8,
    kShortcutMWait = 9,
    kStateCount = 10
  };

  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] engine::Ref<Hotspot> GetCurrentHotspot() const { return currentHotspot; }
  /// While set, steering keeps the character walking.
  void SetWalkOnly(bool value) { walkOnly = value; }
  /// The cursor shows only in the cursor state; the animator is touched only on a change.
  void SetGamepadCursorShown(bool show);
  /// Whether the inventory's item list holds this very item (combinations are not looked into).
  [[nodiscard]] static bool IsHeldById(engine::Ref<InventoryItem> item);
  /// Pulls the cursor towards a screen point.
  void MoveCursorTowards(engine::Vector3 target);
  /// The item action of the cursor state.
  void StartItemUse();

  [[nodiscard]] std::int32_t stateId() const { return stateId_; }
  [[nodiscard]] bool cursorActive() const { return cursorActive_; }
  [[nodiscard]] bool cursorShown() const { return cursorShown_; }
  [[nodiscard]] engine::Vector3 cursorOffset() const { return cursorOffset_; }
  [[nodiscard]] bool HasPendingAction() const { return static_cast<bool>(pendingAction_); }

  bool steeringEnabled = true;
  engine::Ref<CharacterNavigator> navigator;
  /// Turned to the main camera's forward every frame; steering goes along its forward and right.
  engine::Ref<engine::Transform> cameraReference;
  /// The cursor's origin on the screen, in pixels.
  engine::Ref<engine::Transform> cursorBase;
  engine::Ref<engine::Transform> cursor;
  /// Of the screen's width.
  float magnetRadius = 0.05f;
  float cursorSpeed = 1000.0f;
  float magnetSpeed = 1000.0f;
  float cursorIdleDelay = 5.0f;
  /// Unscaled seconds left before an idle cursor with nothing under it falls back to the idle state.
  float cursorIdleTimer = 0;
  engine::Ref<Hotspot> hoveredHotspot;
  engine::Ref<Hotspot> previousHotspot;
  engine::Ref<Hotspot> currentHotspot;
  engine::Ref<engine::Transform> cursorGraphic;
  /// Its object carries the cursor's canvas group.
  engine::Ref<engine::Animator> cursorAnimator;
  /// Carries the fader of the verb panel.
  engine::Ref<engine::GameObject> verbPanel;
  engine::Ref<SelectionFrame> selectionFrame;
  /// Three.
  std::vector<engine::Ref<MenuItemButton>> itemButtons;
  engine::Ref<engine::GameObject> choiceHint;
  engine::Ref<engine::GameObject> combinationDisplay;
  /// The parts of a combination item.
  std::vector<engine::Ref<engine::ui::Image>> partImages;
  float navigationRepeatDelay = 0.25f;
  float panelDelay = 0;
  engine::Ref<PlatformInput> skipButton;
  /// Verb slot 2, verb slot 3, verb slot 1, items.
  std::vector<engine::Ref<PlatformInput>> verbButtonsA;
  std::vector<engine::Ref<PlatformInput>> verbButtonsB;
  engine::Ref<PlatformInput> choiceConfirmButton;
  engine::Ref<PlatformInput> pauseButton;
  engine::Ref<PlatformInput> inventoryButton;
  /// Read in the idle state, to no effect.
  engine::Ref<PlatformInput> shortcutQButton;
  engine::Ref<PlatformInput> spareButton;
  engine::Ref<PlatformInput> cursorStickX;
  engine::Ref<PlatformInput> cursorStickY;
  engine::Ref<PlatformInput> choiceStickX;
  engine::Ref<PlatformInput> choiceStickY;
  engine::Ref<PlatformInput> moveStickX;
  engine::Ref<PlatformInput> moveStickY;
  engine::Ref<PlatformInput> padX;
  engine::Ref<PlatformInput> padY;
  engine::Ref<PlatformInput> itemCancelButton;
  engine::Ref<PlatformInput> itemUseButton;
  engine::Ref<PlatformInput> itemXAxis;
  engine::Ref<PlatformInput> itemYAxis;
  engine::Ref<PlatformInput> itemStepButton;
  engine::Ref<PlatformInput> runAxis;
  engine::Ref<PlatformInput> revealButton;
  /// Verb slot 2, verb slot 1, verb slot 3, items; the items indicator carries the item animator.
  std::vector<engine::Ref<engine::GameObject>> verbIndicators;
  engine::LayerMask pickMask;
  /// Six; each carries a component whose first field is the object it shows.
  std::vector<engine::Ref<engine::GameObject>> itemSlotObjects;
  /// Four, each with an animator event listener; the parent of the first carries a canvas group.
  std::vector<engine::Ref<engine::GameObject>> combineTargets;
  float exitWindowLength = 0.3f;
  /// The layer of the hotspots that the magnet considers.
  std::string interactableLayerName = "Interactable";

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void BuildStates();
  void ChangeState(State next) { machine_.ChangeState(&states_[static_cast<std::size_t>(next)]); }
  void DetectControlMode();
  void UpdateRevealButton();
  void SteerCharacter();
  void HandRunOver();

  void EnterIdle();
  void UpdateIdle();
  void EnterCursor();
  void UpdateCursor();
  void ExitCursor();
  void EnterBusy();
  void UpdateBusy();
  void EnterInventory();
  void UpdateInventory();
  void EnterChoice();
  void UpdateChoice();
  void ExitChoice();
  void EnterItemUse();
  void UpdateItemUse();
  void ExitItemUse();

  /// The hotspot the cursor's ray meets, if it is enabled.
  [[nodiscard]] engine::Ref<Hotspot> PickByRay() const;
  /// The nearest enabled, active hotspot on the screen and in front of the camera within the magnet.
  [[nodiscard]] engine::Ref<Hotspot> MagnetCandidate() const;
  void OfferVerbs(Hotspot& hovered);
  void OfferVerb(std::size_t buttonIndex, std::size_t indicator, bool padPushed,
                 engine::Ref<InteractionStep> action, int part, void (Hotspot::*run)());
  void OfferVerb1(Hotspot& hovered);
  void PressExitVerb(Hotspot& hovered);
  void OfferItems(Hotspot& hovered);
  void ShowItemButton(std::size_t index, engine::Ref<InventoryItem> item);
  void SteppedSelection(bool right);
  void ShowItemHints();
  engine::Coroutine RevealCombineTarget();

  [[nodiscard]] bool Pressed(std::size_t verb) const;
  void SetIndicator(std::size_t indicator, bool active);
  /// The items indicator's animator, if there is one.
  [[nodiscard]] engine::Ref<engine::Animator> ItemAnimator() const;
  void DropPendingAction() { pendingAction_ = nullptr; }
  void SetCombineCanvasAlpha(float alpha);

  // The verb panel's fader.
  void SetPanelHidden(bool hidden);
  void SetPartHidden(int part, bool hidden);
  void ShowItemPart();
  void HideItemPart();

  void HandleBusy(InteractionBusyEvent event);
  void HandleChoiceShown(const std::vector<engine::Ref<InteractionStep>>& options);
  void HandlePendingCleared() { ChangeState(kIdle); }
  void HandleShortcutM() { ChangeState(kIdle); }
  void HandleOverlayClosed() { ChangeState(kShortcutMWait); }
  void HandleHotspotDisabled(engine::Ref<Hotspot> hotspot);

  StateMachine machine_;
  std::array<StateMachineState, kStateCount> states_;
  std::int32_t stateId_ = 0;
  bool cursorShown_ = false;
  bool revealHeld_ = false;
  bool runPressed_ = false;
  bool walkOnly = false;
  bool specialScene_ = false;
  bool cursorActive_ = false;
  engine::Ref<CanvasGroupFader> panelFader_;

  engine::Vector3 cursorStick_;
  engine::Vector3 cursorOffset_;
  std::function<void()> pendingAction_;
  float exitWindowTimer_ = 0;
  bool exitArmed_ = false;
  bool exitFired_ = false;
  bool released_ = false;
  std::int32_t itemCount_ = 0;
  bool combinationShown_ = false;
  std::int32_t combinationButtonIndex_ = 0;
  std::optional<engine::CoroutineId> reveal_;

  Subscription listening_;
};
