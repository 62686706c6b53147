#pragma once

#include <exception>

#include "engine/objects/object.h"

namespace engine {

/// Logs an error that game code let escape. Any thread may report.
void ReportUnhandled(const Object* context, const std::exception& error);

/// Counts a piece of game data that was refused and left out, which the caller logs.
void NoteRefusedData();

/// What went wrong in this run and was contained: errors that a guard caught, and data refused.
struct FaultCounts {
  int contained = 0;
  int refused = 0;
};
[[nodiscard]] FaultCounts CountedFaults();

/// Runs game code on the engine's behalf. An error ends that code only: it is logged with the name
/// of `context` (which may be none) and the frame goes on.
template <class Function>
void Guard(const Object* context, Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    ReportUnhandled(context, error);
  }
}

}  // namespace engine
