#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/event_bus.h"
#include "core/events.h"
#include "core/state_machine.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

class CharacterNavigator;

/// Turns the mouse, or the first touch, into pointing at hotspots and walking the main character. It
/// selects hotspots on the interactable layer, sends walks for ground taps (a second within the
/// window runs), fires a hotspot's exit and click relay on a second tap, turns taps during a chain into
/// skips or walk changes, and picks item targets during an item choice.
class PointClickInput : public engine::Behaviour {
 public:
  /// The state id, 0 to 7.
  enum State : std::uint32_t {
    kFreePointing,
    kHotspotSelected,
    kHotspotChosen,
    kChainRunning,
    kInventoryOpen,
    kShortcutQ,
    kShortcutM,
    kItemChoice,
    kStateCount
  };

  static void Describe(engine::TypeInfo& type);

  void SetNavigator(engine::Ref<CharacterNavigator> replacement) { navigator = replacement; }
  void SetClickLock() { ClickLock = true; }
  void ReturnToIdle() { ChangeState(kFreePointing); }
  /// Free pointing's pick without its press and click-lock tests; the ground still needs a press.
  void PickAtPointer();

  [[nodiscard]] State state() const { return stateId_; }
  [[nodiscard]] float activityTimer() const { return activityTimer_; }

  bool PickingEnabled = true;
  float rayLength = 1000;
  engine::Ref<CharacterNavigator> navigator;
  std::string groundLayerName;
  std::string interactableLayerName;
  float doubleTapWindow = 0.25f;
  /// How long the pointer stays awake after it last moved, in seconds.
  float activityTime = 10;
  /// Shown while the pointer is awake, except in gamepad mode.
  engine::Ref<engine::GameObject> pointerObject;
  /// Set by on-screen buttons, so that their press is not a world click too. Cleared every awake frame.
  bool ClickLock = false;
  engine::LayerMask pickMask;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetupStates();
  void ChangeState(State next) { machine_.ChangeState(&states_[next]); }
  void UpdateRevealKey();
  void HandleClick();
  void SelectAt(const engine::RaycastHit& hit, bool updateAtOnce);
  void WalkToGround(const engine::RaycastHit& hit);
  void UpdateSelected();
  void EnterChosen();
  void UpdateChainRunning();
  void UpdateItemChoice();
  void Hover(engine::Ref<engine::GameObject> object);

  [[nodiscard]] std::optional<engine::RaycastHit> Pick(engine::LayerMask mask) const;
  [[nodiscard]] bool IsOn(const engine::RaycastHit& hit, std::int32_t layer) const;
  [[nodiscard]] engine::Ref<Hotspot> SelectedHotspot() const;

  void HandleBusy(InteractionBusyEvent event);
  void HandleSpareItem(engine::Ref<InventorySlot> slot);
  void HandleInventoryToggle();
  void HandleInventoryClose();
  void HandleSpareInput();
  void HandleShortcutQ();
  void HandleOverlayClosed();
  void HandleShortcutM();
  void HandleItemChoiceBegan();
  void HandleItemChoiceEnded();
  void HandlePendingPoint(engine::Vector3 point);
  void HandleRelay(engine::Ref<Hotspot> hotspot);
  void HandleHotspotDisabled(engine::Ref<Hotspot> hotspot);

  std::int32_t groundLayer_ = 0;
  std::int32_t interactableLayer_ = 0;
  float tapTimer_ = 0;
  bool freePointing_ = false;
  /// Set once a double tap fired an exit; the scene then changes.
  bool exitTriggered_ = false;
  StateMachine machine_;
  std::array<StateMachineState, kStateCount> states_;
  engine::Vector3 lastHitPoint_;
  bool revealHeld_ = false;
  engine::Ref<engine::GameObject> selectedObject_;
  float activityTimer_ = 0;
  State stateId_ = kFreePointing;
  /// The selected hotspot's second-tap window is open.
  bool windowRunning_ = false;
  engine::Ref<engine::GameObject> hoveredObject_;

  Subscription listening_;
};
