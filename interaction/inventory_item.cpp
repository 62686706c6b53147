/*
 * Registers the component for carried items and lists its icons, name, combination parts and
 * partners for the type description.
 */
#include "interaction/inventory_item.h"

namespace {
const engine::Register<InventoryItem> registerInventoryItem{
    "What makes a hotspot's object something that the player can carry."};
}

// The quoted names are independent of the member names, so renaming a member in C++ does not
// change the name it is described under.
void InventoryItem::Describe(engine::TypeInfo& type) {
  type.Field("Icon", &InventoryItem::Icon);
  type.Field("MissingIcon", &InventoryItem::MissingIcon);
  type.Field("SelectedIcon", &InventoryItem::SelectedIcon);
  type.Field("ItemName", &InventoryItem::ItemName);
  type.Field("ReplacedItem", &InventoryItem::ReplacedItem);
  type.Field("IsCombination", &InventoryItem::IsCombination);
  type.Field("PartA", &InventoryItem::PartA);
  type.Field("PartB", &InventoryItem::PartB);
  type.Field("PartC", &InventoryItem::PartC);
  type.Field("CombinePartnerA", &InventoryItem::CombinePartnerA);
  type.Field("CombinePartnerB", &InventoryItem::CombinePartnerB);
}
