#pragma once

#include <cstdint>

#include "engine/runtime/run_static.h"

namespace engine {

/// The device's own vibration. Only phones and tablets have one; elsewhere a call does nothing.
class Handheld {
 public:
  static void Vibrate();

  /// How often the device has vibrated in this run.
  static inline std::int32_t& vibrations = RunStatic<std::int32_t>(0);
};

/// The rumble of the game controller, on the desktop platforms; elsewhere a call does nothing. Nothing
/// shakes: what was asked for last is kept, with the frame it was asked in.
class ControllerRumble {
 public:
  struct Levels {
    /// The single-motor intensity, from 0 to 1.
    float intensity = 0;
    /// The two motors' levels, each with the second value sent along with it.
    float motorA = 0;
    float motorAParameter = 0;
    float motorB = 0;
    float motorBParameter = 0;

    friend bool operator==(const Levels&, const Levels&) = default;
  };

  /// Both motors follow the intensity.
  static void SetIntensity(float intensity);
  static void SetMotors(float motorA, float motorAParameter, float motorB, float motorBParameter);

  [[nodiscard]] static const Levels& levels() { return state().levels; }
  /// The frame of the last call, or -1.
  [[nodiscard]] static std::int64_t lastFrame() { return state().lastFrame; }
  /// Calls made in this run.
  [[nodiscard]] static std::int32_t calls() { return state().calls; }

 private:
  struct State {
    Levels levels;
    std::int64_t lastFrame = -1;
    std::int32_t calls = 0;
  };
  static State& state();
};

}  // namespace engine
