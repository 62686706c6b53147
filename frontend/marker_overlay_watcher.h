#pragma once

#include <cstdint>

#include "engine/engine.h"

/// The fields of a marker overlay watcher, which each owner keeps in its own order.
struct OverlayWatcherFields {
  engine::Ref<engine::GameObject>& prefab;
  bool& armed;
  std::int32_t& frameCounter;
  engine::Ref<engine::GameObject>& instance;
  /// 0 waiting for the marker, 1 overlay shown, 2 overlay removed (final until the owner resets it).
  std::int32_t& state;
};

/// One frame of the watcher: while armed, every 30th frame it looks for the marker, shows the overlay
/// under its parent once the marker is there, and removes it once the marker is gone. Without the parent
/// it waits for the next check. Once the overlay is removed it no longer counts.
void StepOverlayWatcher(OverlayWatcherFields fields);
