#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/persistence/save_records.h"
#include "engine/engine.h"
#include "engine/runtime/hook.h"

class InventoryItem;

/// What the savers read and change of the types that the layers above core own. Each of those layers
/// registers its part (interaction/saved_objects.cpp, control/saved_player.cpp,
/// frontend/audio/audio_volume_settings.cpp). A hook that nobody filled reads as nothing there.
struct SaverHooks {
  using HotspotRecords = std::vector<HotspotStateRecord>;
  using BranchRecords = std::vector<ObjectStateRecord>;

  // The save-game writer's view of the hotspots under a root, inactive ones included, in hierarchy
  // order: flag A is the hotspot's active flag, and its branch switches come with it.
  static constinit inline engine::Hook<const engine::GameObject&, HotspotRecords&> collectHotspotsUnder;
  /// For each record in order: shows or hides every hotspot of its name under the root and sets its
  /// branch switches.
  static constinit inline engine::Hook<const engine::GameObject&, const HotspotRecords&> applyHotspotsUnder;

  // The scene state manager's view, over every loaded object (never an asset or a prefab): flag A is
  // whether the object is active in the hierarchy, B the hotspot's active flag, C its visible flag. Each
  // record goes to every object that it names, in record order.
  static constinit inline engine::Hook<HotspotRecords&> collectLoadedHotspots;
  static constinit inline engine::Hook<BranchRecords&> collectLoadedBranches;
  static constinit inline engine::Hook<const HotspotRecords&> applyLoadedHotspots;
  static constinit inline engine::Hook<const BranchRecords&> applyLoadedBranches;

  // The inventory.
  /// Appends the objects of the carried items, in order.
  static constinit inline engine::Hook<std::vector<engine::Ref<engine::GameObject>>&> collectCarriedItems;
  /// The item name of the object's inventory item; left as none for an object without one.
  static constinit inline engine::Hook<const engine::GameObject&, std::optional<std::string>&> readItemName;
  static constinit inline engine::Hook<> removeAllItems;
  static constinit inline engine::Hook<engine::Ref<engine::GameObject>> addItem;
  /// The live item list, for `OnInventoryChanged`.
  static constinit inline engine::Hook<const std::vector<engine::Ref<InventoryItem>>*&> readItemList;

  /// The main character's position, if the scene has one.
  static constinit inline engine::Hook<std::optional<engine::Vector3>&> readPlayerPosition;
  /// The current volumes.
  static constinit inline engine::Hook<AudioSettingsRecord&> readVolumes;

  // Helpers for the savers.
  [[nodiscard]] static std::vector<engine::Ref<engine::GameObject>> CarriedItems();
  [[nodiscard]] static std::optional<std::string> ItemName(const engine::GameObject& object);
};
