#pragma once

#include <cstdint>

#include "engine/engine.h"

/// A diagnostic of the console's rankings for scene events and input scripts: it asks the console services
/// for a score submission or a range of ranks and logs what comes back, on the main thread.
class RankingsProbe : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void SubmitScore(std::int32_t boardId, std::int32_t score);
  void ReadRange(std::int32_t boardId, std::int32_t startRank, std::int32_t count);
  /// Gives back the cursor and the mouse from touches, which the console services' start takes away.
  void RestoreInput();
};
