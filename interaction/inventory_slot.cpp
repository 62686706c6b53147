/*
 * Shows one inventory item as a label, a picture and a button. The owner sets `Item` and then
 * calls `Fill`; `Clear` blanks the display without touching that reference.
 */
#include "interaction/inventory_slot.h"

#include "core/events.h"

namespace {

const engine::Register<InventorySlot> registerInventorySlot{"One place of the inventory panel."};

void SetInteractable(const InventorySlot& slot, bool interactable) {
  if (const auto button = slot.GetComponent<engine::ui::Button>()) button->interactable = interactable;
}

}  // namespace

void InventorySlot::Describe(engine::TypeInfo& type) {
  type.Field("Label", &InventorySlot::Label);
  type.Field("Item", &InventorySlot::Item);
  type.Field("Picture", &InventorySlot::Picture);
  type.Operation("Clear", &InventorySlot::Clear);
  type.Operation("Fill", &InventorySlot::Fill);
  type.Operation("Choose", &InventorySlot::Choose);
}

void InventorySlot::Clear() {
  if (Label) Label->text.clear();
  // Only the alpha changes; the old sprite stays until a later `Fill` replaces it.
  if (Picture) Picture->color.a = 0;
  SetInteractable(*this, false);
}

void InventorySlot::Fill() {
  SetInteractable(*this, true);
  if (Picture) Picture->color.a = 1;
  if (!Item) return;
  if (Label) Label->text = Item->ItemName;
  if (Picture) Picture->sprite = Item->Icon;
}

void InventorySlot::Choose() {
  engine::Log::Info("Chose the slot of {}", Item ? Item->ItemName : "nothing");
  // Listeners get the slot, not the item, so they must allow for an empty `Item`.
  EventBus<OnSpareItem>::Raise(this);
}
