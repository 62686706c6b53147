/*
 * Builds one save game in memory as a fixed sample, with the edge cases spread over its fields.
 */
#pragma once

#include "core/persistence/save_records.h"

template <class T>
engine::SharedList<T> ListOf(std::initializer_list<T> items) {
  return std::make_shared<std::vector<T>>(items);
}

/// Has every record type of a save game, and lists that are absent, empty and shared.
inline SaveGameData SampleSave() {
  // The hotspot "Tür" and the cellar itself both point to this one vector, so the sample can show
  // whether sharing survives a copy. 2147483647 is the largest 32-bit signed integer.
  const auto branches = ListOf<ObjectStateRecord>({{-7, 4}, {2147483647, 0}});
  const SceneStateRecord cellar{
      .sceneName = "Cellar",
      .fresh = false,
      .hotspotRecords = ListOf<HotspotStateRecord>({{"Tür", true, false, true, branches}, {"", false, true}}),
      .objectActiveRecords = ListOf<ObjectActiveRecord>({{"Lamp", true}}),
      .branchStates = branches,
      .playerPosition = Vector3Data{4, 5, 6}};
  // The second scene is left at its defaults, while `storyFlagsB` is a list that exists but has no
  // entries.
  return {.playerPosition = Vector3Data{1, -2.5f, 3},
          .sceneName = "Cellar",
          .chapterIndex = 2,
          .playTime = 61.25f,
          .sceneStates = ListOf<SceneStateRecord>({cellar, {}}),
          .inventory = ListOf({InventoryRecord::FromName(std::string(200, 'k')), {}}),
          .storyFlagsA = ListOf<StoryFlagEntry>({{"метGardener", true}}),
          .storyFlagsB = ListOf<StoryFlagEntry>({}),
          .namedInts = ListOf<NamedIntEntry>({{"coins", -3}})};
}
