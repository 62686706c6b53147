#pragma once

#include <cstdint>

#include "engine/runtime/run_static.h"

namespace engine {

namespace detail {

/// Totals are doubles so that waits stay exact however long the game runs.
struct Clock {
  double scaled = 0;
  double unscaled = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  /// Scaled time when the active scene was last loaded.
  double levelLoaded = 0;
};
inline Clock& clock = RunStatic<Clock>();

}  // namespace detail

/// Seconds since the run began. Scaled time follows the time scale; unscaled time is real time,
/// which in a headless run is the sum of the frame times.
class Time {
 public:
  static float time() { return static_cast<float>(detail::clock.scaled); }
  /// In `FixedUpdate` and trigger messages, the length of the fixed step.
  static float deltaTime() { return detail::clock.delta; }
  /// Scaled seconds since the active scene was loaded.
  static float timeSinceLevelLoad() {
    return static_cast<float>(detail::clock.scaled - detail::clock.levelLoaded);
  }
  static float unscaledTime() { return static_cast<float>(detail::clock.unscaled); }
  static float unscaledDeltaTime() { return detail::clock.unscaledDelta; }
  static float realtimeSinceStartup() { return unscaledTime(); }
  /// The number of the current frame; the first is 1.
  static std::int64_t frameCount() { return detail::clock.frame; }

  static float timeScale() { return detail::clock.scale; }
  /// Clamped to 0 or more; takes effect from the next frame.
  static void SetTimeScale(float scale);
};

}  // namespace engine
