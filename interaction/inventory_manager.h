#pragma once

#include <vector>

#include "engine/engine.h"
#include "interaction/inventory_item.h"

class Hotspot;

/// The items that the player carries, and the persistent component that takes in new ones. Every
/// change made here raises `OnInventoryChanged`, with a list from which destroyed items are gone.
class InventoryManager : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Appends the item unless it is carried already, and drops the item that it replaces.
  static void Add(engine::Ref<engine::GameObject> itemObject);
  /// Announces a change even if the item was not carried.
  static void Remove(engine::Ref<InventoryItem> item);
  /// One by one, each with its announcement.
  static void RemoveAll();
  /// Nothing to do: the lists exist for the whole run.
  static void EnsureLists() {}

  /// A combination also counts as held when any one of its parts is.
  [[nodiscard]] static bool IsHeld(engine::Ref<engine::GameObject> itemObject);
  /// Whether the item is a combination and one of its parts is held.
  [[nodiscard]] static bool AnyPartHeld(const InventoryItem& item);
  /// Whether the component's own object is held, combination or not.
  [[nodiscard]] static bool Contains(engine::Ref<engine::Component> component);

  /// Tells the listeners of a newly loaded scene what is carried.
  void AnnounceInventory();

  /// In the order they were added. One destroyed since the last announcement reads as none.
  static inline auto& Items = engine::RunStatic<std::vector<engine::Ref<InventoryItem>>>();
  /// The hotspots of the items; this list decides what is held.
  static inline auto& Held = engine::RunStatic<std::vector<engine::Ref<Hotspot>>>();
  /// The first manager that started.
  static inline auto& Instance = engine::RunStatic<engine::Ref<InventoryManager>>();

  /// For looking at the inventory from the component.
  const std::vector<engine::Ref<InventoryItem>>& ItemsView = Items;
  std::vector<engine::Ref<engine::GameObject>> StartItems;

 private:
  void Start() override;

  void HandleSceneLoaded(const engine::Scene&) { AnnounceInventory(); }
};
