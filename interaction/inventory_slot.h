#pragma once

#include "engine/engine.h"
#include "interaction/inventory_item.h"

/// One place of the inventory panel.
class InventorySlot : public engine::Behaviour {
 public:
  /// None while the slot is free.
  engine::Ref<InventoryItem> Item;
};
