#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/persistence/save_records.h"
#include "engine/engine.h"

class InventoryItem;

/// What the savers read and change of the types that the layers above core own. Each of those layers
/// fills in its part as the program starts (interaction/saved_objects.cpp, control/saved_player.cpp,
/// frontend/audio/audio_volume_settings.cpp). A part left empty reads as nothing there.
struct SaverHooks {
  using HotspotVisitor = std::function<void(HotspotStateRecord)>;

  // The save-game writer's view of the hotspots under a root, inactive ones included, in hierarchy
  // order: flag A is the hotspot's active flag, and its branch switches come with it.
  std::function<void(const engine::GameObject& root, const HotspotVisitor&)> collectHotspotsUnder;
  /// For each record in order: shows or hides every hotspot of its name under the root and sets its
  /// branch switches.
  std::function<void(const engine::GameObject& root, const std::vector<HotspotStateRecord>&)> applyHotspotsUnder;

  // The scene state manager's view, over every loaded object (never an asset or a prefab): flag A is
  // whether the object is active in the hierarchy, B the hotspot's active flag, C its visible flag.
  std::function<void(const HotspotVisitor&)> collectLoadedHotspots;
  std::function<void(const std::function<void(ObjectStateRecord)>&)> collectLoadedBranches;
  /// Each record in order, to every object that it names.
  std::function<void(const std::vector<HotspotStateRecord>&)> applyLoadedHotspots;
  std::function<void(const std::vector<ObjectStateRecord>&)> applyLoadedBranches;

  // The inventory.
  /// The objects of the carried items, in order.
  std::function<std::vector<engine::Ref<engine::GameObject>>()> carriedItems;
  /// The item name of the object's inventory item; none for an object without one.
  std::function<std::optional<std::string>(const engine::GameObject&)> itemName;
  std::function<void()> removeAllItems;
  std::function<void(engine::Ref<engine::GameObject>)> addItem;
  /// The live item list, for `OnInventoryChanged`.
  std::function<const std::vector<engine::Ref<InventoryItem>>*()> itemList;

  /// The main character's position, if the scene has one.
  std::function<std::optional<engine::Vector3>()> playerPosition;
  /// The current volumes.
  std::function<AudioSettingsRecord()> currentVolumes;

  /// Filled before the first world; not run state.
  [[nodiscard]] static SaverHooks& Get();
};
