#pragma once

#include <memory>

#include "core/persistence/save_records.h"

/// Looks after the states of the save slots.
class SaveStateManager {
 public:
  // Both change the story's names in place, so also in every list that the state shares, and return the
  // state they were given, which may be null.

  static std::shared_ptr<SaveGameData> EncodeState(std::shared_ptr<SaveGameData> state);
  /// Leaves a state alone unless one of its names has the marker of encoded text.
  static std::shared_ptr<SaveGameData> DecodeState(std::shared_ptr<SaveGameData> state);
};
