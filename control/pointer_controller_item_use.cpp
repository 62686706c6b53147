/*
 * Runs the item-use state of the controller from entry to exit, working on the item buttons that
 * are active in the hierarchy. `StartItemUse` changes the state and then fills the slot objects,
 * `EnterItemUse` selects button 0 and starts a delayed reveal, `UpdateItemUse` reads the panel's
 * input once `panelDelay` has run down, and `ExitItemUse` hides the panel and cancels the reveal.
 * `selectionFrame->selectedButton` holds the choice they share: `SteppedSelection` moves it, while
 * the hints and the use button read it.
 */
#include <algorithm>

#include "control/config.h"
#include "control/pointer_controller.h"
#include "core/platform_input.h"
#include "engine/ui/canvas.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_item.h"
#include "interaction/menu_item_button.h"
#include "interaction/scene_helpers.h"

// The item-use panel of the pointer controller: a frame stepped between the offered items, the selected
// one used on the hovered hotspot, and the hints for the items that combine.

using engine::Ref;

namespace {

bool ActiveInHierarchy(const Ref<MenuItemButton>& button) {
  return button && button->gameObject().activeInHierarchy();
}

// Combine partners are stored as game objects, so an item is turned into its object before it is
// compared. A null item gives null, which the partner checks below never match.
Ref<engine::GameObject> ObjectOf(const Ref<InventoryItem>& item) {
  return item ? Ref(&item->gameObject()) : nullptr;
}

void RaiseAnimatorTarget(Ref<engine::GameObject> target) {
  EventBus<OnAnimatorTarget>::Raise({target, false});
}

}  // namespace

// `itemCount_` has to be set beforehand: it picks the trigger and the group of slots, while the
// contents come from the buttons active now. With a count of 2 and buttons 0 and 2 active, slot
// object 1 gets button 0 and slot object 2 gets button 2.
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
    for (const Ref<engine::Behaviour>& component :
         itemSlotObjects[slot]->GetComponents<engine::Behaviour>()) {
      // At most one component per slot object is changed: the first that takes the reference ends
      // the search.
      if (engine::SetFirstReferenceOf(*component, visible[item])) break;
    }
    itemSlotObjects[slot]->SetActive(true);
  };
  // Other counts have no trigger; for 0 the index `itemCount_ - 1` would wrap to a huge value in
  // the cast.
  if (itemCount_ < 1 || itemCount_ > 3) return;
  if (animator) animator->SetTrigger(config::kItemUseTriggers[static_cast<std::size_t>(itemCount_ - 1)]);
  // Slot objects 0, then 1 and 2, then 3 to 5.
  const std::size_t firstSlot = itemCount_ == 1 ? 0 : itemCount_ == 2 ? 1 : 3;
  for (std::size_t item = 0; item < static_cast<std::size_t>(itemCount_); ++item)
    showIn(firstSlot + item, item);
}

void PointerController::EnterItemUse() {
  stateId_ = kItemUse;
  // Each entry starts again at button 0, not at the last choice. Without a frame or a first button
  // the old selection stays.
  if (selectionFrame && !itemButtons.empty() && itemButtons[0]) {
    selectionFrame->gameObject().SetActive(true);
    selectionFrame->selectedButton = itemButtons[0];
    itemButtons[0]->Select();
    selectionFrame->transform().SetPosition(itemButtons[0]->transform().position());
  }
  ShowItemPart();
  // Both combination fields must be settled before entry, as the display is placed over its button
  // only here. An index outside the list, a negative one included, leaves the display where it
  // was.
  if (combinationShown_ && combinationDisplay) {
    combinationDisplay->SetActive(true);
    const auto index = static_cast<std::size_t>(combinationButtonIndex_);
    if (index < itemButtons.size() && itemButtons[index])
      combinationDisplay->transform().SetPosition(itemButtons[index]->transform().position());
    engine::ui::Canvas::ForceUpdateCanvases();
  }
  // Panel input is ignored until this runs down, so a press made while the panel opens does not
  // act on an item.
  panelDelay = config::kItemPanelDelay;
  SetPanelHidden(false);
  RaiseAnimatorTarget(nullptr);
  reveal_ = StartCoroutine(RevealCombineTarget());
}

// Steering and hints run on every update; the part between them waits for the delay. Within a
// frame the order is cancel, step, use, so the use button acts on the button that a step in the
// same frame has just reached.
void PointerController::UpdateItemUse() {
  SteerCharacter();
  // Also paces a held stick: with the default repeat delay of 0.25 it steps about four times per
  // second of game time.
  panelDelay = std::max(0.0f, panelDelay - engine::Time::deltaTime());
  if (panelDelay <= 0 && selectionFrame && selectionFrame->selectedButton) {
    if (ButtonDownOf(itemCancelButton) || AxisOf(itemYAxis) < -config::kPadThreshold) {
      panelDelay = navigationRepeatDelay;
      // The rest of the update still runs.
      ChangeState(kIdle);
    }
    Ref<MenuItemButton> selected = selectionFrame->selectedButton;
    // Placing the frame anew each time is what moves it after a skip over a partner, which changes
    // only `selectedButton`.
    selectionFrame->transform().SetPosition(selected->transform().position());
    // Deselecting before the step and selecting after it moves the highlight along; without a step
    // the same button gets both calls.
    selected->Deselect();
    const float x = AxisOf(itemXAxis);
    // The step button alone steps right; left needs the stick.
    if (ButtonOf(itemStepButton) || x > config::kPadThreshold) SteppedSelection(true);
    if (x < -config::kPadThreshold) SteppedSelection(false);
    selected = selectionFrame->selectedButton;
    selected->Select();
    if (ButtonDownOf(itemUseButton) || (verbButtonsA.size() > 3 && ButtonDownOf(verbButtonsA[3])) ||
        AxisOf(itemYAxis) > config::kPadThreshold) {
      // With nothing hovered no item is used, but the state still goes to busy.
      if (hoveredHotspot) hoveredHotspot->UseItem(selected->item);
      SetIndicator(3, false);
      ChangeState(kBusy);
    }
  }
  ShowItemHints();
}

// Moves the selection by one button, or by two when the neighbour holds a partner of the selected
// item. With buttons linked 0-1-2 and item 0 naming item 1, a step right from 0 lands on 2, or
// stays on 0 if 2 is not active. The frame and its selected button must not be null;
// `UpdateItemUse` checks both.
void PointerController::SteppedSelection(bool right) {
  const Ref<MenuItemButton> selected = selectionFrame->selectedButton;
  const auto next = [right](const Ref<MenuItemButton>& button) {
    return right ? button->rightNeighbour : button->leftNeighbour;
  };
  const Ref<MenuItemButton> neighbour = next(selected);
  if (!ActiveInHierarchy(neighbour)) return;
  const Ref<InventoryItem> item = selected->item;
  const Ref<engine::GameObject> neighbourObject = ObjectOf(neighbour->item);
  // Only the selected item's own fields are read, so the link counts one way: if item 1 does not
  // name item 0, going from 1 to 0 is a plain step.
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

// Called on every update, so the trigger for the selected button is set again each frame, not only
// after a step.
void PointerController::ShowItemHints() {
  std::vector<std::size_t> active;
  for (std::size_t i = 0; i < itemButtons.size(); ++i) {
    if (ActiveInHierarchy(itemButtons[i])) active.push_back(i);
  }
  const Ref<engine::Animator> animator = ItemAnimator();
  const Ref<MenuItemButton> selected = selectionFrame ? selectionFrame->selectedButton : nullptr;
  const auto itemAt = [this](std::size_t i) {
    return i < itemButtons.size() && itemButtons[i] ? itemButtons[i]->item : nullptr;
  };
  const auto target = [this](std::size_t i) {
    return i < combineTargets.size() ? combineTargets[i] : nullptr;
  };
  // Whether item i names item j, not the reverse. The test for a set partner keeps an empty field
  // from matching an empty button.
  const auto partnerA = [&](std::size_t i, std::size_t j) {
    const Ref<InventoryItem> item = itemAt(i);
    return item && item->CombinePartnerA && item->CombinePartnerA == ObjectOf(itemAt(j));
  };
  const auto partnerB = [&](std::size_t i, std::size_t j) {
    const Ref<InventoryItem> item = itemAt(i);
    return item && item->CombinePartnerB && item->CombinePartnerB == ObjectOf(itemAt(j));
  };
  if (!selected) return;
  // With two items only partner A counts, and both directions share target 0.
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
      // The other two indices, wrapping round: for i = 1 they are 2 and 0.
      const std::size_t others[2] = {(i + 1) % 3, (i + 2) % 3};
      const bool aNamesOther = partnerA(i, others[0]) || partnerA(i, others[1]);
      // Partner B is looked at only once A names one of the others; both naming one gives target
      // 3.
      if (!aNamesOther) {
        RaiseAnimatorTarget(nullptr);
      } else if (partnerB(i, others[0]) || partnerB(i, others[1])) {
        RaiseAnimatorTarget(target(3));
      } else if (i == 0) {
        RaiseAnimatorTarget(target(1));
      } else if (i == 2) {
        RaiseAnimatorTarget(target(2));
      } else {
        // For the middle button the partner decides: A naming item 0 gives target 1, A naming item
        // 2 gives target 2.
        RaiseAnimatorTarget(target(partnerA(1, 0) ? 1 : 2));
      }
    }
  }
}

void PointerController::ExitItemUse() {
  SetPanelHidden(true);
  if (selectionFrame) selectionFrame->gameObject().SetActive(false);
  HideItemPart();
  RaiseAnimatorTarget(nullptr);
  for (const Ref<engine::GameObject>& target : combineTargets) {
    if (!target) continue;
    if (const auto listener = target->GetComponent<AnimatorEventListener>()) listener->Stop();
  }
  // A reveal still waiting would set the alpha back to 1 after the line below has cleared it.
  if (reveal_) StopCoroutine(*std::exchange(reveal_, std::nullopt));
  SetCombineCanvasAlpha(0);
}

// Waits for the delay of the first target's listener, or half a second if it has none.
engine::Coroutine PointerController::RevealCombineTarget() {
  const Ref<engine::GameObject> first = combineTargets.empty() ? nullptr : combineTargets[0];
  const Ref<AnimatorEventListener> listener = first ? first->GetComponent<AnimatorEventListener>() : nullptr;
  co_await engine::Seconds(listener ? listener->Delay : 0.5f);
  // The wait is over, so the id is dropped and `ExitItemUse` has nothing left to stop.
  reveal_.reset();
  SetCombineCanvasAlpha(1);
}

// The group is looked up on the parent of target 0, so the first entry of the list matters; if any
// link is missing, nothing changes.
void PointerController::SetCombineCanvasAlpha(float alpha) {
  if (combineTargets.empty() || !combineTargets[0]) return;
  const Ref<engine::Transform> parent = combineTargets[0]->transform().parent();
  if (!parent) return;
  if (const auto group = parent->GetComponent<engine::ui::CanvasGroup>()) group->alpha = alpha;
}
