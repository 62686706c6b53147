#pragma once

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "interaction/inventory_item.h"

/// One place of the inventory panel. Its object carries a `Button`.
class InventorySlot : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Empties the label, makes the picture transparent and the button unusable; the item stays.
  void Clear();
  /// Shows `Item`.
  void Fill();
  /// Offers the slot's item to an item choice that waits for one.
  void Choose();

  engine::Ref<engine::ui::StyledText> Label;
  /// None while the slot is free; a slot freed by the panel keeps its old item.
  engine::Ref<InventoryItem> Item;
  engine::Ref<engine::ui::Image> Picture;
};
