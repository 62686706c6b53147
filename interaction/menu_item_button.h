#pragma once

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "interaction/inventory_item.h"

/// An item button of an interaction menu: the item it stands for and the image that shows it.
class MenuItemButton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<InventoryItem> item;
  engine::Ref<engine::ui::Image> image;
};
