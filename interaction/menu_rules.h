#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"

class Hotspot;
class InteractionStep;
class InventoryItem;

/// Set while an interaction menu is open; the pointer then takes no press as a world click.
class MenuOpenFlag {
 public:
  static void Set();
  static void Clear();

  static inline bool& open = engine::RunStatic(false);
};

/// What the three interaction menus share: which entries a hotspot offers, where the menu goes on
/// the screen, and what choosing does.
namespace menu_rules {

/// A verb button shows when its slot resolves through conditional branches to a step.
[[nodiscard]] bool ShowsVerb(engine::Ref<InteractionStep> slot);
/// The item entry shows when some pair's item is held and its action resolves; the first such pair
/// decides.
[[nodiscard]] bool ShowsItemEntry(const Hotspot& hotspot);
/// Whether an entry of the inventory's item list has this instance id.
[[nodiscard]] bool InventoryHasItemId(std::int32_t instanceId);

struct ItemList {
  /// At most three, in pair order.
  std::vector<engine::Ref<InventoryItem>> items;
  bool fromPairOne = false;
  /// Pair 1 gave its entry because parts of its combination item are held.
  bool byCombination = false;
};
/// Empty unless pair 1 requires an item.
[[nodiscard]] ItemList BuildItemList(const Hotspot& hotspot);

/// x within 5 % to 95 % of the screen's width, y within 10 % to 88 % of its height, bounds included.
[[nodiscard]] engine::Vector3 ClampToScreen(engine::Vector3 screenPoint);
/// The pointer for an inventory item, else the point as the main camera sees it; none without a camera.
[[nodiscard]] std::optional<engine::Vector3> MenuScreenPoint(const Hotspot& hotspot,
                                                             engine::Vector3 worldPoint);

}  // namespace menu_rules
