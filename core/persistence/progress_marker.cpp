/*
 * Compares the object's progress with the stored record and saves it only when it is higher or
 * nothing is stored.
 */
#include "core/persistence/progress_marker.h"

#include "core/persistence/save_state_manager.h"

namespace {

const engine::Register<ProgressMarker> registerProgressMarker{
    "Raises the stored progress to its own when its scene starts, and never lowers it."};

}  // namespace

void ProgressMarker::Describe(engine::TypeInfo& type) {
  type.Field("progress", &ProgressMarker::progress);
}

void ProgressMarker::RaiseProgress() {
  const auto stored = SaveStateManager::LoadProgressRecord();
  // Equal progress causes no write; without a record even 0 is saved.
  if (stored && stored->progress >= progress) return;
  SaveStateManager::SaveProgressRecord({.progress = progress});
}
