/*
 * Advances an overlay's wait, show and remove cycle by one frame, working through references on
 * fields that belong to the caller.
 */
#include "frontend/marker_overlay_watcher.h"

#include "frontend/config.h"

void StepOverlayWatcher(OverlayWatcherFields fields) {
  if (!fields.armed || fields.state == 2) return;
  // The counter is compared before it grows, so with 30 frames the check falls on the call that
  // finds 29.
  const bool due = fields.frameCounter++ == config::kOverlayCheckFrames - 1;
  if (!due) return;
  fields.frameCounter = 0;
  const bool markerExists = static_cast<bool>(engine::GameObject::Find(config::kOverlayMarkerName));
  if (fields.state == 0 && markerExists) {
    const auto parent = engine::GameObject::Find(config::kOverlayParentName);
    if (!parent) return;
    fields.instance = engine::Instantiate(fields.prefab, engine::Ref(&parent->transform()));
    fields.state = 1;
  } else if (fields.state == 1 && !markerExists) {
    engine::Destroy(fields.instance);
    fields.state = 2;
  }
}
