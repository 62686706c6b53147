#pragma once

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "interaction/inventory_item.h"

class InteractionMenuAlt;

/// An item button of an interaction menu or of the gamepad's item panel: the item it stands for, the
/// image that shows it and its neighbours, which the gamepad steps between.
class MenuItemButton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Uses the item on the menu's hotspot; without a menu or an item, nothing.
  void Use();
  /// Shows the item's selected picture and tells the menu.
  void Select();
  /// Shows the item's own picture and tells the menu.
  void Deselect();

  engine::Ref<InventoryItem> item;
  engine::Ref<MenuItemButton> rightNeighbour;
  engine::Ref<MenuItemButton> leftNeighbour;
  engine::Ref<engine::ui::Image> image;
  /// May be none: then only the picture changes.
  engine::Ref<InteractionMenuAlt> menu;

 private:
  /// The picture, or none without an item.
  void ShowPicture(bool selected);
};

/// On a clickable child of an item button: a click uses the button's item.
class MenuItemButtonRelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Forward();

  engine::Ref<MenuItemButton> target;
};
