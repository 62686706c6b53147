/*
 * Records the vibration that the game asks for instead of producing any. The platform is tested on
 * each call, and on one that lacks the feature the call leaves the levels, the frame and the count
 * as they were.
 */
#include "engine/input/rumble.h"

#include "engine/maths/maths.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

bool IsHandheld() {
  return Application::platform == Platform::Ios || Application::platform == Platform::Android;
}

bool HasControllerRumble() {
  return Application::platform == Platform::Windows || Application::platform == Platform::MacOs;
}

}  // namespace

void Handheld::Vibrate() {
  if (IsHandheld()) ++vibrations;
}

ControllerRumble::State& ControllerRumble::state() {
  static auto& kept = RunStatic<State>();
  return kept;
}

void ControllerRumble::SetIntensity(float intensity) {
  if (!HasControllerRumble()) return;
  const float level = Clamp01(intensity);
  State& now = state();
  // In the order of `Levels`: both motors get the clamped level and both parameters go back to 0.
  now.levels = {level, level, 0, level, 0};
  now.lastFrame = Time::frameCount();
  ++now.calls;
}

void ControllerRumble::SetMotors(float motorA, float motorAParameter, float motorB, float motorBParameter) {
  if (!HasControllerRumble()) return;
  State& now = state();
  // The intensity last set is carried over, and the parameters are kept as given, without a clamp.
  now.levels = {now.levels.intensity, Clamp01(motorA), motorAParameter, Clamp01(motorB), motorBParameter};
  now.lastFrame = Time::frameCount();
  ++now.calls;
}

}  // namespace engine
