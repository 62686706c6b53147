/*
 * Stores a new screen size after refusing an empty one.
 */
#include "engine/rendering/screen.h"

#include "engine/runtime/log.h"

namespace engine {

void Screen::SetResolution(Resolution size) {
  if (size.IsEmpty()) {
    Log::Warning("The screen cannot be set to {} x {}", size.width, size.height);
    return;
  }
  // Compared before the assignment, so setting the same size again logs nothing.
  if (size != resolution()) Log::Info("The screen is now {} x {}", size.width, size.height);
  resolution_ = size;
}

}  // namespace engine
