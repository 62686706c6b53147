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
#include "interaction/scene_helpers.h"

using engine::Log;
using engine::Ref;
using engine::Vector3;

namespace {

const engine::Register<PointerController> registerPointerController{
    "The gamepad's control of the main character."};
const engine::Register<SelectionFrame> registerSelectionFrame{
    "Marks the selected item button of the gamepad's item panel."};

// An input the scene left unset reads as at rest.
float Axis(const Ref<PlatformInput>& input) {
  return input ? input->GetAxis() : 0;
}
bool Down(const Ref<PlatformInput>& input) {
  return input && input->GetButtonDown();
}
bool Held(const Ref<PlatformInput>& input) {
  return input && input->GetButton();
}

template <class T>
void SetActive(const Ref<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}
void SetActive(const Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool ActiveInHierarchy(const Ref<MenuItemButton>& button) {
  return button && button->gameObject().activeInHierarchy();
}

Ref<engine::GameObject> ObjectOf(const Ref<InventoryItem>& item) {
  return item ? Ref(&item->gameObject()) : nullptr;
}

Ref<InventoryItem> ItemOf(const Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<InventoryItem>() : nullptr;
}

float ScreenWidth() {
  return static_cast<float>(engine::Screen::resolution().width);
}
float ScreenHeight() {
  return static_cast<float>(engine::Screen::resolution().height);
}

void RaiseAnimatorTarget(Ref<engine::GameObject> target) {
  EventBus<OnAnimatorTarget>::Raise({target, false});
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
  specialScene_ = std::ranges::find(config::kNoRunHandOffScenes, scene) != config::kNoRunHandOffScenes.end();
}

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
    cursorGraphic->localScale.x = 0;
  }
  panelFader_ = verbPanel ? verbPanel->GetComponent<CanvasGroupFader>() : nullptr;
  SetPanelHidden(true);
  EventBus<OnInteractionBusy>::AddListener({this, &PointerController::HandleBusy});
  EventBus<OnChoiceShown>::AddListener({this, &PointerController::HandleChoiceShown});
  EventBus<OnHotspotPendingCleared>::AddListener({this, &PointerController::HandlePendingCleared});
  EventBus<OnShortcutM>::AddListener({this, &PointerController::HandleShortcutM});
  EventBus<OnOverlayClosed>::AddListener({this, &PointerController::HandleOverlayClosed});
  EventBus<OnHotspotDisabled>::AddListener({this, &PointerController::HandleHotspotDisabled});
}

void PointerController::OnDisable() {
  EventBus<OnInteractionBusy>::RemoveListener({this, &PointerController::HandleBusy});
  EventBus<OnChoiceShown>::RemoveListener({this, &PointerController::HandleChoiceShown});
  EventBus<OnHotspotPendingCleared>::RemoveListener({this, &PointerController::HandlePendingCleared});
  EventBus<OnShortcutM>::RemoveListener({this, &PointerController::HandleShortcutM});
  EventBus<OnOverlayClosed>::RemoveListener({this, &PointerController::HandleOverlayClosed});
  EventBus<OnHotspotDisabled>::RemoveListener({this, &PointerController::HandleHotspotDisabled});
  ChangeState(kIdle);
  cursorShown_ = false;
  if (cursorAnimator) {
    cursorAnimator->Rebind();
    if (const auto group = cursorAnimator->GetComponent<engine::ui::CanvasGroup>()) group->alpha = 0;
  }
}

void PointerController::BuildStates() {
  machine_ = StateMachine();
  states_ = {};
  // The idle state is current before it has callbacks, so enabling runs no idle enter.
  machine_.SetInitialState(&states_[kIdle]);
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
  states_[kBusy].exit = [] { InputBusyFlag::Active = false; };
  wire(kChoice, &PointerController::EnterChoice, &PointerController::UpdateChoice, &PointerController::ExitChoice);
  wire(kItemUse, &PointerController::EnterItemUse, &PointerController::UpdateItemUse,
       &PointerController::ExitItemUse);
  wire(kInventory, &PointerController::EnterInventory, &PointerController::UpdateInventory, nullptr);
  states_[kInventory].exit = [] { EventBus<OnInventoryClose>::Raise(); };
  states_[kUnused].enter = [this] { stateId_ = kUnused; };
  states_[kShortcutMWait].enter = [this] { stateId_ = kShortcutMWait; };
  states_[kShortcutMWait].update = [this] {
    if (!Down(itemCancelButton)) return;
    Log::Info("The gamepad leaves the shortcut panel");
    ChangeState(kIdle);
    EventBus<OnShortcutM>::Raise();
  };
}

// Every frame.

void PointerController::Update() {
  if (GlobalGameState::paused) return;
  DetectControlMode();
  if (WaitIndicator::Waiting()) return;
  UpdateRevealButton();
  machine_.Update();
  if (Down(pauseButton)) EventBus<OnPauseToggle>::Raise();
  if (!specialScene_) HandRunOver();
  if (cameraReference) {
    if (const Ref<engine::Camera> camera = engine::Camera::main())
      cameraReference->SetRotation(camera->transform().rotation());
  }
}

void PointerController::HandRunOver() {
  const float value = Axis(runAxis);
  if (navigator) {
    if (value < -config::kPadThreshold && !runPressed_) navigator->run = true;
    if (value >= -config::kPadThreshold && runPressed_) navigator->run = false;
  }
  runPressed_ = value < -config::kPadThreshold;
}

void PointerController::DetectControlMode() {
  for (const Ref<PlatformInput>* axis :
       {&moveStickX, &moveStickY, &cursorStickX, &cursorStickY, &choiceStickX, &choiceStickY, &padX, &padY}) {
    if (Axis(*axis) != 0) {
      GlobalGameState::controlMode = ControlMode::Gamepad;
      break;
    }
  }
  SetGamepadCursorShown(GlobalGameState::controlMode == ControlMode::Gamepad);
}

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
  if (Down(revealButton)) {
    revealHeld_ = true;
    EventBus<OnRevealHeld>::Raise(true);
  }
  if (!Held(revealButton) && revealHeld_) {
    revealHeld_ = false;
    EventBus<OnRevealHeld>::Raise(false);
  }
}

void PointerController::SteerCharacter() {
  if (!steeringEnabled || !navigator || !cameraReference) return;
  const float v = Axis(moveStickY);
  const float h = Axis(moveStickX);
  // The camera's pitch stays in: a steep camera shortens the push.
  const Vector3 m = cameraReference->forward() * v + cameraReference->right() * h;
  if (engine::Length(m) <= config::kStickThreshold) return;
  navigator->SteerTowards(navigator->GetPosition() + m * config::kSteerLead);
  navigator->run = Axis(runAxis) != 0 && !walkOnly;
}

// The states of the pad that are not the cursor's or the item panel's.

void PointerController::EnterIdle() {
  stateId_ = kIdle;
  currentHotspot = nullptr;
  EventBus<OnMenuCancel>::Raise();
}

void PointerController::UpdateIdle() {
  SteerCharacter();
  const Vector3 cursorStick(Axis(cursorStickX), Axis(cursorStickY), 0);
  if (engine::Length(cursorStick) > config::kStickThreshold) ChangeState(kCursor);
  const Vector3 moveStick(Axis(moveStickX), Axis(moveStickY), 0);
  if (engine::Length(moveStick) > config::kStickThreshold) ChangeState(kCursor);
  if (Down(inventoryButton)) ChangeState(kInventory);
  // Kept on purpose: the idle state reads both buttons every frame and ignores them; their bindings stay
  // wired for scene data that names them.
  [[maybe_unused]] const bool quick = Down(shortcutQButton) || Down(spareButton);
}

void PointerController::EnterBusy() {
  stateId_ = kBusy;
  InputBusyFlag::Active = true;
  if (navigator) navigator->run = false;
}

void PointerController::UpdateBusy() {
  if (Down(skipButton)) EventBus<OnHotspotInput>::Raise();
  const float v = Axis(moveStickY);
  const float h = Axis(moveStickX);
  const Ref<InteractionStep> step = GlobalGameState::currentStep;
  if (step && std::abs(v) + std::abs(h) > config::kStickThreshold && engine::IsExactly<WalkToTargetInteraction>(*step))
    EventBus<OnHotspotPendingCleared>::Raise();
}

void PointerController::EnterInventory() {
  EventBus<OnInventoryToggle>::Raise();
  stateId_ = kInventory;
}

void PointerController::UpdateInventory() {
  if (!Held(inventoryButton)) ChangeState(kIdle);
}

void PointerController::EnterChoice() {
  stateId_ = kChoice;
  SetActive(choiceHint, false);
}

void PointerController::UpdateChoice() {
  InventoryUiController::NavigationVector.x = Axis(choiceStickX);
  InventoryUiController::NavigationVector.y = Axis(choiceStickY);
  if (Down(choiceConfirmButton)) EventBus<OnInventoryNavigate>::Raise(0);
}

void PointerController::ExitChoice() {
  InventoryUiController::NavigationVector.x = 0;
  InventoryUiController::NavigationVector.y = 0;
}

// Listeners.

void PointerController::HandleBusy(InteractionBusyEvent event) {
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
  if (currentHotspot && currentHotspot == hotspot) ChangeState(kIdle);
}

// The verb panel's fader.

void PointerController::SetPanelHidden(bool hidden) {
  if (panelFader_) panelFader_->groupState = hidden ? CanvasGroupFader::kHide : CanvasGroupFader::kShow;
}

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
  if (Down(inventoryButton)) ChangeState(kInventory);
  exitWindowTimer_ = std::max(0.0f, exitWindowTimer_ - engine::Time::deltaTime());
  SetActive(combinationDisplay, false);
  SteerCharacter();

  const float width = ScreenWidth();
  const float height = ScreenHeight();
  cursorStick_ = {Axis(cursorStickX), Axis(cursorStickY), 0};
  // The width scales both directions, so the cursor is as quick up as across.
  const float reach = engine::Time::unscaledDeltaTime() * cursorSpeed * width;
  cursorOffset_.x += cursorStick_.x * reach;
  cursorOffset_.y += cursorStick_.y * reach;

  const Vector3 moveStick(Axis(moveStickX), Axis(moveStickY), 0);
  if (engine::Length(cursorStick_) > config::kStickThreshold || engine::Length(moveStick) > config::kStickThreshold) {
    cursorIdleTimer = cursorIdleDelay;
  } else {
    cursorIdleTimer = std::max(0.0f, cursorIdleTimer - engine::Time::unscaledDeltaTime());
    if (cursorIdleTimer == 0 && !hoveredHotspot) {
      ChangeState(kIdle);
      return;
    }
  }
  if (!cursor || !cursorBase) return;

  const Vector3 base = cursorBase->position();
  cursorOffset_.x = engine::Clamp(cursorOffset_.x, 0 - base.x, width - base.x);
  cursorOffset_.y = engine::Clamp(cursorOffset_.y, 0 - base.y, height - base.y);
  cursor->SetPosition(base + cursorOffset_);
  if (cursorGraphic) {
    cursorGraphic->SetPosition(cursor->position());
    const Vector3 away = cursor->position() - base;
    // The picture's right axis points away from the base.
    if (engine::Length(away) > 0) {
      const float degrees = std::atan2(away.y, away.x) * 180.0f / std::numbers::pi_v<float>;
      cursorGraphic->SetRotation(engine::Euler({0, 0, degrees}));
    }
    cursorGraphic->localScale = {1, 1, 1};
  }

  hoveredHotspot = PickByRay();
  const Ref<Hotspot> best = hoveredHotspot ? hoveredHotspot : MagnetCandidate();
  hoveredHotspot = best;
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (best && camera) {
    MoveCursorTowards(camera->WorldToScreenPoint(hoveredHotspot->AnchorOrSelf().position()));
  } else {
    MoveCursorTowards(cursor->position());
  }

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

  panelDelay = std::max(0.0f, panelDelay - engine::Time::deltaTime());
  if (panelDelay > 0) return;
  Hotspot& hovered = *hoveredHotspot;
  if (verbPanel) verbPanel->SetActive(hovered.walkTo);
  SetPanelHidden(false);
  OfferVerbs(hovered);
  if (pendingAction_ && !(exitArmed_ && exitWindowTimer_ != 0)) {
    // Taken first: the action may start a chain whose busy event re-enters this state.
    const std::function<void()> action = std::exchange(pendingAction_, nullptr);
    action();
  }
}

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
    if (!onScreen || !(d < magnetRadius * width) || !hotspot->active) continue;
    if (!best || d < bestDistance) {
      best = hotspot;
      bestDistance = d;
    }
  }
  return best;
}

void PointerController::MoveCursorTowards(Vector3 target) {
  if (!cursor) return;
  const Vector3 from = cursor->position();
  const Vector3 toward = target - from;
  const float length = engine::Length(toward);
  Vector3 step = length > 0 ? toward / length : Vector3();
  step *= magnetSpeed * engine::Time::unscaledDeltaTime() * ScreenWidth();
  if (length < engine::Length(step)) step = toward;
  cursorOffset_ += step;
  const Vector3 position = cursor->position();
  cursor->SetPosition({position.x, position.y, 0});
}

bool PointerController::Pressed(std::size_t verb) const {
  const auto down = [verb](const std::vector<Ref<PlatformInput>>& buttons) {
    return verb < buttons.size() && Down(buttons[verb]);
  };
  return down(verbButtonsA) || down(verbButtonsB);
}

Ref<engine::Animator> PointerController::ItemAnimator() const {
  return verbIndicators.size() > 3 && verbIndicators[3] ? verbIndicators[3]->GetComponent<engine::Animator>() : nullptr;
}

void PointerController::SetIndicator(std::size_t indicator, bool active) {
  if (indicator < verbIndicators.size()) SetActive(verbIndicators[indicator], active);
}

void PointerController::OfferVerbs(Hotspot& hovered) {
  // Buttons: 0 verb 2, 1 verb 3, 2 verb 1, 3 items. Indicators: 0 verb 2, 1 verb 1, 2 verb 3, 3 items.
  OfferVerb(0, 0, Axis(padY) < -config::kPadThreshold, hovered.Verb2Action(), 1, &Hotspot::RunVerb2);
  OfferVerb1(hovered);
  OfferVerb(1, 2, Axis(padX) > config::kPadThreshold, hovered.Verb3Action(), 3, &Hotspot::RunVerb3);
  OfferItems(hovered);
}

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
  if (!Pressed(2) && !(Axis(padX) < -config::kPadThreshold)) {
    SetIndicator(1, false);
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

void PointerController::ShowItemButton(std::size_t index, Ref<InventoryItem> item) {
  if (index >= itemButtons.size() || !itemButtons[index]) return;
  MenuItemButton& button = *itemButtons[index];
  button.gameObject().SetActive(true);
  button.item = item;
  if (button.image) button.image->sprite = item->Icon;
}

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
        if (partItem) image->sprite = InventoryManager::IsHeld(parts[part]) ? partItem->Icon : partItem->MissingIcon;
      }
      n = 1;
    }
  }
  for (std::size_t pair = 1; pair < 5; ++pair) {
    const Ref<InventoryItem> item = ItemOf(hovered.itemPairs[pair].requiredItem);
    if (!item || !actions[pair] || !IsHeldById(item)) continue;
    if (pair >= 3 && n > 2) continue;
    ShowItemButton(n++, item);
  }
  if (n < 1) {
    SetPartHidden(4, true);
    return;
  }
  SetPartHidden(4, false);
  if (Pressed(3) || Axis(padY) > config::kPadThreshold) {
    itemCount_ = static_cast<std::int32_t>(n);
    SetIndicator(3, true);
    if (!pendingAction_) pendingAction_ = [this] { StartItemUse(); };
  } else {
    SetIndicator(3, false);
  }
}

bool PointerController::IsHeldById(Ref<InventoryItem> item) {
  if (!item) return false;
  const std::int32_t id = item->instanceId();
  return std::ranges::any_of(InventoryManager::Items,
                             [id](const Ref<InventoryItem>& held) { return held && held->instanceId() == id; });
}

// Using an item.

void PointerController::StartItemUse() {
  ChangeState(kItemUse);
  SetIndicator(3, true);
  const Ref<engine::Animator> animator = ItemAnimator();
  std::vector<Ref<engine::GameObject>> visible;
  for (const Ref<MenuItemButton>& button : itemButtons) {
    if (ActiveInHierarchy(button)) visible.push_back(Ref(&button->gameObject()));
  }
  const auto showIn = [&](std::size_t slot, std::size_t item) {
    // Never past the buttons that are really shown.
    if (slot >= itemSlotObjects.size() || !itemSlotObjects[slot] || item >= visible.size()) return;
    for (const Ref<engine::Behaviour>& component : itemSlotObjects[slot]->GetComponents<engine::Behaviour>()) {
      if (engine::SetFirstReferenceOf(*component, visible[item])) break;
    }
    itemSlotObjects[slot]->SetActive(true);
  };
  if (itemCount_ < 1 || itemCount_ > 3) return;
  if (animator) animator->SetTrigger(config::kItemUseTriggers[static_cast<std::size_t>(itemCount_ - 1)]);
  // Slot objects 0, then 1 and 2, then 3 to 5.
  const std::size_t firstSlot = itemCount_ == 1 ? 0 : itemCount_ == 2 ? 1 : 3;
  for (std::size_t item = 0; item < static_cast<std::size_t>(itemCount_); ++item) showIn(firstSlot + item, item);
}

void PointerController::EnterItemUse() {
  stateId_ = kItemUse;
  if (selectionFrame && !itemButtons.empty() && itemButtons[0]) {
    selectionFrame->gameObject().SetActive(true);
    selectionFrame->selectedButton = itemButtons[0];
    itemButtons[0]->Select();
    selectionFrame->transform().SetPosition(itemButtons[0]->transform().position());
  }
  ShowItemPart();
  if (combinationShown_ && combinationDisplay) {
    combinationDisplay->SetActive(true);
    const auto index = static_cast<std::size_t>(combinationButtonIndex_);
    if (index < itemButtons.size() && itemButtons[index])
      combinationDisplay->transform().SetPosition(itemButtons[index]->transform().position());
    engine::ui::Canvas::ForceUpdateCanvases();
  }
  panelDelay = config::kItemPanelDelay;
  SetPanelHidden(false);
  RaiseAnimatorTarget(nullptr);
  reveal_ = StartCoroutine(RevealCombineTarget());
}

void PointerController::UpdateItemUse() {
  SteerCharacter();
  panelDelay = std::max(0.0f, panelDelay - engine::Time::deltaTime());
  if (panelDelay <= 0 && selectionFrame && selectionFrame->selectedButton) {
    if (Down(itemCancelButton) || Axis(itemYAxis) < -config::kPadThreshold) {
      panelDelay = navigationRepeatDelay;
      // The rest of the update still runs.
      ChangeState(kIdle);
    }
    Ref<MenuItemButton> selected = selectionFrame->selectedButton;
    selectionFrame->transform().SetPosition(selected->transform().position());
    selected->Deselect();
    const float x = Axis(itemXAxis);
    // The step button alone steps right; left needs the stick.
    if (Held(itemStepButton) || x > config::kPadThreshold) SteppedSelection(true);
    if (x < -config::kPadThreshold) SteppedSelection(false);
    selected = selectionFrame->selectedButton;
    selected->Select();
    if (Down(itemUseButton) || (verbButtonsA.size() > 3 && Down(verbButtonsA[3])) ||
        Axis(itemYAxis) > config::kPadThreshold) {
      if (hoveredHotspot) hoveredHotspot->UseItem(selected->item);
      SetIndicator(3, false);
      ChangeState(kBusy);
    }
  }
  ShowItemHints();
}

void PointerController::SteppedSelection(bool right) {
  const Ref<MenuItemButton> selected = selectionFrame->selectedButton;
  const auto next = [right](const Ref<MenuItemButton>& button) {
    return right ? button->rightNeighbour : button->leftNeighbour;
  };
  const Ref<MenuItemButton> neighbour = next(selected);
  if (!ActiveInHierarchy(neighbour)) return;
  const Ref<InventoryItem> item = selected->item;
  const Ref<engine::GameObject> neighbourObject = ObjectOf(neighbour->item);
  const bool partner = item && neighbourObject &&
                       ((item->CombinePartnerA && item->CombinePartnerA == neighbourObject) ||
                        (item->CombinePartnerB && item->CombinePartnerB == neighbourObject));
  if (partner) {
    // The frame catches up on the next frame, with no repeat delay.
    if (ActiveInHierarchy(next(neighbour))) selectionFrame->selectedButton = next(neighbour);
    return;
  }
  selectionFrame->selectedButton = neighbour;
  selectionFrame->transform().SetPosition(neighbour->transform().position());
  panelDelay = navigationRepeatDelay;
}

void PointerController::ShowItemHints() {
  std::vector<std::size_t> active;
  for (std::size_t i = 0; i < itemButtons.size(); ++i) {
    if (ActiveInHierarchy(itemButtons[i])) active.push_back(i);
  }
  const Ref<engine::Animator> animator = ItemAnimator();
  const Ref<MenuItemButton> selected = selectionFrame ? selectionFrame->selectedButton : nullptr;
  const auto itemAt = [this](std::size_t i) { return i < itemButtons.size() && itemButtons[i] ? itemButtons[i]->item : nullptr; };
  const auto target = [this](std::size_t i) { return i < combineTargets.size() ? combineTargets[i] : nullptr; };
  const auto partnerA = [&](std::size_t i, std::size_t j) {
    const Ref<InventoryItem> item = itemAt(i);
    return item && item->CombinePartnerA && item->CombinePartnerA == ObjectOf(itemAt(j));
  };
  const auto partnerB = [&](std::size_t i, std::size_t j) {
    const Ref<InventoryItem> item = itemAt(i);
    return item && item->CombinePartnerB && item->CombinePartnerB == ObjectOf(itemAt(j));
  };
  if (!selected) return;
  if (active.size() == 2) {
    if (selected == itemButtons[0]) {
      if (animator) animator->SetTrigger(config::kTwoItemHintTriggers[0]);
      if (partnerA(0, 1)) RaiseAnimatorTarget(target(0));
    }
    if (selected == itemButtons[1]) {
      if (animator) animator->SetTrigger(config::kTwoItemHintTriggers[1]);
      if (partnerA(1, 0)) RaiseAnimatorTarget(target(0));
    }
  } else if (active.size() == 3) {
    for (std::size_t i = 0; i < 3 && i < itemButtons.size(); ++i) {
      if (selected != itemButtons[i]) continue;
      if (animator) animator->SetTrigger(config::kThreeItemHintTriggers[i]);
      const std::size_t others[2] = {(i + 1) % 3, (i + 2) % 3};
      const bool aNamesOther = partnerA(i, others[0]) || partnerA(i, others[1]);
      if (!aNamesOther) {
        RaiseAnimatorTarget(nullptr);
      } else if (partnerB(i, others[0]) || partnerB(i, others[1])) {
        RaiseAnimatorTarget(target(3));
      } else if (i == 0) {
        RaiseAnimatorTarget(target(1));
      } else if (i == 2) {
        RaiseAnimatorTarget(target(2));
      } else {
        RaiseAnimatorTarget(target(partnerA(1, 0) ? 1 : 2));
      }
    }
  }
}

void PointerController::ExitItemUse() {
  SetPanelHidden(true);
  SetActive(selectionFrame, false);
  HideItemPart();
  RaiseAnimatorTarget(nullptr);
  for (const Ref<engine::GameObject>& target : combineTargets) {
    if (!target) continue;
    if (const auto listener = target->GetComponent<AnimatorEventListener>()) listener->Stop();
  }
  if (reveal_) StopCoroutine(*std::exchange(reveal_, std::nullopt));
  SetCombineCanvasAlpha(0);
}

engine::Coroutine PointerController::RevealCombineTarget() {
  const Ref<engine::GameObject> first = combineTargets.empty() ? nullptr : combineTargets[0];
  const Ref<AnimatorEventListener> listener = first ? first->GetComponent<AnimatorEventListener>() : nullptr;
  co_await engine::Seconds(listener ? listener->Delay : 0.5f);
  reveal_.reset();
  SetCombineCanvasAlpha(1);
}

void PointerController::SetCombineCanvasAlpha(float alpha) {
  if (combineTargets.empty() || !combineTargets[0]) return;
  const Ref<engine::Transform> parent = combineTargets[0]->transform().parent();
  if (!parent) return;
  if (const auto group = parent->GetComponent<engine::ui::CanvasGroup>()) group->alpha = alpha;
}
