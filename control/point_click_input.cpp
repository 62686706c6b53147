/*
 * Turns the mouse or first touch into selecting hotspots, walking and choosing items, by means of
 * a state machine built in SetupStates. Update runs the current state while the game is neither
 * paused nor waiting and the pointer has moved recently; the events subscribed to in Start switch
 * states from outside. A click goes from HandleClick through SelectAt and UpdateSelected to
 * EnterChosen, which share selectedObject_ and lastHitPoint_. tapTimer_ serves two purposes, the
 * double tap that runs and the double click on exits and relays, so entering the selected state
 * clears it.
 */
#include "control/point_click_input.h"

#include "control/character_navigator.h"
#include "control/character_steps.h"
#include "control/config.h"
#include "control/controls_overlay_manager.h"
#include "control/hotspot_link.h"
#include "core/scene_indicator.h"
#include "core/global_game_state.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "interaction/hotspot.h"
#include "interaction/hotspot_click_relay.h"
#include "interaction/interaction_menu.h"
#include "interaction/inventory_ui_controller.h"
#include "interaction/menu_rules.h"
#include "interaction/scene_exit_trigger.h"
#include "interaction/scene_helpers.h"

using engine::Input;
using engine::Key;
using engine::Log;
using engine::Ref;

namespace {

const engine::Register<PointClickInput> registerPointClickInput{
    "Turns the mouse, or the first touch, into pointing at hotspots and walking the main character."};

// True only in the frame the button goes down, so a press not handled in that frame is lost.
bool Pressed() {
  return Input::GetMouseButtonDown(0);
}

// A hotspot on the object itself wins over a HotspotLink, through which another object can stand
// for a hotspot. The result is null when there is neither, or when the link is empty.
Ref<Hotspot> HotspotOf(Ref<engine::GameObject> object) {
  if (!object) return {};
  if (const auto hotspot = object->GetComponent<Hotspot>()) return hotspot;
  const auto link = object->GetComponent<HotspotLink>();
  return link ? link->hotspot : nullptr;
}

}  // namespace

void PointClickInput::Describe(engine::TypeInfo& type) {
  type.Field("PickingEnabled", &PointClickInput::PickingEnabled);
  type.Field("rayLength", &PointClickInput::rayLength);
  type.Field("navigator", &PointClickInput::navigator);
  type.Field("groundLayerName", &PointClickInput::groundLayerName);
  type.Field("interactableLayerName", &PointClickInput::interactableLayerName);
  type.Field("doubleTapWindow", &PointClickInput::doubleTapWindow);
  type.Field("activityTime", &PointClickInput::activityTime);
  type.Field("pointerObject", &PointClickInput::pointerObject);
  type.Field("pickMask", &PointClickInput::pickMask);
  type.Operation("SetNavigator", &PointClickInput::SetNavigator);
  type.Operation("SetClickLock", &PointClickInput::SetClickLock);
  type.Operation("ReturnToIdle", &PointClickInput::ReturnToIdle);
  type.Operation("PickAtPointer", &PointClickInput::PickAtPointer);
}

void PointClickInput::Start() {
  // Comes before the subscriptions, because their handlers change to states that must already be
  // set up.
  SetupStates();
  // A scene with the mouse's menu has no touch overlay to set up.
  if (engine::FindObjectsOfType<InteractionMenu>().empty()) {
    if (const auto hidden = transform().FindChild(config::kTouchOnlyChildName))
      hidden->gameObject().SetActive(false);
    if (const auto overlay = ControlsOverlayManager::Find()) overlay->Setup();
  }
  ClickLock = false;
  // An unknown layer name gives -1, which matches no object's layer, so IsOn then refuses every
  // hit for it.
  groundLayer_ = engine::Layers::Find(groundLayerName).value_or(-1);
  interactableLayer_ = engine::Layers::Find(interactableLayerName).value_or(-1);

  listening_.Listen<OnInteractionBusy>({this, &PointClickInput::HandleBusy})
      .Listen<OnSpareItem>({this, &PointClickInput::HandleSpareItem})
      .Listen<OnInventoryToggle>({this, &PointClickInput::HandleInventoryToggle})
      .Listen<OnInventoryClose>({this, &PointClickInput::HandleInventoryClose})
      .Listen<OnSpareInput>({this, &PointClickInput::HandleSpareInput})
      .Listen<OnShortcutQ>({this, &PointClickInput::HandleShortcutQ})
      .Listen<OnOverlayClosed>({this, &PointClickInput::HandleOverlayClosed})
      .Listen<OnShortcutM>({this, &PointClickInput::HandleShortcutM})
      .Listen<OnItemChoiceBegan>({this, &PointClickInput::HandleItemChoiceBegan})
      .Listen<OnItemChoiceEnded>({this, &PointClickInput::HandleItemChoiceEnded})
      .Listen<OnHotspotPendingPoint>({this, &PointClickInput::HandlePendingPoint})
      .Listen<OnHotspotRelay>({this, &PointClickInput::HandleRelay})
      .Listen<OnHotspotDisabled>({this, &PointClickInput::HandleHotspotDisabled});
  activityTimer_ = 0;
}

void PointClickInput::OnDestroy() {
  listening_.Reset();
}

void PointClickInput::SetupStates() {
  // Wraps an enter action so that stateId_ is set before the action runs. EnterChosen may change
  // the state again from inside its own action; were the id set afterwards, it would name the
  // state already left.
  const auto entering = [this](State state, auto&& more) {
    return [this, state, more] {
      stateId_ = state;
      more();
    };
  };
  const auto nothing = [] {};
  states_[kFreePointing] = {.enter = entering(kFreePointing,
                                              [this] {
                                                freePointing_ = true;
                                                // HandleClick and PickAtPointer refuse picks while
                                                // this flag is up, so it has to be down once
                                                // pointing is free.
                                                MenuOpenFlag::open = false;
                                                EventBus<OnMenuCancel>::Raise();
                                              }),
                            .exit = [this] { freePointing_ = false; },
                            .update =
                                [this] {
                                  // Runs out the time in which a second ground click makes the
                                  // character run.
                                  tapTimer_ = std::max(tapTimer_ - engine::Time::deltaTime(), 0.0f);
                                  const engine::Vector2 pointer = Input::mousePosition();
                                  const engine::Resolution screen = engine::Screen::resolution();
                                  if (pointer.x < 0 || pointer.x >= static_cast<float>(screen.width) ||
                                      pointer.y < 0 || pointer.y >= static_cast<float>(screen.height)) {
                                    return;
                                  }
                                  HandleClick();
                                  if (Input::GetKeyDown(Key::I)) EventBus<OnInventoryToggle>::Raise();
                                }};
  states_[kHotspotSelected] = {.enter = entering(kHotspotSelected,
                                                 [this] {
                                                   // Drops what a ground click left on the shared
                                                   // timer. At 0, UpdateSelected gives up the selection
                                                   // in the first frame without a press, unless a press
                                                   // has opened the double-click window.
                                                   tapTimer_ = 0;
                                                   windowRunning_ = false;
                                                 }),
                               .exit =
                                   [this] {
                                     windowRunning_ = false;
                                     EventBus<OnHotspotClicked>::Raise({.selected = false, .hotspot = {}});
                                   },
                               .update = [this] { UpdateSelected(); }};
  states_[kHotspotChosen] = {.enter = entering(kHotspotChosen, [this] { EnterChosen(); }),
                             .exit =
                                 [] {
                                   // Runs however the state is left, so the look target set by
                                   // EnterChosen is released also when a chain or the inventory
                                   // takes over.
                                   EventBus<OnMenuCancel>::Raise();
                                   EventBus<OnLookTargetReset>::Raise();
                                 },
                             .update = nothing};
  states_[kChainRunning] = {.enter = entering(kChainRunning,
                                              [this] {
                                                InputBusyFlag::Active = true;
                                                // Keeps a run started by a double tap from carrying
                                                // over into the chain.
                                                if (navigator) navigator->run = false;
                                              }),
                            .exit = [] { InputBusyFlag::Active = false; },
                            .update = [this] { UpdateChainRunning(); }};
  states_[kInventoryOpen] = {.enter = entering(kInventoryOpen, nothing), .exit = nothing, .update = nothing};
  states_[kShortcutQ] = {.enter = entering(kShortcutQ, nothing), .exit = nothing, .update = [] {
                           // HandleShortcutQ hears this event and returns to free pointing; the M
                           // state below works the same way.
                           if (Input::GetKeyDown(Key::Q)) EventBus<OnShortcutQ>::Raise();
                         }};
  states_[kShortcutM] = {.enter = entering(kShortcutM, nothing), .exit = nothing, .update = [] {
                           if (Input::GetKeyDown(Key::M)) EventBus<OnShortcutM>::Raise();
                         }};
  // Lets the hovered hotspot know that the pointer has left it, since nothing else updates the
  // hover once the choice is over.
  states_[kItemChoice] = {.enter = entering(kItemChoice, nothing),
                          .exit = [this] { Hover(nullptr); },
                          .update = [this] { UpdateItemChoice(); }};
  machine_.SetInitialState(&states_[kFreePointing]);
}

void PointClickInput::Update() {
  if (GlobalGameState::paused) return;
  if (WaitIndicator::Waiting()) return;
  // Start sets the timer to 0, so input sleeps until the pointer first moves; from then on each
  // move refills it to activityTime.
  activityTimer_ = engine::Clamp(activityTimer_ - engine::Time::deltaTime(), 0, activityTime);
  // Any move wakes the pointer, to the left and down as well.
  if (AxisOrZero(config::kPointerAxisX) != 0 || AxisOrZero(config::kPointerAxisY) != 0) {
    activityTimer_ = activityTime;
    GlobalGameState::controlMode = ControlMode::Mouse;
  }
  if (activityTimer_ == 0) {
    if (pointerObject) pointerObject->SetActive(false);
    // Only a selection is given up when the pointer goes idle; a running chain, an open inventory
    // or an item choice keeps its state.
    if (stateId_ == kHotspotSelected) ChangeState(kFreePointing);
    return;
  }
  if (pointerObject) pointerObject->SetActive(GlobalGameState::controlMode != ControlMode::Gamepad);
  machine_.Update();
  if (Input::GetKeyDown(Key::Escape)) EventBus<OnPauseToggle>::Raise();
  UpdateRevealKey();
  // Cleared last, after the state's update has seen it. The early returns above leave it set until
  // a frame gets this far.
  ClickLock = false;
}

void PointClickInput::UpdateRevealKey() {
  if (Input::GetKeyDown(Key::Space)) {
    revealHeld_ = true;
    EventBus<OnRevealHeld>::Raise(true);
  }
  // Tests whether the key is up now, not whether it went up in this frame: Update returns early
  // during a pause or an idle pointer and could miss that one frame. The end is then raised in the
  // next frame that gets here.
  if (!Input::GetKey(Key::Space) && revealHeld_) {
    revealHeld_ = false;
    Log::Info("The reveal key is up");
    EventBus<OnRevealHeld>::Raise(false);
  }
}

// No main camera gives the same empty result as a ray that hits nothing, so callers need only one
// check.
std::optional<engine::RaycastHit> PointClickInput::Pick(engine::LayerMask mask) const {
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) {
    Log::Error("{}: there is no main camera to point with", ToString());
    return std::nullopt;
  }
  return engine::Physics::Raycast(camera->ScreenPointToRay({Input::mousePosition(), 0}), rayLength, mask);
}

bool PointClickInput::IsOn(const engine::RaycastHit& hit, std::int32_t layer) const {
  return hit.collider->gameObject().layer() == layer;
}

Ref<Hotspot> PointClickInput::SelectedHotspot() const {
  return selectedObject_ ? selectedObject_->GetComponent<Hotspot>() : nullptr;
}

void PointClickInput::HandleClick() {
  if (!Pressed() || ClickLock) return;
  const std::optional<engine::RaycastHit> hit = Pick(pickMask);
  if (!hit || MenuOpenFlag::open || !PickingEnabled) return;
  if (IsOn(*hit, interactableLayer_)) SelectAt(*hit, true);
  if (IsOn(*hit, groundLayer_)) WalkToGround(*hit);
}

// Differs from HandleClick in that it selects without a press, pays no heed to ClickLock and
// leaves UpdateSelected to a later frame. Walking still needs a press.
void PointClickInput::PickAtPointer() {
  const std::optional<engine::RaycastHit> hit = Pick(pickMask);
  if (!hit || MenuOpenFlag::open || !PickingEnabled) return;
  if (IsOn(*hit, interactableLayer_)) SelectAt(*hit, false);
  if (IsOn(*hit, groundLayer_) && Pressed()) WalkToGround(*hit);
}

void PointClickInput::SelectAt(const engine::RaycastHit& hit, bool updateAtOnce) {
  const Ref<Hotspot> hotspot = HotspotOf(&hit.collider->gameObject());
  if (!hotspot) return;
  // Holds the hotspot's own object even when a linked one was hit; UpdateSelected relies on that
  // when it compares hits. An inactive hotspot is remembered too, but neither announced nor
  // entered.
  selectedObject_ = &hotspot->gameObject();
  if (!hotspot->active) return;
  EventBus<OnHotspotClicked>::Raise({.selected = true, .hotspot = hotspot});
  ChangeState(kHotspotSelected);
  // Lets the new state handle the press that made the selection, which is no longer reported in
  // the next frame.
  if (updateAtOnce) UpdateSelected();
}

void PointClickInput::WalkToGround(const engine::RaycastHit& hit) {
  // The timer still holds what the previous ground click left. The first click finds 0 and walks;
  // a second within doubleTapWindow runs. Every click refills the window, so a quick third one
  // runs as well.
  const bool run = tapTimer_ > 0;
  Log::Info("{} to the clicked point", run ? "Running" : "Walking");
  if (navigator) {
    navigator->run = run;
  } else {
    Log::Warning("{}: there is no navigator to run", ToString());
  }
  tapTimer_ = doubleTapWindow;
  // An anchor on the ground object replaces the place to walk to, while OnClickPoint still reports
  // the point that was really hit.
  const auto anchor = hit.collider->GetComponent<TwoLevelAnchor>();
  EventBus<OnMoveToPoint>::Raise(anchor ? anchor->GetAnchorFor() : hit.point);
  EventBus<OnClickPoint>::Raise(hit.point);
}

void PointClickInput::UpdateSelected() {
  if (windowRunning_) tapTimer_ = std::max(tapTimer_ - engine::Time::deltaTime(), 0.0f);
  // Only an open double-click window keeps the selection alive through frames without a press.
  if (!Pressed() && tapTimer_ == 0) {
    ChangeState(kFreePointing);
    return;
  }
  const std::optional<engine::RaycastHit> hit = Pick(pickMask);
  if (!hit) {
    ChangeState(kFreePointing);
  } else {
    // Used later as the menu's place, and by EnterChosen as the place to walk to when no anchor
    // applies.
    lastHitPoint_ = hit->point;
    const Ref<engine::GameObject> hitObject = &hit->collider->gameObject();
    if (!IsOn(*hit, interactableLayer_)) ChangeState(kFreePointing);
    if (hitObject != selectedObject_) {
      const auto link = hitObject->GetComponent<HotspotLink>();
      // An object linked to the selected hotspot counts as still being on it, so moving between
      // the two keeps the selection.
      const bool linksSelected =
          link && link->hotspot && Ref(&link->hotspot->gameObject()) == selectedObject_;
      if (!linksSelected) {
        if (link && link->hotspot) selectedObject_ = &link->hotspot->gameObject();
        ChangeState(kFreePointing);
      }
    }
    if (const auto exit = hitObject->GetComponent<SceneExitTrigger>()) {
      Log::Error("The pointer is on the exit {}", hitObject->name());
      if (Pressed()) {
        Log::Error("The exit {} is clicked", hitObject->name());
        EventBus<OnExitClicked>::Raise(exit);
        return;
      }
    }
  }
  if (Pressed()) {
    const Ref<Hotspot> hotspot = SelectedHotspot();
    if (!hotspot) {
      ChangeState(kFreePointing);
      return;
    }
    const Ref<SceneExitTrigger> exit = hotspot->exitTrigger;
    const Ref<HotspotClickRelay> relay = hotspot->clickRelay;
    // Without an exit or a relay there is no double click to wait for: one press chooses the
    // hotspot.
    if (!exit && !relay) {
      if (!exitTriggered_) ChangeState(kHotspotChosen);
      return;
    }
    if (const auto overlay = ControlsOverlayManager::Find())
      overlay->OpenInteractionMenu(hotspot, lastHitPoint_);
    // The first press only opens the window and the second triggers. With a window of 0.3 s, say,
    // presses at 0 s and 0.2 s trigger the exit or the relay.
    if (!windowRunning_) {
      windowRunning_ = true;
      tapTimer_ = doubleTapWindow;
      return;
    }
    if (tapTimer_ > 0) {
      if (exit && !exitTriggered_) {
        exit->Trigger();
        // Keeps further presses from triggering the exit again, and bars both ways from this state
        // to kHotspotChosen.
        exitTriggered_ = true;
      }
      if (relay) relay->Trigger();
    }
  }
  // Reached with the timer at 0 only by a press in the very frame the window runs out; a frame
  // without a press has already returned above. Such a late press chooses the hotspot instead of
  // triggering its exit.
  if (windowRunning_ && tapTimer_ == 0 && !exitTriggered_) ChangeState(kHotspotChosen);
}

void PointClickInput::EnterChosen() {
  const Ref<Hotspot> hotspot = SelectedHotspot();
  if (!hotspot) {
    Log::Warning("{}: the chosen hotspot is gone", ToString());
    ChangeState(kFreePointing);
    return;
  }
  // A hotspot that is not walked to ends the choice at once, before a walk or look target is
  // raised.
  if (!hotspot->walkTo) {
    ChangeState(kFreePointing);
    return;
  }
  const Ref<engine::Transform> anchor = hotspot->Anchor();
  // Walks to the anchor only if there is one and the hotspot asks for it; otherwise to the point
  // last hit by the pointer.
  EventBus<OnWalkTarget>::Raise(anchor && hotspot->walkToAnchor ? anchor->position() : lastHitPoint_);
  EventBus<OnLookTargetSet>::Raise(&hotspot->transform());
}

void PointClickInput::UpdateChainRunning() {
  const Ref<Hotspot> hotspot = SelectedHotspot();
  if (!Pressed() || !hotspot || !hotspot->CurrentStep()) return;
  // A click redirects the character only during a plain walk step. The match is exact, so a step
  // of a derived type gets the click as input, like other steps.
  if (!engine::IsExactly<WalkToTargetInteraction>(hotspot->CurrentStep())) {
    EventBus<OnHotspotInput>::Raise();
    return;
  }
  // Casts against all layers, so an object in front of the ground counts as the thing clicked.
  const std::optional<engine::RaycastHit> hit = Pick(engine::LayerMask::All());
  if (!hit || hit->collider->GetComponent<SceneExitTrigger>()) return;
  if (IsOn(*hit, groundLayer_)) {
    EventBus<OnHotspotPendingPoint>::Raise(hit->point);
  } else if (navigator) {
    // A click on something other than the ground gives the character's present position as the new
    // goal, so it stays where it is.
    EventBus<OnHotspotPendingPoint>::Raise(navigator->GetPosition());
  } else {
    Log::Warning("{}: there is no navigator to stay with", ToString());
  }
}

void PointClickInput::UpdateItemChoice() {
  StaticTextRelay::SetText("Choose an item");
  // With the inventory open and neither of the other two panels, the scene behind it takes no
  // hover or click.
  if (InventoryUiController::InventoryOpen && !InventoryUiController::InventoryViewOpen &&
      !InventoryUiController::ShortcutMPanelOpen) {
    return;
  }
  if (const std::optional<engine::RaycastHit> hit = Pick(engine::LayerMask::All())) {
    const Ref<engine::GameObject> hitObject = &hit->collider->gameObject();
    // Only what has a hotspot can be hovered.
    Hover(IsOn(*hit, interactableLayer_) && hitObject->GetComponent<Hotspot>() ? hitObject : nullptr);
  }
  if (hoveredObject_ && Pressed())
    EventBus<OnItemChoiceClick>::Raise(hoveredObject_->GetComponent<Hotspot>());
}

// Tells the old hotspot before the new one, and only on a change, so a resting pointer sends
// nothing. Null just ends the hover.
void PointClickInput::Hover(Ref<engine::GameObject> object) {
  if (object == hoveredObject_) return;
  if (const Ref<Hotspot> old = HotspotOf(hoveredObject_)) old->PointerExit();
  hoveredObject_ = object;
  if (const Ref<Hotspot> hovered = HotspotOf(hoveredObject_)) hovered->PointerEnter();
}

void PointClickInput::HandleBusy(InteractionBusyEvent event) {
  // The M shortcut's state is not interrupted by chains that start or end meanwhile.
  if (stateId_ == kShortcutM) return;
  // Steps of a silent owner run without taking input away from the player, and their end must not
  // reset the state either.
  if (event.step && event.step->owner && event.step->owner->silent) return;
  if (event.busy) {
    ChangeState(kChainRunning);
  } else {
    ChangeState(InventoryUiController::AnyPanelOpen() ? kInventoryOpen : kFreePointing);
  }
}

void PointClickInput::HandleSpareItem(Ref<InventorySlot> /*slot*/) {
  if (stateId_ == kInventoryOpen) ChangeState(kHotspotChosen);
}

void PointClickInput::HandleInventoryToggle() {
  // During an item choice the inventory may open and close without ending the choice; the handlers
  // below make the same test for the same reason. The event opens the state but does not close it
  // again, which is left to OnInventoryClose.
  if (stateId_ != kItemChoice) ChangeState(kInventoryOpen);
}

void PointClickInput::HandleInventoryClose() {
  if (stateId_ != kItemChoice) ChangeState(kFreePointing);
}

void PointClickInput::HandleSpareInput() {
  if (stateId_ != kItemChoice) ChangeState(kShortcutQ);
}

void PointClickInput::HandleShortcutQ() {
  if (stateId_ != kItemChoice) ChangeState(kFreePointing);
}

void PointClickInput::HandleOverlayClosed() {
  if (stateId_ != kItemChoice) ChangeState(kShortcutM);
}

void PointClickInput::HandleShortcutM() {
  if (stateId_ != kItemChoice) ChangeState(kFreePointing);
}

void PointClickInput::HandleItemChoiceBegan() {
  ChangeState(kItemChoice);
}

void PointClickInput::HandleItemChoiceEnded() {
  // An open panel keeps its state after the choice, so that clicks do not reach the scene behind
  // it.
  ChangeState(InventoryUiController::AnyPanelOpen() ? kInventoryOpen : kFreePointing);
}

void PointClickInput::HandlePendingPoint(engine::Vector3 point) {
  // Leaves the chain's state first, whose exit lowers InputBusyFlag, so the flag is already down
  // when the move is requested.
  ChangeState(kFreePointing);
  EventBus<OnMoveToPoint>::Raise(point);
}

void PointClickInput::HandleRelay(Ref<Hotspot> hotspot) {
  // Only moves the selection; the state stays as it is, and a null hotspot keeps the former
  // selection.
  if (hotspot) selectedObject_ = &hotspot->gameObject();
}

void PointClickInput::HandleHotspotDisabled(Ref<Hotspot> hotspot) {
  // Without the first test, a null hotspot in the event would equal the null that SelectedHotspot
  // gives when nothing is selected, and the state would change for no reason.
  if (selectedObject_ && SelectedHotspot() == hotspot) ChangeState(kFreePointing);
}
