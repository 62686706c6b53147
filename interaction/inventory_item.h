#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/rendering/assets.h"

/// What makes a hotspot's object something that the player can carry.
class InventoryItem : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Sprite> Icon;
  /// Shown for the item as a part of a combination while the player lacks it.
  engine::Ref<engine::Sprite> MissingIcon;
  engine::Ref<engine::Sprite> SelectedIcon;
  /// Labels the item's slot, and stands for the item in save games.
  std::string ItemName;
  /// The carried item that this one supersedes, matched by the name of its object.
  engine::Ref<engine::GameObject> ReplacedItem;

  bool IsCombination = false;
  /// A combination of two leaves the third part empty.
  engine::Ref<engine::GameObject> PartA;
  engine::Ref<engine::GameObject> PartB;
  engine::Ref<engine::GameObject> PartC;
  /// The menus hint at a combination when they show partners side by side.
  engine::Ref<engine::GameObject> CombinePartnerA;
  engine::Ref<engine::GameObject> CombinePartnerB;
};
