/*
 * Fills, places and drives a pop-up menu of verb and item buttons for one hotspot. Open stores the
 * world point, positions the menu and calls Build, which switches on the buttons that the menu
 * rules allow and copies the item list into the button lists. ShowItemPanel later picks its panel
 * and layout from the item count that this fill left behind, so it relies on an earlier Build.
 * Picking a verb or an item goes through the hotspot and closes the menu. Until Close clears
 * isOpen, Build and ShowEntries return without touching the entries. Opening and choosing need a
 * hotspot first and otherwise only log a warning.
 */
#include "interaction/interaction_menu.h"

#include <fmt/format.h>

#include "engine/data/fields.h"
#include "interaction/config.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_item.h"
#include "interaction/inventory_manager.h"
#include "interaction/menu_item_button.h"
#include "interaction/menu_rules.h"

using engine::Log;
using engine::Ref;

// Stands ahead of Describe because a specialization must be declared before the first use that
// would instantiate it, and SetHotspotFromEvent takes this payload. The menu itself reads only the
// hotspot member.
template <>
struct engine::FieldCodec<UseEventPayload> {
  static UseEventPayload Read(const DataValue& value) {
    value.AllowOnly({"selected", "hotspot"});
    UseEventPayload payload;
    ReadMember(value, "selected", payload.selected);
    ReadMember(value, "hotspot", payload.hotspot);
    return payload;
  }
};

namespace {

// Not referred to by name again; it exists for what its construction does during static
// initialization.
const engine::Register<InteractionMenu> registerInteractionMenu;

// A missing object is skipped, so callers can pass optional scene references unchecked.
void SetActive(Ref<engine::GameObject> object, bool active) {
  if (object) object->SetActive(active);
}

// Serves component references such as images, animators and item buttons. For a Ref to a
// GameObject the plain overload above wins, because a non-template function is preferred on an
// equal match.
template <class T>
void SetActive(Ref<T> component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

// Asks for activity in the hierarchy, so a layout whose own flag is still on under a hidden parent
// counts as inactive.
bool IsActive(Ref<engine::Animator> layout) {
  return layout && layout->gameObject().activeInHierarchy();
}

/// The layout's resting bool and its position bools, one of them lit.
void SetLayout(Ref<engine::Animator> layout, std::size_t positions, std::optional<std::size_t> lit) {
  // An empty `lit` compares unequal to every position, so only the resting bool is set. With three
  // positions and `lit` 1, the resting bool is false and the position bools become false, true,
  // false.
  layout->SetBool(config::kLayoutIdleParameter, !lit);
  for (std::size_t position = 0; position < positions; ++position) {
    layout->SetBool(config::kLayoutPositionParameters[position], lit == position);
  }
}

}  // namespace

// isOpen, worldPoint, selectedIndex and itemButtonCount are left out, being state that the menu
// keeps while it runs. The virtual operations are registered through base member pointers, which
// still dispatch to a derived menu's override.
void InteractionMenu::Describe(engine::TypeInfo& type) {
  type.Field("menuTransform", &InteractionMenu::menuTransform);
  type.Field("hotspot", &InteractionMenu::hotspot);
  type.Field("verb2Button", &InteractionMenu::verb2Button);
  type.Field("verb1Button", &InteractionMenu::verb1Button);
  type.Field("verb3Button", &InteractionMenu::verb3Button);
  type.Field("itemEntry", &InteractionMenu::itemEntry);
  type.Field("itemPanel", &InteractionMenu::itemPanel);
  type.Field("itemPanelThree", &InteractionMenu::itemPanelThree);
  type.Field("itemButtons", &InteractionMenu::itemButtons);
  type.Field("itemButtonsThree", &InteractionMenu::itemButtonsThree);
  type.Field("tripleMarker", &InteractionMenu::tripleMarker);
  type.Field("tripleMarkerParts", &InteractionMenu::tripleMarkerParts);
  type.Field("pairMarker", &InteractionMenu::pairMarker);
  type.Field("pairMarkerParts", &InteractionMenu::pairMarkerParts);
  type.Field("layoutOne", &InteractionMenu::layoutOne);
  type.Field("layoutTwo", &InteractionMenu::layoutTwo);
  type.Field("layoutThree", &InteractionMenu::layoutThree);
  type.Field("hintTwoLayout", &InteractionMenu::hintTwoLayout);
  type.Field("hintFirstSecond", &InteractionMenu::hintFirstSecond);
  type.Field("hintSecondThird", &InteractionMenu::hintSecondThird);
  type.Field("hintAllThree", &InteractionMenu::hintAllThree);
  type.Field("canvasGroup", &InteractionMenu::canvasGroup);

  type.Operation("SetHotspotFromEvent", &InteractionMenu::SetHotspotFromEvent);
  type.Operation("Open", &InteractionMenu::Open);
  type.Operation("ClampMenuToScreen", &InteractionMenu::ClampMenuToScreen);
  type.Operation("PlaceAtWorldPoint", &InteractionMenu::PlaceAtWorldPoint);
  type.Operation("Build", &InteractionMenu::Build);
  type.Operation("ShowEntries", &InteractionMenu::ShowEntries);
  type.Operation("Close", &InteractionMenu::Close);
  type.Operation("Cancel", &InteractionMenu::Cancel);
  type.Operation("ChooseVerb1", &InteractionMenu::ChooseVerb1);
  type.Operation("ChooseVerb2", &InteractionMenu::ChooseVerb2);
  type.Operation("ChooseVerb3", &InteractionMenu::ChooseVerb3);
  type.Operation("ShowItemPanel", &InteractionMenu::ShowItemPanel);
  type.Operation("UseItemFromButton", &InteractionMenu::UseItemFromButton);
  type.Operation("UseItemOfButton", &InteractionMenu::UseItemOfButton);
  type.Operation("HighlightItemButton", &InteractionMenu::HighlightItemButton);
  type.Operation("ShowCombineHints", &InteractionMenu::ShowCombineHints);
  type.Operation("ResetItemHighlights", &InteractionMenu::ResetItemHighlights);
  type.Operation("HideCombineHints", &InteractionMenu::HideCombineHints);
}

bool InteractionMenu::HasHotspot(std::string_view operation) const {
  if (hotspot) return true;
  Log::Warning("{}: {} without a hotspot does nothing", ToString(), operation);
  return false;
}

// Gives null both for a position past the end and for an empty button reference, so callers can
// ask for three positions whatever the list's length.
Ref<InventoryItem> InteractionMenu::ItemAt(std::size_t position) const {
  return position < itemButtons.size() && itemButtons[position] ? itemButtons[position]->item : nullptr;
}

// A payload without a hotspot keeps the previous one, and `selected` plays no part.
void InteractionMenu::SetHotspotFromEvent(UseEventPayload payload) {
  if (payload.hotspot) hotspot = payload.hotspot;
}

// The point has to be stored before PlaceMenu reads it. On a menu that is already open, Build
// returns early, so the call moves the menu without refilling it.
void InteractionMenu::Open(engine::Vector3 point) {
  if (!HasHotspot("Open")) return;
  worldPoint = point;
  PlaceMenu();
  Build();
  PlaceMenu();
}

void InteractionMenu::PlaceMenu() {
  // Without a screen point the menu stays where it was. The clamp is virtual, so a derived menu
  // can adjust the final position.
  if (const auto screenPoint = menu_rules::MenuScreenPoint(*hotspot, worldPoint))
    ClampMenuToScreen(*screenPoint);
}

void InteractionMenu::ClampMenuToScreen(engine::Vector3 screenPoint) {
  if (menuTransform) menuTransform->SetPosition(menu_rules::ClampToScreen(screenPoint));
}

// Leaves worldPoint alone: the given point serves this one placement only.
void InteractionMenu::PlaceAtWorldPoint(engine::Vector3 point) {
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) {
    Log::Error("{}: there is no main camera to place the menu by", ToString());
    return;
  }
  ClampMenuToScreen(camera->WorldToScreenPoint(point));
}

// Dereferences the hotspot, so callers check for one first. With ShowOnly, a button that is
// already visible stays visible even if its verb does not show for this hotspot.
void InteractionMenu::ShowVerbButtons(VerbButtons buttons) {
  for (const auto& [button, slot] :
       {std::pair{verb2Button, hotspot->verb2}, {verb1Button, hotspot->verb1}, {verb3Button, hotspot->verb3}}) {
    const bool shows = menu_rules::ShowsVerb(slot);
    if (shows || buttons == VerbButtons::ShowAndHide) SetActive(button, shows);
  }
}

void InteractionMenu::Build() {
  // The open check comes first, so a repeated call on an open menu is silent instead of logging a
  // missing hotspot.
  if (isOpen || !HasHotspot("Build")) return;
  FillAndShow();
}

void InteractionMenu::FillAndShow() {
  SetActive(layoutOne, false);
  SetActive(layoutTwo, false);
  SetActive(layoutThree, false);
  if (itemEntry) {
    // With this threshold, pixels of the entry's sprite with an alpha below one half let the
    // pointer through, so the clickable area follows the drawn shape.
    itemEntry->raycastTarget = true;
    itemEntry->alphaHitTestMinimumThreshold = 0.5f;
  }
  itemButtonCount = 0;
  ShowVerbButtons(VerbButtons::ShowAndHide);
  for (const Ref<MenuItemButton>& button : itemButtons) SetActive(button, false);
  SetActive(itemEntry, menu_rules::ShowsItemEntry(*hotspot));

  std::vector<std::string> shown;
  // Pair 1 decides for the whole item part. Without its required item the entry is hidden again,
  // whatever the rule above said, no list is built and itemButtonCount stays 0.
  if (!hotspot->itemPairs[0].requiredItem) {
    SetActive(itemEntry, false);
  } else {
    SetActive(tripleMarker, false);
    SetActive(pairMarker, false);
    for (const auto& part : tripleMarkerParts)
      if (part) part->SetEnabled(false);
    for (const auto& part : pairMarkerParts)
      if (part) part->SetEnabled(false);
    // Old items are cleared before the fill because the new list may be shorter. After a menu with
    // three items, one with a single item would otherwise leave two stale items in positions 1 and
    // 2, where ItemAt and the combine hints would find them.
    for (std::size_t position = 0; position < 4 && position < itemButtons.size(); ++position) {
      if (itemButtons[position]) itemButtons[position]->item = nullptr;
    }
    for (std::size_t position = 0; position < 3 && position < itemButtonsThree.size(); ++position) {
      if (itemButtonsThree[position]) itemButtonsThree[position]->item = nullptr;
    }
    const menu_rules::ItemList list = menu_rules::BuildItemList(*hotspot);
    for (std::size_t entry = 0; entry < list.items.size(); ++entry) {
      const Ref<InventoryItem>& item = list.items[entry];
      bool placed = false;
      // An entry goes to the same position in both lists, since the panel is chosen only later,
      // from the final count. That also lets the hint code read itemButtons while the three-item
      // layout is showing. One button in either list is enough to count as placed.
      for (auto* buttons : {&itemButtons, &itemButtonsThree}) {
        if (entry >= buttons->size() || !(*buttons)[entry]) continue;
        (*buttons)[entry]->item = item;
        if ((*buttons)[entry]->image) (*buttons)[entry]->image->sprite = item->Icon;
        placed = true;
      }
      if (!placed) Log::Warning("{} has no item button for {}", ToString(), item->ItemName);
      shown.push_back(item->ItemName);
      // Counts list entries, including one that found no button.
      ++itemButtonCount;
    }
    // Overrides the earlier decision of ShowsItemEntry, so it has to run after it.
    if (list.fromPairOne) SetActive(itemEntry, true);
    if (list.byCombination) {
      if (!itemButtons.empty()) SetActive(itemButtons[0], true);
      selectedIndex = 0;
    }
  }

  if (canvasGroup) {
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
  }
  isOpen = true;
  // Brings pending layout up to date before the button's position is read below; otherwise the
  // markers could be put at an outdated place.
  engine::ui::Canvas::ForceUpdateCanvases();
  // A negative index would turn into a huge unsigned value and fail the bounds check, leaving the
  // markers unmoved.
  const auto selected = static_cast<std::size_t>(selectedIndex);
  if (selected < itemButtons.size() && itemButtons[selected]) {
    const engine::Vector3 at =
        itemButtons[selected]->GetComponent<engine::ui::RectTransform>()
            ? itemButtons[selected]->GetComponent<engine::ui::RectTransform>()->position()
            : engine::Vector3();
    if (tripleMarker) tripleMarker->SetPosition(at);
    if (pairMarker) pairMarker->SetPosition(at);
  }
  std::vector<std::string_view> verbs;
  for (const auto& [button, label] :
       {std::pair{verb1Button, "verb 1"}, {verb2Button, "verb 2"}, {verb3Button, "verb 3"}}) {
    // Reads the button's own flag, so the log tells what was switched on even if a parent is
    // inactive.
    if (button && button->activeSelf()) verbs.push_back(label);
  }
  Log::Info("Menu for {}: {}", hotspot->name(),
            fmt::format("[{}], items [{}]", fmt::join(verbs, ", "), fmt::join(shown, ", ")));
}

void InteractionMenu::ShowEntries() {
  // As isOpen is set here too, a Build that follows does nothing until Close has run.
  if (isOpen || !HasHotspot("ShowEntries")) return;
  isOpen = true;
  ShowEntryButtons();
}

void InteractionMenu::ShowEntryButtons() {
  ShowVerbButtons(VerbButtons::ShowOnly);
  for (const Ref<MenuItemButton>& button : itemButtons) SetActive(button, false);
  SetActive(itemEntry, menu_rules::ShowsItemEntry(*hotspot));
}

// Has no check for isOpen, so it can also put a menu that was never opened into its closed state.
// The menu's object stays active: zero alpha hides it, and turning off blocksRaycasts keeps the
// invisible menu from catching clicks.
void InteractionMenu::Close() {
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
  }
  MenuOpenFlag::open = false;
  SetActive(itemPanel, false);
  SetActive(itemPanelThree, false);
  HideCombineHints();
  isOpen = false;
}

void InteractionMenu::Choose(Ref<InteractionStep> slot) {
  if (!HasHotspot("Choosing")) return;
  // Close first: the chain it starts may open another menu at once.
  const Ref<Hotspot> target = hotspot;
  target->RunHotspotSlot(slot);
  Close();
}

void InteractionMenu::ChooseVerb1() {
  // The check is needed here as well, because the verb is read from the hotspot before Choose
  // makes its own check.
  if (HasHotspot("ChooseVerb1")) Choose(hotspot->verb1);
}
void InteractionMenu::ChooseVerb2() {
  if (HasHotspot("ChooseVerb2")) Choose(hotspot->verb2);
}
void InteractionMenu::ChooseVerb3() {
  if (HasHotspot("ChooseVerb3")) Choose(hotspot->verb3);
}

void InteractionMenu::ShowItemPanel() {
  (void)OpenItemPanel(engine::LogLevel::Info);
}

// Fails before any panel is touched, so a false result leaves the display as it was. The level
// affects only the first count message.
bool InteractionMenu::OpenItemPanel(engine::LogLevel firstCountLevel) {
  if (!HasHotspot("ShowItemPanel")) return false;
  const Ref<engine::GameObject> firstObject = hotspot->itemPairs[0].requiredItem;
  const Ref<InventoryItem> first = firstObject ? firstObject->GetComponent<InventoryItem>() : nullptr;
  if (!first) {
    Log::Warning("{}: the item panel needs pair 1 to require an inventory item", ToString());
    return false;
  }
  if (firstCountLevel == engine::LogLevel::Error) {
    Log::Error("{}", itemButtonCount);
  } else {
    Log::Info("{}", itemButtonCount);
  }
  // Three items have a panel of their own; other counts share itemPanel. A count of 2 shows
  // itemPanel with layoutTwo, while a count of 0 shows itemPanel with no layout switched on.
  if (itemButtonCount == 3) {
    SetActive(itemPanelThree, true);
  } else {
    SetActive(itemPanel, true);
    Log::Info("{}", itemButtonCount);
  }
  Log::Info("{}", itemButtonCount);
  if (itemButtonCount == 1) SetActive(layoutOne, true);
  if (itemButtonCount == 2) SetActive(layoutTwo, true);
  if (itemButtonCount == 3) SetActive(layoutThree, true);
  // The marker appears only for a combination that is already held, and a filled PartC decides
  // between the triple and the pair marker.
  if (first->IsCombination && InventoryManager::IsHeld(firstObject)) {
    if (first->PartC) {
      ShowMarker(tripleMarker, tripleMarkerParts, {first->PartA, first->PartB, first->PartC});
    } else {
      ShowMarker(pairMarker, pairMarkerParts, {first->PartA, first->PartB});
    }
  }
  return true;
}

// Pairs images with item parts by position and stops at the shorter list. itemParts must not be
// empty, because its first element is read for the log; the callers pass two or three.
void InteractionMenu::ShowMarker(Ref<engine::ui::RectTransform> marker,
                                 const std::vector<Ref<engine::ui::Image>>& parts,
                                 const std::vector<Ref<engine::GameObject>>& itemParts) {
  if (!marker) return;
  marker->gameObject().SetActive(true);
  const auto selected = static_cast<std::size_t>(selectedIndex);
  if (selected < itemButtons.size() && itemButtons[selected]) {
    if (const auto at = itemButtons[selected]->GetComponent<engine::ui::RectTransform>())
      marker->SetPosition(at->position());
  }
  for (std::size_t part = 0; part < parts.size() && part < itemParts.size(); ++part) {
    if (!parts[part]) continue;
    parts[part]->SetEnabled(true);
    const Ref<InventoryItem> item =
        itemParts[part] ? itemParts[part]->GetComponent<InventoryItem>() : nullptr;
    // A part without an inventory item keeps its image enabled with the sprite it had.
    if (!item) continue;
    parts[part]->sprite = menu_rules::InventoryHasItemId(item->instanceId()) ? item->Icon : item->MissingIcon;
  }
  const Ref<InventoryItem> partA = itemParts[0] ? itemParts[0]->GetComponent<InventoryItem>() : nullptr;
  Log::Info("Combination part {} has id {}", itemParts[0] ? itemParts[0]->name() : "none",
            partA ? partA->instanceId() : 0);
}

void InteractionMenu::UseItemFromButton(Ref<InventoryItem> item) {
  if (!HasHotspot("UseItemFromButton")) return;
  Log::Info("12");
  hotspot->UseItem(item);
  Close();
}

void InteractionMenu::UseItemOfButton(Ref<MenuItemButton> button) {
  // Stops an empty button here, since UseItemFromButton hands its item to the hotspot unchecked.
  if (!button || !button->item) {
    Log::Warning("{}: the item button stands for no item", ToString());
    return;
  }
  UseItemFromButton(button->item);
}

// Compares items rather than buttons, so a button from either list works. If nothing matches in
// the two- or three-item layout, the previous lighting stays.
void InteractionMenu::HighlightItemButton(Ref<MenuItemButton> button) {
  if (!button) return;
  const Ref<InventoryItem> item = button->item;
  if (IsActive(layoutOne)) SetLayout(layoutOne, 1, 0);
  if (IsActive(layoutTwo)) {
    if (ItemAt(0) == item)
      SetLayout(layoutTwo, 2, 0);
    else if (ItemAt(1) == item)
      SetLayout(layoutTwo, 2, 1);
  }
  if (IsActive(layoutThree)) {
    for (std::size_t position = 0; position < 3 && position < itemButtonsThree.size(); ++position) {
      if (itemButtonsThree[position] && itemButtonsThree[position]->item == item) {
        Log::Info("Item button {} is highlighted", position + 1);
        SetLayout(layoutThree, 3, position);
        break;
      }
    }
  }
  ShowCombineHints(button);
}

// Only switches hints on. They go off through HideCombineHints, which ResetItemHighlights and
// Close call, so hints from successive buttons add up until then.
void InteractionMenu::ShowCombineHints(Ref<MenuItemButton> button) {
  if (IsActive(layoutOne) || !button) return;
  const Ref<InventoryItem> items[] = {ItemAt(0), ItemAt(1), ItemAt(2)};
  const auto objectOf = [](Ref<InventoryItem> item) { return item ? Ref(&item->gameObject()) : nullptr; };
  // Both items must exist: an item without a partner would otherwise match an empty position, as
  // both sides would be null.
  const auto partnerA = [&](std::size_t i, std::size_t j) {
    return items[i] && items[j] && items[i]->CombinePartnerA == objectOf(items[j]);
  };
  const auto partnerB = [&](std::size_t i, std::size_t j) {
    return items[i] && items[j] && items[i]->CombinePartnerB == objectOf(items[j]);
  };
  if (IsActive(layoutTwo) && partnerA(0, 1)) SetActive(hintTwoLayout, true);
  if (IsActive(layoutThree)) {
    const Ref<InventoryItem> hovered = button->item;
    // Only the first item's links count here, in either order: partner A second and partner B
    // third, or the reverse. The pair hints below read the second item's partner A and also need
    // the button's item to belong to that pair.
    if ((partnerA(0, 1) && partnerB(0, 2)) || (partnerA(0, 2) && partnerB(0, 1)))
      SetActive(hintAllThree, true);
    if (partnerA(1, 0) && (hovered == items[1] || hovered == items[0])) SetActive(hintFirstSecond, true);
    if (partnerA(1, 2) && (hovered == items[1] || hovered == items[2])) SetActive(hintSecondThird, true);
  }
}

void InteractionMenu::ResetItemHighlights() {
  if (IsActive(layoutOne)) SetLayout(layoutOne, 1, std::nullopt);
  if (IsActive(layoutTwo)) SetLayout(layoutTwo, 2, std::nullopt);
  if (IsActive(layoutThree)) SetLayout(layoutThree, 3, std::nullopt);
  HideCombineHints();
}

void InteractionMenu::HideCombineHints() {
  SetActive(hintTwoLayout, false);
  SetActive(hintFirstSecond, false);
  SetActive(hintSecondThird, false);
  SetActive(hintAllThree, false);
}
