/*
 * Runs a gamepad cursor as a small state machine. In the cursor state each update moves the
 * cursor, casts a ray through it, lights the hotspot it hits and shows the parts of the verb panel
 * that this hotspot offers. Pressing an offered verb's button runs it and changes to the busy
 * state; OnInteractionBusy events also switch states and lead back to the cursor or to the
 * inventory state. The walk axes steer the navigator alongside the pointing.
 */
#include "control/gamepad_cursor.h"

#include "control/character_navigator.h"
#include "control/config.h"
#include "core/global_game_state.h"
#include "core/platform_input.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "control/verb_panel.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_item.h"
#include "interaction/inventory_manager.h"
#include "interaction/inventory_ui_controller.h"

using engine::Ref;

namespace {

const engine::Register<GamepadCursor> registerGamepadCursor{
    "A simpler gamepad cursor that picks hotspots, runs their verbs and walks the main character."};

// Lets the optional scene references stay unset.
void SetActive(const Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void GamepadCursor::Describe(engine::TypeInfo& type) {
  type.Field("pickMask", &GamepadCursor::pickMask);
  type.Field("navigator", &GamepadCursor::navigator);
  type.Field("cursorSpeed", &GamepadCursor::cursorSpeed);
  type.Field("cursor", &GamepadCursor::cursor);
  type.Field("verbPanel", &GamepadCursor::verbPanel);
  type.Field("startObject", &GamepadCursor::startObject);
  type.Field("combinationIndicator", &GamepadCursor::combinationIndicator);
}

void GamepadCursor::Start() {
  // The cursor state is current before it has callbacks, so its enter does not run now.
  machine_.SetInitialState(&states_[kCursor]);
  // The order is enter, exit, update. The inventory state is given no callbacks here, so the
  // cursor rests while a panel is open.
  states_[kCursor] = {[this] { EnterCursor(); }, [this] { ExitCursor(); }, [this] { UpdateCursor(); }};
  states_[kStickWalk].update = [this] { StickWalk(); };
  // While busy, the third verb button no longer picks a verb but raises OnHotspotInput for its
  // listeners.
  states_[kBusy].update = [] {
    if (ButtonDownOrFalse(config::kGamepadVerb3Button)) EventBus<OnHotspotInput>::Raise();
  };
  // Does by hand what entering the cursor state would do, as its enter callback is not run at the
  // start.
  SetActive(verbPanel, false);
  panelFader_ = verbPanel ? verbPanel->GetComponent<CanvasGroupFader>() : nullptr;
  if (cursor) cursor->gameObject().SetActive(true);
  SetActive(startObject, true);
  // Set before the subscription below; from now on OnEnable may subscribe. Without the flag, the
  // first enable and Start would both do so.
  started_ = true;
  listening_.Listen<OnInteractionBusy>({this, &GamepadCursor::HandleBusy});
}

void GamepadCursor::OnEnable() {
  // After a disable it listens again; the first time, Start subscribes.
  if (started_) listening_.Listen<OnInteractionBusy>({this, &GamepadCursor::HandleBusy});
}

void GamepadCursor::OnDisable() {
  listening_.Reset();
}

void GamepadCursor::Update() {
  // Pausing holds the whole machine, so neither the cursor nor the walking reacts.
  if (GlobalGameState::paused) return;
  machine_.Update();
}

void GamepadCursor::EnterCursor() {
  if (cursor) cursor->gameObject().SetActive(true);
  // Clears an indicator that OfferItems switched on during an earlier stay in this state.
  SetActive(combinationIndicator, false);
}

void GamepadCursor::ExitCursor() {
  if (cursor) cursor->gameObject().SetActive(false);
  SetActive(verbPanel, false);
}

void GamepadCursor::UpdateCursor() {
  StickWalk();
  const float a = AxisOrZero(config::kGamepadCursorAxisX);
  const float b = AxisOrZero(config::kGamepadCursorAxisY);
  if (a != 0 || b != 0) engine::Log::Error("Gamepad cursor axes {} / {}", a, b);
  if (!cursor) return;
  // Nothing keeps the cursor on the screen.
  cursor->anchoredPosition += engine::Vector2(a, b) * engine::Time::deltaTime() * cursorSpeed;
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(cursor->position());
  // The old highlight goes out before the new pick is known; if the ray hits the same hotspot
  // again, it is lit again below in the same update.
  if (hovered_) hovered_->HideHighlight();

  const auto hit = engine::Physics::Raycast(ray, config::kGamepadCursorRayLength, pickMask);
  // The hotspot must sit on the collider's own object; a collider on a child does not count as a
  // hit.
  const Ref<Hotspot> hitHotspot = hit ? hit->collider->gameObject().GetComponent<Hotspot>() : nullptr;
  if (!hitHotspot) {
    // The last pick stays hovered, unlit.
    SetActive(verbPanel, false);
    hovered_ = pick_;
    return;
  }
  pick_ = hitHotspot;
  pick_->ShowHighlight();
  SetActive(verbPanel, true);
  // Starts from an empty panel each update, so parts of the previous hotspot do not linger; each
  // offer below then reveals its own.
  HideAllParts();
  Hotspot& hotspot = *pick_;
  // The order decides when several buttons go down together: verb 2, then 1, then 3. The first
  // that runs ends the update, so at most one verb runs. Note that panel part 1 belongs to verb 2
  // and part 2 to verb 1.
  if (OfferVerb(hotspot.Verb2Action(), 1, config::kGamepadVerb2Button, &Hotspot::RunVerb2)) return;
  if (OfferVerb(hotspot.Verb1Action(), 2, config::kGamepadVerb1Button, &Hotspot::RunVerb1)) return;
  if (OfferVerb(hotspot.Verb3Action(), 3, config::kGamepadVerb3Button, &Hotspot::RunVerb3)) return;
  OfferItems(hotspot);
  hovered_ = pick_;
}

// Returns true only when the verb was run. False covers both a missing action, whose part stays
// hidden, and an offered verb whose button was not pressed.
bool GamepadCursor::OfferVerb(Ref<InteractionStep> action, int part, std::string_view button,
                              void (Hotspot::*run)()) {
  if (!action) return false;
  SetPartHidden(part, false);
  if (!ButtonDownOrFalse(button)) return false;
  ((*pick_).*run)();
  ChangeState(kBusy);
  return true;
}

void GamepadCursor::OfferItems(Hotspot& hotspot) {
  const Ref<InteractionStep> actions[] = {hotspot.ItemAction1(), hotspot.ItemAction2(), hotspot.ItemAction3(),
                                          hotspot.ItemAction4(), hotspot.ItemAction5()};
  bool offered = false;
  // Pair and action share an index, and the first full match ends the search. With the third
  // pair's item held and ItemAction3 set, it stops at index 2. A held item without an action does
  // not count.
  for (std::size_t pair = 0; pair < 5 && !offered; ++pair) {
    const Ref<engine::GameObject> item = hotspot.itemPairs[pair].requiredItem;
    offered = item && InventoryManager::IsHeld(item) && actions[pair];
  }
  if (!offered) return;
  // Part 4 only shows that an item would work here; nothing is run.
  SetPartHidden(4, false);
  // Only the first pair's item is examined for a combination, whichever pair matched above.
  const Ref<engine::GameObject> first = hotspot.itemPairs[0].requiredItem;
  const Ref<InventoryItem> combination = first ? first->GetComponent<InventoryItem>() : nullptr;
  if (combination && InventoryManager::AnyPartHeld(*combination)) SetActive(combinationIndicator, true);
}

void GamepadCursor::StickWalk() {
  const float s = AxisOrZero(config::kGamepadWalkAxis1);
  const float w = AxisOrZero(config::kGamepadWalkAxis2);
  // Along the world's axes, not the camera's.
  const engine::Vector3 step(w, 0, -s);
  // The target lies one step ahead of the present position and is renewed each update while the
  // stick is held. Axes of 0.6 and 0.8 aim 1 unit ahead; 0.05 and 0.05 have length 0.07, below the
  // threshold, and give no new target.
  if (navigator && engine::Length(step) > config::kStickThreshold)
    navigator->WalkToPoint(navigator->GetPosition() + step);
}

void GamepadCursor::HandleBusy(InteractionBusyEvent event) {
  if (event.busy) {
    ChangeState(kBusy);
  } else {
    // The end of an interaction may leave an inventory panel open; the cursor then stays away.
    ChangeState(InventoryUiController::AnyPanelOpen() ? kInventory : kCursor);
  }
}

void GamepadCursor::SetPartHidden(int part, bool hidden) {
  // The fader is null when the panel is unset or has no fader component; the parts are then left
  // as they are.
  if (panelFader_) SetFaderPart(*panelFader_, part, hidden);
}

void GamepadCursor::HideAllParts() {
  if (panelFader_) panelFader_->HideAllParts();
}
