/*
 * Turns gamepad, keyboard and mouse input into a highlighted menu item and into submit and back
 * events on the event bus. The navigator moves along the links stored in the items and, once
 * active, also jumps to whatever item OnSelectUiObject names; the raycaster ignores that event and
 * looks under the mouse instead. Both report through the same OnMenuSubmit, so a listener need not
 * know which device was used.
 */
#include "frontend/menu_navigation.h"

#include <algorithm>
#include <cmath>

#include "core/events.h"
#include "core/options_panel.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "frontend/config.h"
#include "interaction/highlight_target.h"

namespace {

const engine::Register<MenuNavigator> registerMenuNavigator{
    "Walks the menu items' links with the gamepad or keyboard and reports submit and back."};
const engine::Register<SelectionTracker> registerSelectionTracker{
    "Remembers the item that a menu last selected."};
const engine::Register<HoverClickRaycaster> registerHoverClickRaycaster{
    "Highlights the menu item under the mouse and reports a click on it as a submit."};

// The order of a menu item's links.
constexpr std::size_t kVerticalMinus = 0;
constexpr std::size_t kVerticalPlus = 1;
constexpr std::size_t kHorizontalMinus = 2;
constexpr std::size_t kHorizontalPlus = 3;

}  // namespace

void MenuNavigator::Describe(engine::TypeInfo& type) {
  type.Field("verticalAxis", &MenuNavigator::verticalAxis);
  type.Field("horizontalAxis", &MenuNavigator::horizontalAxis);
  type.Field("submitButton", &MenuNavigator::submitButton);
  type.Field("backButton", &MenuNavigator::backButton);
  type.Field("repeatDelay", &MenuNavigator::repeatDelay);
  type.Field("axisThreshold", &MenuNavigator::axisThreshold);
  type.Field("currentItem", &MenuNavigator::currentItem);
  type.Field("blockingObject", &MenuNavigator::blockingObject);
  type.Operation("OnSelect", &MenuNavigator::OnSelect);
}

void MenuNavigator::OnSelect(engine::Ref<HighlightTargetBase> item) { currentItem = item; }

// The timer starts full, so the push that activates the navigator does not move at once; with the
// default delay the first move comes half a second later.
void MenuNavigator::Start() { repeatTimer = repeatDelay; }

void MenuNavigator::OnDestroy() {
  listening_.Reset();
}

void MenuNavigator::Update() {
  // Raised ahead of the early returns, so back works before activation, behind a blocking object
  // and without a current item.
  if (ButtonDownOf(backButton)) EventBus<OnMenuBack>::Raise();
  if (blockingObject && blockingObject->activeInHierarchy()) return;
  const float padVertical = AxisOf(verticalAxis);
  if (std::abs(padVertical) > config::kNavigatorActivation && !activated) {
    activated = true;
    // Only from here on does the navigator follow OnSelectUiObject; until the next such event it
    // uses the item already in currentItem.
    listening_.Listen<OnSelectUiObject>({this, &MenuNavigator::OnSelect});
  }
  if (!activated || OpenDropdownOwner::IsSet() || !currentItem) return;

  // Cleared before a possible move, so an item left behind does not stay highlighted; whichever
  // item is current at the end is highlighted again below.
  currentItem->Unhighlight();
  repeatTimer = std::max(repeatTimer - engine::Time::unscaledDeltaTime(), 0.0f);
  if (repeatTimer <= 0) {
    if (currentItem) currentItem->Unhighlight();
    // A positive gamepad value and a negative engine value point the same way.
    const float padHorizontal = AxisOf(horizontalAxis);
    const float keyVertical = AxisOrZero(config::kMenuVerticalAxis);
    const float keyHorizontal = AxisOrZero(config::kMenuHorizontalAxis);
    const float t = axisThreshold;
    // Either device can push a direction. With a threshold of 0.2, a gamepad vertical of 0.5
    // pushes direction 0, while 0.5 on the engine's vertical axis pushes direction 1.
    const bool pushed[4] = {
        padVertical > t || keyVertical < -t,
        padVertical < -t || keyVertical > t,
        padHorizontal > t || keyHorizontal < -t,
        padHorizontal < -t || keyHorizontal > t,
    };
    for (const std::size_t direction : {kVerticalMinus, kVerticalPlus, kHorizontalMinus, kHorizontalPlus}) {
      // Blocked ends the whole update, so the item stays unhighlighted and no submit is read in
      // that frame.
      if (pushed[direction] && Follow(direction) == Move::Blocked) return;
    }
  }
  if (!currentItem) return;
  currentItem->Highlight();

  const float now = engine::Time::unscaledTime();
  if (ButtonDownOf(submitButton) && now - lastSubmitTime > config::kNavigatorSubmitGap) {
    lastSubmitTime = now;
    if (currentItem) EventBus<OnMenuSubmit>::Raise(currentItem);
  }
}

// An active link wins over the fallback. A missing link gives None even when a fallback is set;
// Blocked needs both to be set and both to be inactive.
MenuNavigator::Move MenuNavigator::Follow(std::size_t direction) {
  if (!currentItem) return Move::None;
  const auto take = [&](const engine::Ref<HighlightTargetBase>& item) {
    currentItem = item;
    repeatTimer = repeatDelay;
    return Move::Moved;
  };
  const engine::Ref<HighlightTargetBase> link = currentItem->links[direction];
  if (!link) return Move::None;
  if (link->gameObject().activeInHierarchy()) return take(link);
  const engine::Ref<HighlightTargetBase> fallback = currentItem->fallbackLinks[direction];
  if (!fallback) return Move::None;
  if (fallback->gameObject().activeInHierarchy()) return take(fallback);
  return Move::Blocked;
}

void SelectionTracker::Describe(engine::TypeInfo& type) {
  type.Operation("OnSelect", &SelectionTracker::OnSelect);
}

void SelectionTracker::Start() {
  listening_.Listen<OnSelectUiObject>({this, &SelectionTracker::OnSelect});
}

void SelectionTracker::OnDestroy() {
  listening_.Reset();
}

void HoverClickRaycaster::Describe(engine::TypeInfo& type) {
  type.Field("layerMask", &HoverClickRaycaster::layerMask);
}

void HoverClickRaycaster::Update() {
  // Clearing first covers a mouse that left the item and a missing camera alike.
  if (previousTarget) previousTarget->Unhighlight();
  const auto camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  const auto hit =
      engine::Physics::Raycast(camera->ScreenPointToRay({mouse.x, mouse.y, 0}), config::kHoverRayLength, layerMask);
  engine::Ref<HighlightTargetBase> item;
  if (hit) {
    // A collider without a parent, or whose parent carries no menu item, counts as no hit.
    if (const auto parent = hit->collider->transform().parent()) item = parent->GetComponent<HighlightTargetBase>();
  }
  currentTarget = item;
  if (!item) {
    previousTarget = nullptr;
    return;
  }
  item->Highlight();
  if (engine::Input::GetMouseButtonDown(0)) EventBus<OnMenuSubmit>::Raise(item);
  previousTarget = item;
}
