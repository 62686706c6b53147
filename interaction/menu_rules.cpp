/*
 * Decides which verb and item entries a hotspot offers and where its menu goes on the screen. An
 * item entry needs both something the player has and an action that still resolves to a step.
 * Having is tested in two ways: by game object through the inventory manager, or by instance id in
 * its item list. Apart from the open flag no state is kept here, so a list that was built does not
 * follow later inventory changes.
 */
#include "interaction/menu_rules.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "interaction/config.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_item.h"
#include "interaction/inventory_manager.h"

using engine::Log;
using engine::Ref;

// A flag, not a count: one Clear undoes any number of Sets.
void MenuOpenFlag::Set() {
  open = true;
  Log::Info("An interaction menu is open");
}

void MenuOpenFlag::Clear() {
  open = false;
  Log::Info("No interaction menu is open");
}

namespace menu_rules {
namespace {

bool Resolves(Ref<InteractionStep> step) {
  return static_cast<bool>(Hotspot::Resolve(step));
}

// No object gives no item silently; only an object that lacks the item component is logged as an
// error.
Ref<InventoryItem> ItemOf(Ref<engine::GameObject> object) {
  const Ref<InventoryItem> item = object ? object->GetComponent<InventoryItem>() : nullptr;
  if (object && !item) Log::Error("{} is required by a hotspot but is no inventory item", object->name());
  return item;
}

bool IsInInventory(const InventoryItem* item) {
  return item && InventoryHasItemId(item->instanceId());
}

bool IsHeld(Ref<engine::GameObject> object) {
  return object && InventoryManager::IsHeld(object);
}

/// Pair 1 also counts its combination item when parts of it are held.
bool PairOneGives(const Hotspot& hotspot, const InventoryItem& item, bool& byCombination) {
  // An item in the inventory settles it and leaves byCombination at its default, false.
  if (IsInInventory(&item) && hotspot.ItemAction1()) return true;
  if (!item.IsCombination) return false;
  Log::Info("{} combines parts", item.ItemName);
  if (item.PartC) {
    Log::Info("{} has three parts", item.ItemName);
    // One held part is enough. With only part B held and an action that resolves, the combined
    // item gets a button although it is not in the inventory itself.
    const bool gives =
        (IsHeld(item.PartA) || IsHeld(item.PartB) || IsHeld(item.PartC)) && hotspot.ItemAction1();
    if (gives) Log::Info("Parts of {} are held", item.ItemName);
    byCombination = gives;
    return gives;
  }
  Log::Info("{} has two parts", item.ItemName);
  const bool heldA = IsHeld(item.PartA);
  const bool heldB = IsHeld(item.PartB);
  const Ref<InteractionStep> action = hotspot.ItemAction1();
  Log::Info("Part A held: {}, part B held: {}, action: {}", heldA, heldB,
            action ? action->ToString() : "none");
  const bool gives = (heldA || heldB) && action;
  if (gives) Log::Info("Parts of {} are held", item.ItemName);
  byCombination = gives;
  return gives;
}

}  // namespace

bool ShowsVerb(Ref<InteractionStep> slot) {
  return Resolves(slot);
}

bool ShowsItemEntry(const Hotspot& hotspot) {
  for (std::size_t pair = 0; pair < hotspot.itemPairs.size(); ++pair) {
    const ItemPair& entry = hotspot.itemPairs[pair];
    if (!entry.requiredItem || !InventoryManager::IsHeld(entry.requiredItem)) continue;
    const Ref<InteractionStep> action = pair == 0 ? hotspot.ItemAction1() : Hotspot::Resolve(entry.action);
    // A held item whose action resolves to nothing does not end the search; the next pair is
    // tried.
    if (!action) continue;
    Log::Info("{} accepts {}", hotspot.name(), entry.requiredItem->name());
    return true;
  }
  return false;
}

bool InventoryHasItemId(std::int32_t instanceId) {
  return std::ranges::any_of(InventoryManager::Items, [&](const Ref<InventoryItem>& item) {
    return item && item->instanceId() == instanceId;
  });
}

ItemList BuildItemList(const Hotspot& hotspot) {
  ItemList list;
  const auto& pairs = hotspot.itemPairs;
  // Pair 1 is the gate: without its required item the list stays empty, even if later pairs would
  // qualify.
  if (!pairs[0].requiredItem) return list;
  if (const Ref<InventoryItem> first = ItemOf(pairs[0].requiredItem)) {
    if (PairOneGives(hotspot, *first, list.byCombination)) {
      list.items.push_back(first);
      list.fromPairOne = true;
    }
  }
  // A pair that fails leaves no gap. If pair 1 fails and pairs 2 and 3 pass, the list holds those
  // two at positions 0 and 1, so fromPairOne is needed to tell whose item comes first. Parts of
  // combination items are not considered for these pairs.
  for (std::size_t pair = 1; pair < pairs.size() && list.items.size() < config::kMenuItemButtons; ++pair) {
    const Ref<InventoryItem> item = pairs[pair].requiredItem ? ItemOf(pairs[pair].requiredItem) : nullptr;
    const bool gives = item && Resolves(pairs[pair].action) && IsInInventory(item.Get());
    if (pair == 1 && gives) Log::Info("Pair 2 gives an item button");
    if (pair == 1 && !gives) Log::Info("Pair 2 gives none");
    if (pair == 2 && gives) Log::Info("Pair 3 gives an item button");
    if (gives) list.items.push_back(item);
  }
  return list;
}

// On a 1920 by 1080 screen x is kept within 96 to 1824 and y within 108 to 950.4, so (50, 1000)
// becomes (96, 950.4). The depth passes through unchanged.
engine::Vector3 ClampToScreen(engine::Vector3 point) {
  const engine::Resolution screen = engine::Screen::resolution();
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  return {std::clamp(point.x, config::kMenuLeft * width, config::kMenuRight * width),
          std::clamp(point.y, config::kMenuBottom * height, config::kMenuTop * height), point.z};
}

// The result is not clamped, so a point near or beyond the edge needs ClampToScreen as well. For
// an inventory item the world point is ignored.
std::optional<engine::Vector3> MenuScreenPoint(const Hotspot& hotspot, engine::Vector3 worldPoint) {
  if (hotspot.IsInventoryItem()) return engine::Vector3(engine::Input::mousePosition(), 0);
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) {
    Log::Error("There is no main camera to place the menu of {} by", hotspot.name());
    return std::nullopt;
  }
  return camera->WorldToScreenPoint(worldPoint);
}

}  // namespace menu_rules
