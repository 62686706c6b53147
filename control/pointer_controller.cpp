/*
 * Lets a gamepad steer the main character and a screen cursor through a state machine. Unless the
 * game is paused, Update notes gamepad use and, when nothing is waiting, runs the current state's
 * update, which reads sticks and buttons and may change state; event bus handlers change state as
 * well. In the cursor state a frame runs from stick to cursor position, to the hotspot under or
 * near it, to the verbs that hotspot offers, and a pressed verb is stored in pendingAction_ and
 * run at the end of the update. OnEnable has to build the states before it subscribes, because the
 * handlers switch between them.
 */
#include "control/pointer_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "control/character_navigator.h"
#include "control/config.h"
#include "control/hotspot_link.h"
#include "core/global_game_state.h"
#include "core/platform_input.h"
#include "core/scene_indicator.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/scenes/scene_manager.h"
#include "engine/ui/canvas.h"
#include "control/character_steps.h"
#include "control/verb_panel.h"
#include "interaction/hotspot.h"
#include "interaction/hotspot_click_relay.h"
#include "interaction/inventory_item.h"
#include "interaction/inventory_manager.h"
#include "interaction/inventory_ui_controller.h"
#include "interaction/menu_item_button.h"
#include "interaction/scene_exit_trigger.h"

using engine::Log;
using engine::Ref;
using engine::Vector3;

namespace {

// The two registration objects exist for their constructors alone, which run during static
// initialisation; nothing else here refers to them.
const engine::Register<PointerController> registerPointerController{
    "The gamepad's control of the main character."};
const engine::Register<SelectionFrame> registerSelectionFrame{
    "Marks the selected item button of the gamepad's item panel."};

// Accepts an empty reference and then does nothing, so callers can pass optional parts unchecked.
// Game objects need the plain overload below, which is chosen over the template on an exact match.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}
void SetActive(const Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Gives an empty reference both for a null object and for one without an InventoryItem, so a
// single test on the result covers both cases.
Ref<InventoryItem> ItemOf(const Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<InventoryItem>() : nullptr;
}

float ScreenWidth() {
  return static_cast<float>(engine::Screen::resolution().width);
}
float ScreenHeight() {
  return static_cast<float>(engine::Screen::resolution().height);
}

}  // namespace

void SelectionFrame::Describe(engine::TypeInfo& type) {
  type.Field("selectedButton", &SelectionFrame::selectedButton);
}

void PointerController::Describe(engine::TypeInfo& type) {
  type.Field("steeringEnabled", &PointerController::steeringEnabled);
  type.Field("navigator", &PointerController::navigator);
  type.Field("cameraReference", &PointerController::cameraReference);
  type.Field("cursorBase", &PointerController::cursorBase);
  type.Field("cursor", &PointerController::cursor);
  type.Field("magnetRadius", &PointerController::magnetRadius);
  type.Field("cursorSpeed", &PointerController::cursorSpeed);
  type.Field("magnetSpeed", &PointerController::magnetSpeed);
  type.Field("cursorIdleDelay", &PointerController::cursorIdleDelay);
  type.Field("cursorIdleTimer", &PointerController::cursorIdleTimer);
  type.Field("cursorGraphic", &PointerController::cursorGraphic);
  type.Field("cursorAnimator", &PointerController::cursorAnimator);
  type.Field("verbPanel", &PointerController::verbPanel);
  type.Field("selectionFrame", &PointerController::selectionFrame);
  type.Field("itemButtons", &PointerController::itemButtons);
  type.Field("choiceHint", &PointerController::choiceHint);
  type.Field("combinationDisplay", &PointerController::combinationDisplay);
  type.Field("partImages", &PointerController::partImages);
  type.Field("navigationRepeatDelay", &PointerController::navigationRepeatDelay);
  type.Field("skipButton", &PointerController::skipButton);
  type.Field("verbButtonsA", &PointerController::verbButtonsA);
  type.Field("verbButtonsB", &PointerController::verbButtonsB);
  type.Field("choiceConfirmButton", &PointerController::choiceConfirmButton);
  type.Field("pauseButton", &PointerController::pauseButton);
  type.Field("inventoryButton", &PointerController::inventoryButton);
  type.Field("shortcutQButton", &PointerController::shortcutQButton);
  type.Field("spareButton", &PointerController::spareButton);
  type.Field("cursorStickX", &PointerController::cursorStickX);
  type.Field("cursorStickY", &PointerController::cursorStickY);
  type.Field("choiceStickX", &PointerController::choiceStickX);
  type.Field("choiceStickY", &PointerController::choiceStickY);
  type.Field("moveStickX", &PointerController::moveStickX);
  type.Field("moveStickY", &PointerController::moveStickY);
  type.Field("padX", &PointerController::padX);
  type.Field("padY", &PointerController::padY);
  type.Field("itemCancelButton", &PointerController::itemCancelButton);
  type.Field("itemUseButton", &PointerController::itemUseButton);
  type.Field("itemXAxis", &PointerController::itemXAxis);
  type.Field("itemYAxis", &PointerController::itemYAxis);
  type.Field("itemStepButton", &PointerController::itemStepButton);
  type.Field("runAxis", &PointerController::runAxis);
  type.Field("revealButton", &PointerController::revealButton);
  type.Field("verbIndicators", &PointerController::verbIndicators);
  type.Field("pickMask", &PointerController::pickMask);
  type.Field("itemSlotObjects", &PointerController::itemSlotObjects);
  type.Field("combineTargets", &PointerController::combineTargets);
  type.Field("exitWindowLength", &PointerController::exitWindowLength);
  type.Field("interactableLayerName", &PointerController::interactableLayerName);
  type.Operation("SetWalkOnly", &PointerController::SetWalkOnly);
  type.Operation("SetGamepadCursorShown", &PointerController::SetGamepadCursorShown);
}

// Life cycle.

void PointerController::Start() {
  const std::string& scene = engine::SceneManager::activeScene().name;
  // Worked out once from the scene active at start. In a listed scene Update leaves HandRunOver
  // out for as long as this object lives.
  specialScene_ = std::ranges::find(config::kNoRunHandOffScenes, scene) != config::kNoRunHandOffScenes.end();
}

// The fader has to be looked up before SetPanelHidden, which does nothing without one, and the
// subscriptions come last so that no handler can ask for a state before BuildStates has filled it.
void PointerController::OnEnable() {
  if (cursorAnimator) {
    cursorAnimator->Rebind();
    cursorAnimator->SetBool(config::kCursorShownParameter, false);
  }
  SetGamepadCursorShown(false);
  if (cursorAnimator) {
    if (const auto group = cursorAnimator->GetComponent<engine::ui::CanvasGroup>()) group->alpha = 0;
  }
  BuildStates();
  if (cursorGraphic) {
    cursorGraphic->gameObject().SetActive(true);
    // The cursor's picture is hidden by a zero width while its object stays active; UpdateCursor
    // brings it back by setting the full scale.
    cursorGraphic->localScale.x = 0;
  }
  panelFader_ = verbPanel ? verbPanel->GetComponent<CanvasGroupFader>() : nullptr;
  SetPanelHidden(true);
  listening_.Listen<OnInteractionBusy>({this, &PointerController::HandleBusy})
      .Listen<OnChoiceShown>({this, &PointerController::HandleChoiceShown})
      .Listen<OnHotspotPendingCleared>({this, &PointerController::HandlePendingCleared})
      .Listen<OnShortcutM>({this, &PointerController::HandleShortcutM})
      .Listen<OnOverlayClosed>({this, &PointerController::HandleOverlayClosed})
      .Listen<OnHotspotDisabled>({this, &PointerController::HandleHotspotDisabled});
}

// Listening ends before the state changes, because leaving a state and entering idle raise events
// of their own, and what those set off must not come back through the handlers here and pick
// another state.
void PointerController::OnDisable() {
  listening_.Reset();
  ChangeState(kIdle);
  cursorShown_ = false;
  if (cursorAnimator) {
    cursorAnimator->Rebind();
    if (const auto group = cursorAnimator->GetComponent<engine::ui::CanvasGroup>()) group->alpha = 0;
  }
}

// Starts from an empty machine and empty states on each enable, so no callback is left from an
// earlier one. The machine keeps pointers into states_, so the array must stay where it is while
// the machine is in use.
void PointerController::BuildStates() {
  machine_ = StateMachine();
  states_ = {};
  // The idle state is current before it has callbacks, so enabling runs no idle enter.
  machine_.SetInitialState(&states_[kIdle]);
  // Binds member functions to a state and leaves a callback empty for a null pointer. Only the
  // enter callback is wrapped with a log line.
  const auto wire = [this](State id, void (PointerController::*enter)(), void (PointerController::*update)(),
                           void (PointerController::*exit)()) {
    StateMachineState& state = states_[static_cast<std::size_t>(id)];
    if (enter) {
      state.enter = [this, enter, id] {
        Log::Info("{} enters state {}", ToString(), static_cast<int>(id));
        (this->*enter)();
      };
    }
    if (update) state.update = [this, update] { (this->*update)(); };
    if (exit) state.exit = [this, exit] { (this->*exit)(); };
  };
  wire(kIdle, &PointerController::EnterIdle, &PointerController::UpdateIdle, nullptr);
  wire(kCursor, &PointerController::EnterCursor, &PointerController::UpdateCursor, &PointerController::ExitCursor);
  wire(kBusy, &PointerController::EnterBusy, &PointerController::UpdateBusy, nullptr);
  // Clears the flag that EnterBusy sets. As an exit callback it also runs when OnDisable or
  // another handler ends the state, so the flag does not outlast it.
  states_[kBusy].exit = [] { InputBusyFlag::Active = false; };
  wire(kChoice, &PointerController::EnterChoice, &PointerController::UpdateChoice, &PointerController::ExitChoice);
  wire(kItemUse, &PointerController::EnterItemUse, &PointerController::UpdateItemUse,
       &PointerController::ExitItemUse);
  wire(kInventory, &PointerController::EnterInventory, &PointerController::UpdateInventory, nullptr);
  // Raised however the state is left, by releasing the button or by an event, so it pairs with the
  // toggle that EnterInventory raises.
  states_[kInventory].exit = [] { EventBus<OnInventoryClose>::Raise(); };
  states_[kUnused].enter = [this] { stateId_ = kUnused; };
  states_[kShortcutMWait].enter = [this] { stateId_ = kShortcutMWait; };
  states_[kShortcutMWait].update = [this] {
    if (!ButtonDownOf(itemCancelButton)) return;
    Log::Info("The gamepad leaves the shortcut panel");
    // Idle is requested before the event goes out, because this object listens to OnShortcutM too
    // and its own handler should find the waiting state already left.
    ChangeState(kIdle);
    EventBus<OnShortcutM>::Raise();
  };
}

// Every frame.

void PointerController::Update() {
  // A pause stops everything below, including the reading of pauseButton, so the toggle raised
  // here can start a pause but the end of one has to come from elsewhere.
  if (GlobalGameState::paused) return;
  DetectControlMode();
  // Control mode and cursor visibility are still kept up to date during a wait; states, buttons
  // and the camera reference stand still.
  if (WaitIndicator::Waiting()) return;
  UpdateRevealButton();
  machine_.Update();
  if (ButtonDownOf(pauseButton)) EventBus<OnPauseToggle>::Raise();
  if (!specialScene_) HandRunOver();
  // Copies the rotation only, after the states have run, so SteerCharacter works with the camera
  // direction of the previous frame.
  if (cameraReference) {
    if (const Ref<engine::Camera> camera = engine::Camera::main())
      cameraReference->SetRotation(camera->transform().rotation());
  }
}

// Acts on the change, not on the level: run is set when the axis first drops below minus
// kPadThreshold and cleared when it comes back. In between, SteerCharacter is free to write run
// itself. runPressed_ is updated even without a navigator, so one assigned later sees no false
// press.
void PointerController::HandRunOver() {
  const float value = AxisOf(runAxis);
  if (navigator) {
    if (value < -config::kPadThreshold && !runPressed_) navigator->run = true;
    if (value >= -config::kPadThreshold && runPressed_) navigator->run = false;
  }
  runPressed_ = value < -config::kPadThreshold;
}

// One axis off zero is enough to switch to gamepad mode. Nothing here switches back, so the mode
// lasts until other code changes it.
void PointerController::DetectControlMode() {
  for (const Ref<PlatformInput>* axis :
       {&moveStickX, &moveStickY, &cursorStickX, &cursorStickY, &choiceStickX, &choiceStickY, &padX, &padY}) {
    if (AxisOf(*axis) != 0) {
      GlobalGameState::controlMode = ControlMode::Gamepad;
      break;
    }
  }
  SetGamepadCursorShown(GlobalGameState::controlMode == ControlMode::Gamepad);
}

// Showing needs the cursor state as well as the request. A request to show in another state falls
// through to the hiding branch, which is how Update hides the cursor once that state has been
// left. cursorShown_ keeps the animator and the log to real changes.
void PointerController::SetGamepadCursorShown(bool show) {
  if (show && machine_.CurrentState() == &states_[kCursor]) {
    if (cursorShown_) return;
    Log::Info("The gamepad cursor shows");
    if (cursorAnimator) cursorAnimator->SetBool(config::kCursorShownParameter, true);
    cursorShown_ = true;
  } else if (cursorShown_) {
    Log::Info("The gamepad cursor hides");
    if (cursorAnimator) cursorAnimator->SetBool(config::kCursorShownParameter, false);
    cursorShown_ = false;
  }
}

void PointerController::UpdateRevealButton() {
  if (ButtonDownOf(revealButton)) {
    revealHeld_ = true;
    EventBus<OnRevealHeld>::Raise(true);
  }
  // Tests the button's level together with revealHeld_ instead of a release edge, so a release
  // during a pause or wait is still reported on the first frame afterwards. The event goes out
  // once per hold.
  if (!ButtonOf(revealButton) && revealHeld_) {
    revealHeld_ = false;
    EventBus<OnRevealHeld>::Raise(false);
  }
}

// Aims the navigator at a point ahead of the character, kSteerLead times the push away, and renews
// it each frame the stick is held. With the stick up (v = 1, h = 0) the push is the camera's
// forward direction. At or below the threshold nothing is sent and run is left as it was.
void PointerController::SteerCharacter() {
  if (!steeringEnabled || !navigator || !cameraReference) return;
  const float v = AxisOf(moveStickY);
  const float h = AxisOf(moveStickX);
  // The camera's pitch stays in: a steep camera shortens the push.
  const Vector3 m = cameraReference->forward() * v + cameraReference->right() * h;
  if (engine::Length(m) <= config::kStickThreshold) return;
  navigator->SteerTowards(navigator->GetPosition() + m * config::kSteerLead);
  navigator->run = AxisOf(runAxis) != 0 && !walkOnly;
}

// The states of the pad that are not the cursor's or the item panel's.

void PointerController::EnterIdle() {
  stateId_ = kIdle;
  currentHotspot = nullptr;
  // Raised on each entry to idle, including the one made by OnDisable, but not on enabling, since
  // the initial state has no enter callback at that moment.
  EventBus<OnMenuCancel>::Raise();
}

// Either stick leads to the cursor state. Walking goes on there because UpdateCursor calls
// SteerCharacter too. The inventory test stands last, so it wins when a stick and the button are
// used in the same frame.
void PointerController::UpdateIdle() {
  SteerCharacter();
  const Vector3 cursorStick(AxisOf(cursorStickX), AxisOf(cursorStickY), 0);
  if (engine::Length(cursorStick) > config::kStickThreshold) ChangeState(kCursor);
  const Vector3 moveStick(AxisOf(moveStickX), AxisOf(moveStickY), 0);
  if (engine::Length(moveStick) > config::kStickThreshold) ChangeState(kCursor);
  if (ButtonDownOf(inventoryButton)) ChangeState(kInventory);
  // Kept on purpose: the idle state reads both buttons every frame and ignores them; their bindings stay
  // wired for scene data that names them.
  [[maybe_unused]] const bool quick = ButtonDownOf(shortcutQButton) || ButtonDownOf(spareButton);
}

void PointerController::EnterBusy() {
  stateId_ = kBusy;
  InputBusyFlag::Active = true;
  if (navigator) navigator->run = false;
}

void PointerController::UpdateBusy() {
  if (ButtonDownOf(skipButton)) EventBus<OnHotspotInput>::Raise();
  const float v = AxisOf(moveStickY);
  const float h = AxisOf(moveStickX);
  const Ref<InteractionStep> step = GlobalGameState::currentStep;
  // Pushing the stick gives up a chain only while its current step is exactly a walk to a target;
  // a derived step type does not count. The absolute values are added so that opposite signs
  // cannot cancel: 0.3 and -0.3 count as 0.6.
  if (step && std::abs(v) + std::abs(h) > config::kStickThreshold && engine::IsExactly<WalkToTargetInteraction>(*step))
    EventBus<OnHotspotPendingCleared>::Raise();
}

void PointerController::EnterInventory() {
  EventBus<OnInventoryToggle>::Raise();
  stateId_ = kInventory;
}

void PointerController::UpdateInventory() {
  // The inventory stays only while its button is held. Letting go returns to idle, and the exit
  // callback then raises the close event.
  if (!ButtonOf(inventoryButton)) ChangeState(kIdle);
}

void PointerController::EnterChoice() {
  stateId_ = kChoice;
  SetActive(choiceHint, false);
}

// Writes the stick into a vector shared with the inventory controller on each frame. ExitChoice
// has to zero it, or the last push would go on acting as navigation after the choice.
void PointerController::UpdateChoice() {
  InventoryUiController::NavigationVector.x = AxisOf(choiceStickX);
  InventoryUiController::NavigationVector.y = AxisOf(choiceStickY);
  if (ButtonDownOf(choiceConfirmButton)) EventBus<OnInventoryNavigate>::Raise(0);
}

void PointerController::ExitChoice() {
  InventoryUiController::NavigationVector.x = 0;
  InventoryUiController::NavigationVector.y = 0;
}

// Listeners.

void PointerController::HandleBusy(InteractionBusyEvent event) {
  // While the shortcut panel waits, both the start and the end of a chain are ignored, so that
  // neither can pull the pad out of that state.
  if (machine_.CurrentState() == &states_[kShortcutMWait]) return;
  if (event.busy) {
    ChangeState(kBusy);
  } else {
    ChangeState(InventoryUiController::AnyPanelOpen() ? kInventory : kIdle);
  }
}

void PointerController::HandleChoiceShown(const std::vector<Ref<InteractionStep>>&) {
  ChangeState(kChoice);
}

void PointerController::HandleHotspotDisabled(Ref<Hotspot> hotspot) {
  // The first test keeps an event with an empty hotspot from matching an empty currentHotspot.
  // UpdateCursor sets currentHotspot and EnterIdle clears it, so it can still match in a state
  // entered from the cursor.
  if (currentHotspot && currentHotspot == hotspot) ChangeState(kIdle);
}

// The verb panel's fader.

void PointerController::SetPanelHidden(bool hidden) {
  if (panelFader_) panelFader_->groupState = hidden ? CanvasGroupFader::kHide : CanvasGroupFader::kShow;
}

// Part numbers follow the calls from the Offer methods: 1 for verb 2, 2 for verb 1, 3 for verb 3
// and 4 for the items. They differ from both the button and the indicator numbers.
void PointerController::SetPartHidden(int part, bool hidden) {
  if (panelFader_) SetFaderPart(*panelFader_, part, hidden);
}

void PointerController::ShowItemPart() {
  if (panelFader_) panelFader_->ShowPanel();
}

void PointerController::HideItemPart() {
  if (panelFader_) panelFader_->HidePanel();
}

// The cursor.

void PointerController::EnterCursor() {
  stateId_ = kCursor;
  hoveredHotspot = nullptr;
  previousHotspot = nullptr;
  cursorActive_ = true;
  itemCount_ = 0;
  for (const Ref<engine::GameObject>& slot : itemSlotObjects) SetActive(slot, false);
  for (const std::size_t indicator : {2u, 0u, 1u, 3u}) SetIndicator(indicator, false);
  exitWindowTimer_ = 0;
  exitArmed_ = false;
  exitFired_ = false;
  // A verb left waiting when a chain took over would run on the next hover of any hotspot.
  DropPendingAction();
}

void PointerController::ExitCursor() {
  cursorActive_ = false;
  SetPanelHidden(true);
  // Goes through the whole registry, not just the hovered hotspot, so that no hint or highlight
  // stays lit on another one. Empty entries are skipped.
  for (const Ref<Hotspot>& hotspot : Hotspot::registry) {
    if (!hotspot) continue;
    hotspot->HideHintMarker();
    hotspot->HideHighlightAndMarker();
  }
  if (cursorGraphic) cursorGraphic->localScale.x = 0;
  exitWindowTimer_ = 0;
  exitArmed_ = false;
  exitFired_ = false;
  DropPendingAction();
}

void PointerController::UpdateCursor() {
  // The inventory takes over, yet this update goes on to its end.
  if (ButtonDownOf(inventoryButton)) ChangeState(kInventory);
  // The exit window runs on scaled time, while the cursor's movement and idle timer use unscaled
  // time. Slowed game time therefore stretches the window but not the cursor.
  exitWindowTimer_ = std::max(0.0f, exitWindowTimer_ - engine::Time::deltaTime());
  SetActive(combinationDisplay, false);
  SteerCharacter();

  const float width = ScreenWidth();
  const float height = ScreenHeight();
  cursorStick_ = {AxisOf(cursorStickX), AxisOf(cursorStickY), 0};
  // The width scales both directions, so the cursor is as quick up as across.
  const float reach = engine::Time::unscaledDeltaTime() * cursorSpeed * width;
  cursorOffset_.x += cursorStick_.x * reach;
  cursorOffset_.y += cursorStick_.y * reach;

  const Vector3 moveStick(AxisOf(moveStickX), AxisOf(moveStickY), 0);
  if (engine::Length(cursorStick_) > config::kStickThreshold || engine::Length(moveStick) > config::kStickThreshold) {
    cursorIdleTimer = cursorIdleDelay;
  } else {
    cursorIdleTimer = std::max(0.0f, cursorIdleTimer - engine::Time::unscaledDeltaTime());
    // hoveredHotspot still holds last frame's result here. Resting on a hotspot keeps the cursor
    // state alive even after the timer has reached zero.
    if (cursorIdleTimer == 0 && !hoveredHotspot) {
      ChangeState(kIdle);
      return;
    }
  }
  if (!cursor || !cursorBase) return;

  const Vector3 base = cursorBase->position();
  // The limits apply to the offset, so they are shifted by the base: with the base at x = 300 on a
  // width of 1000, the offset may run from -300 to 700 and the cursor from 0 to 1000. This also
  // bounds the magnet's step added at the end of the previous frame.
  cursorOffset_.x = engine::Clamp(cursorOffset_.x, 0 - base.x, width - base.x);
  cursorOffset_.y = engine::Clamp(cursorOffset_.y, 0 - base.y, height - base.y);
  cursor->SetPosition(base + cursorOffset_);
  if (cursorGraphic) {
    cursorGraphic->SetPosition(cursor->position());
    const Vector3 away = cursor->position() - base;
    // The picture's right axis points away from the base.
    if (engine::Length(away) > 0) {
      // A cursor straight above the base gives 90 degrees. Exactly on the base there is no
      // direction, so the last rotation is kept.
      const float degrees = std::atan2(away.y, away.x) * 180.0f / std::numbers::pi_v<float>;
      cursorGraphic->SetRotation(engine::Euler({0, 0, degrees}));
    }
    cursorGraphic->localScale = {1, 1, 1};
  }

  hoveredHotspot = PickByRay();
  // A direct ray hit wins; the magnet search runs only when the ray finds nothing.
  const Ref<Hotspot> best = hoveredHotspot ? hoveredHotspot : MagnetCandidate();
  hoveredHotspot = best;
  const Ref<engine::Camera> camera = engine::Camera::main();
  // The pull also applies to a hotspot hit directly, so the stick works against it. With
  // cursorSpeed 0.5 and magnetSpeed 0.2, a full push straight away gains 0.3 screen widths per
  // second.
  if (best && camera) {
    MoveCursorTowards(camera->WorldToScreenPoint(hoveredHotspot->AnchorOrSelf().position()));
  } else {
    MoveCursorTowards(cursor->position());
  }

  // Cleans up after the hotspot just left before the new one is lit. The waiting action is dropped
  // with it, so a verb chosen on one hotspot does not run while another is hovered.
  if (previousHotspot && previousHotspot != hoveredHotspot) {
    previousHotspot->HideHighlightAndMarker();
    for (std::size_t indicator = 0; indicator < 4; ++indicator) SetIndicator(indicator, false);
    DropPendingAction();
  }
  if (hoveredHotspot) hoveredHotspot->ShowHighlightAndMarker();
  previousHotspot = currentHotspot = hoveredHotspot;
  if (!hoveredHotspot) {
    DropPendingAction();
    SetPanelHidden(true);
    return;
  }

  // Runs down only on frames with a hovered hotspot, because the return above skips it. Until it
  // reaches zero no panel shows and no verb can be pressed.
  panelDelay = std::max(0.0f, panelDelay - engine::Time::deltaTime());
  if (panelDelay > 0) return;
  Hotspot& hovered = *hoveredHotspot;
  if (verbPanel) verbPanel->SetActive(hovered.walkTo);
  SetPanelHidden(false);
  OfferVerbs(hovered);
  // Once PressExitVerb has armed the window, the waiting action is held until the timer is at
  // zero, which leaves time for a second press. On a hotspot with neither exit nor relay nothing
  // arms it, so the verb runs in the frame it was pressed.
  if (pendingAction_ && !(exitArmed_ && exitWindowTimer_ != 0)) {
    // Taken first: the action may start a chain whose busy event re-enters this state.
    const std::function<void()> action = std::exchange(pendingAction_, nullptr);
    action();
  }
}

// Looks only at the first collider the ray meets in pickMask. A Hotspot on the object decides the
// result, so a disabled one yields nothing even if a link is present; otherwise a HotspotLink
// passes on its target under the same enabled test.
Ref<Hotspot> PointerController::PickByRay() const {
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera || !cursor) return nullptr;
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(cursor->position()), config::kCursorRayLength,
                                            pickMask);
  if (!hit) return nullptr;
  engine::GameObject& object = hit->collider->gameObject();
  if (const Ref<Hotspot> hotspot = object.GetComponent<Hotspot>()) return hotspot->enabled() ? hotspot : nullptr;
  if (const Ref<HotspotLink> link = object.GetComponent<HotspotLink>()) {
    return link->hotspot && link->hotspot->enabled() ? link->hotspot : nullptr;
  }
  return nullptr;
}

// Finds the nearest hotspot on the interactable layer around the cursor. An unknown layer name
// rules out all of them.
Ref<Hotspot> PointerController::MagnetCandidate() const {
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera || !cursor) return nullptr;
  const std::optional<int> layer = engine::Layers::Find(interactableLayerName);
  const float width = ScreenWidth();
  const float height = ScreenHeight();
  const Vector3 at = cursor->position();
  Ref<Hotspot> best;
  float bestDistance = 0;
  for (const Ref<Hotspot>& hotspot : Hotspot::registry) {
    if (!hotspot || !layer || hotspot->gameObject().layer() != *layer || !hotspot->enabled()) continue;
    const Vector3 s = camera->WorldToScreenPoint(hotspot->AnchorOrSelf().position());
    const float d = engine::Distance(at, s);
    // In front of the camera only: behind it the projection mirrors onto the screen.
    const bool onScreen = s.x >= 0 && s.x < width && s.y >= 0 && s.y < height && s.z > 0;
    // The radius is a fraction of the screen width: 0.05 on a width of 1000 reaches 50 pixels. The
    // negated comparison also rejects a distance that is not a number.
    if (!onScreen || !(d < magnetRadius * width) || !hotspot->active) continue;
    // The strict comparison keeps the earlier registry entry when two are equally near.
    if (!best || d < bestDistance) {
      best = hotspot;
      bestDistance = d;
    }
  }
  return best;
}

// Adds its step to cursorOffset_, so the pull shows when the next UpdateCursor places the cursor.
// When called with the cursor's own position the step is zero and only the depth is flattened.
void PointerController::MoveCursorTowards(Vector3 target) {
  if (!cursor) return;
  const Vector3 from = cursor->position();
  const Vector3 toward = target - from;
  const float length = engine::Length(toward);
  Vector3 step = length > 0 ? toward / length : Vector3();
  step *= magnetSpeed * engine::Time::unscaledDeltaTime() * ScreenWidth();
  // Prevents overshooting: with a step of 20 pixels and the target 12 away, the cursor moves
  // exactly 12 and does not swing around the target.
  if (length < engine::Length(step)) step = toward;
  cursorOffset_ += step;
  const Vector3 position = cursor->position();
  cursor->SetPosition({position.x, position.y, 0});
}

// Either of the two button lists may trigger a verb. A list too short for the index counts as not
// pressed.
bool PointerController::Pressed(std::size_t verb) const {
  const auto down = [verb](const std::vector<Ref<PlatformInput>>& buttons) {
    return verb < buttons.size() && ButtonDownOf(buttons[verb]);
  };
  return down(verbButtonsA) || down(verbButtonsB);
}

Ref<engine::Animator> PointerController::ItemAnimator() const {
  return verbIndicators.size() > 3 && verbIndicators[3] ? verbIndicators[3]->GetComponent<engine::Animator>() : nullptr;
}

void PointerController::SetIndicator(std::size_t indicator, bool active) {
  if (indicator < verbIndicators.size()) SetActive(verbIndicators[indicator], active);
}

// The order of the calls is the order of priority, since pendingAction_ takes the first verb
// pressed and ignores later ones while it is filled.
void PointerController::OfferVerbs(Hotspot& hovered) {
  // Buttons: 0 verb 2, 1 verb 3, 2 verb 1, 3 items. Indicators: 0 verb 2, 1 verb 1, 2 verb 3, 3 items.
  OfferVerb(0, 0, AxisOf(padY) < -config::kPadThreshold, hovered.Verb2Action(), 1, &Hotspot::RunVerb2);
  OfferVerb1(hovered);
  OfferVerb(1, 2, AxisOf(padX) > config::kPadThreshold, hovered.Verb3Action(), 3, &Hotspot::RunVerb3);
  OfferItems(hovered);
}

// Hides the part when the hotspot has no such action; otherwise shows it and stores the verb once
// the button or pad direction is pressed. The stored action holds its own reference to the hotspot
// and tests it again, because it may run in a later frame.
void PointerController::OfferVerb(std::size_t buttonIndex, std::size_t indicator, bool padPushed,
                                  Ref<InteractionStep> action, int part, void (Hotspot::*run)()) {
  if (!action) {
    SetPartHidden(part, true);
    return;
  }
  SetPartHidden(part, false);
  if (!Pressed(buttonIndex) && !padPushed) {
    SetIndicator(indicator, false);
    return;
  }
  SetIndicator(indicator, true);
  if (!pendingAction_) {
    pendingAction_ = [hotspot = hoveredHotspot, run] {
      if (hotspot) ((*hotspot).*run)();
    };
  }
}

void PointerController::OfferVerb1(Hotspot& hovered) {
  if (!hovered.Verb1Action()) {
    SetPartHidden(2, true);
    return;
  }
  SetPartHidden(2, false);
  if (!Pressed(2) && !(AxisOf(padX) < -config::kPadThreshold)) {
    SetIndicator(1, false);
    // Marks a frame without verb 1 input. A pad direction held down never gets here, so it cannot
    // pass for a second press.
    released_ = true;
    return;
  }
  PressExitVerb(hovered);
  SetIndicator(1, true);
  if (!pendingAction_) {
    pendingAction_ = [hotspot = hoveredHotspot] {
      if (hotspot) hotspot->RunVerb1();
    };
  }
}

// With an exit and a relay, the first press arms the window, a second one in time fires both, and
// a third in time fires only the relay because exitFired_ is set. Each press restarts the window
// and so also postpones the waiting verb 1. A held pad direction restarts it every frame.
void PointerController::PressExitVerb(Hotspot& hovered) {
  const Ref<SceneExitTrigger> exit = hovered.exitTrigger;
  const Ref<HotspotClickRelay> relay = hovered.clickRelay;
  if (!exit && !relay) return;
  // A second press within the window, after a frame without one, fires the exit once and the relay.
  if (exitWindowTimer_ > config::kExitWindowRest && exitArmed_ && released_) {
    if (exit && !exitFired_) {
      exit->Trigger();
      exitFired_ = true;
    }
    if (relay) relay->Trigger();
  }
  exitWindowTimer_ = exitWindowLength;
  exitArmed_ = true;
  released_ = false;
}

// The item must not be empty, because its icon is read without a test; the callers check it first.
// A missing button is passed over.
void PointerController::ShowItemButton(std::size_t index, Ref<InventoryItem> item) {
  if (index >= itemButtons.size() || !itemButtons[index]) return;
  MenuItemButton& button = *itemButtons[index];
  button.gameObject().SetActive(true);
  button.item = item;
  if (button.image) button.image->sprite = item->Icon;
}

// Rebuilds the item buttons from scratch each frame the hotspot is hovered, filling them from
// index 0 without gaps. Only the first pair can stand for a combination; the part is hidden when
// no button is filled.
void PointerController::OfferItems(Hotspot& hovered) {
  const Ref<InteractionStep> actions[] = {hovered.ItemAction1(), hovered.ItemAction2(), hovered.ItemAction3(),
                                          hovered.ItemAction4(), hovered.ItemAction5()};
  if (std::ranges::none_of(actions, [](const Ref<InteractionStep>& action) { return static_cast<bool>(action); })) {
    SetPartHidden(4, true);
    return;
  }
  for (const Ref<MenuItemButton>& button : itemButtons) {
    if (!button) continue;
    if (button->image) button->image->sprite = nullptr;
    button->gameObject().SetActive(false);
  }
  combinationShown_ = false;
  std::size_t n = 0;
  const Ref<InventoryItem> first = ItemOf(hovered.itemPairs[0].requiredItem);
  if (first && actions[0]) {
    if (IsHeldById(first)) {
      // A first item already held is shown as a plain button. The combination display is prepared
      // only when the item itself is missing but at least one of its parts is held.
      ShowItemButton(n++, first);
    } else if (InventoryManager::AnyPartHeld(*first)) {
      ShowItemButton(0, first);
      combinationButtonIndex_ = 0;
      combinationShown_ = true;
      const Ref<engine::GameObject> parts[] = {first->PartA, first->PartB, first->PartC};
      for (std::size_t part = 0; part < 3 && part < partImages.size(); ++part) {
        const Ref<engine::ui::Image>& image = partImages[part];
        const Ref<InventoryItem> partItem = ItemOf(parts[part]);
        if (!image) continue;
        // A combination of two leaves the third picture out.
        image->SetEnabled(static_cast<bool>(partItem));
        // Parts in the inventory show their normal icon and the others the missing one, so the
        // player sees what is still needed.
        if (partItem) image->sprite = InventoryManager::IsHeld(parts[part]) ? partItem->Icon : partItem->MissingIcon;
      }
      n = 1;
    }
  }
  for (std::size_t pair = 1; pair < 5; ++pair) {
    const Ref<InventoryItem> item = ItemOf(hovered.itemPairs[pair].requiredItem);
    if (!item || !actions[pair] || !IsHeldById(item)) continue;
    // Limits the list to three buttons. With the first three pairs shown n is 3 and the last two
    // are skipped; with only two shown, the fourth pair may fill the third button and the fifth is
    // then skipped.
    if (pair >= 3 && n > 2) continue;
    ShowItemButton(n++, item);
  }
  if (n < 1) {
    SetPartHidden(4, true);
    return;
  }
  SetPartHidden(4, false);
  if (Pressed(3) || AxisOf(padY) > config::kPadThreshold) {
    // Recorded only on the press, so itemCount_ holds the number of buttons offered at that moment
    // for the item use that follows.
    itemCount_ = static_cast<std::int32_t>(n);
    SetIndicator(3, true);
    if (!pendingAction_) pendingAction_ = [this] { StartItemUse(); };
  } else {
    SetIndicator(3, false);
  }
}

// Compares instance ids, not references, and skips empty inventory entries. An empty item counts
// as not held.
bool PointerController::IsHeldById(Ref<InventoryItem> item) {
  if (!item) return false;
  const std::int32_t id = item->instanceId();
  return std::ranges::any_of(InventoryManager::Items,
                             [id](const Ref<InventoryItem>& held) { return held && held->instanceId() == id; });
}
