/*
 * Links an item button's picture and clicks to the menu that owns it. Selecting or deselecting
 * first changes the picture and then reports the button to the menu, while a click passes on the
 * item itself, directly or through a relay on a child object.
 */
#include "interaction/menu_item_button.h"

#include "interaction/interaction_menu_alt.h"

namespace {

const engine::Register<MenuItemButton> registerMenuItemButton{
    "An item button of an interaction menu or of the gamepad item panel, with its neighbours."};
const engine::Register<MenuItemButtonRelay> registerMenuItemButtonRelay{
    "On a clickable child of an item button: a click uses the button's item."};

}  // namespace

void MenuItemButton::Describe(engine::TypeInfo& type) {
  type.Field("item", &MenuItemButton::item);
  type.Field("rightNeighbour", &MenuItemButton::rightNeighbour);
  type.Field("leftNeighbour", &MenuItemButton::leftNeighbour);
  type.Field("image", &MenuItemButton::image);
  type.Field("menu", &MenuItemButton::menu);
  type.Operation("Use", &MenuItemButton::Use);
  type.Operation("Select", &MenuItemButton::Select);
  type.Operation("Deselect", &MenuItemButton::Deselect);
}

void MenuItemButton::Use() {
  if (menu && item) menu->UseItemFromButton(item);
}

// Without an item this clears the picture, yet the menu is still told, so its handler can receive
// a button whose item is none.
void MenuItemButton::Select() {
  ShowPicture(true);
  if (menu) menu->ItemSelected(engine::Ref(this));
}

void MenuItemButton::Deselect() {
  ShowPicture(false);
  if (menu) menu->ItemDeselected(engine::Ref(this));
}

void MenuItemButton::ShowPicture(bool selected) {
  // A button without an image is valid; selecting it still reaches the menu.
  if (!image) return;
  image->sprite = item ? (selected ? item->SelectedIcon : item->Icon) : nullptr;
}

void MenuItemButtonRelay::Describe(engine::TypeInfo& type) {
  type.Field("target", &MenuItemButtonRelay::target);
  type.Operation("Forward", &MenuItemButtonRelay::Forward);
}

void MenuItemButtonRelay::Forward() {
  if (target) target->Use();
}
