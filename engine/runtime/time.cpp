/*
 * Sets the shared clock's scale, held between 0 and the configured maximum.
 */
#include "engine/runtime/time.h"

#include "engine/config.h"
#include "engine/maths/maths.h"

namespace engine {

void Time::SetTimeScale(float scale) {
  detail::clock.scale = Clamp(scale, 0, config::kMaxTimeScale);
}

}  // namespace engine
