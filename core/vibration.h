#pragma once

#include <cstdint>

#include "core/config.h"
#include "engine/engine.h"

/// The controller's rumble where the platform has one; on phones and tablets both calls do nothing.
class VibrationPlatform {
 public:
  /// Both motors at one level, clamped to 0..1.
  static void SetIntensity(float intensity);
  static void SetMotors(float motorA, float motorAParameter, float motorB, float motorBParameter);
};

/// Vibrates the handheld device once, when scene wiring calls `Vibrate`, unless the player switched
/// vibration off, the game is paused or the component is muted.
class VibrationTrigger : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Vibrate();
  void Mute() { muted = true; }
  void Unmute() { muted = false; }
  void LogTest();

  bool muted = false;
};

/// The same, with a log line of its own.
class VibrationTriggerAlt : public VibrationTrigger {
 public:
  static void Describe(engine::TypeInfo& type);

  void LogTest();
};

/// One controller rumble: for `duration` seconds of game time it sends one intensity, or two motor levels
/// that ramp in from 0 (or out to 0), then stops the motors and destroys its object.
class ControllerVibration : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Stops the motors.
  void Stop();
  [[nodiscard]] float CurrentA() const { return currentA; }
  void SetCurrentA(float value) { currentA = value; }
  [[nodiscard]] float CurrentB() const { return currentB; }
  void SetCurrentB(float value) { currentB = value; }

  float duration = 0;
  /// Clamped to 0..1 at start.
  float intensity = 0;
  bool twoMotors = false;
  float motorALevel = 0;
  float motorAParameter = config::kMotorAParameter;
  float motorBLevel = 0;
  float motorBParameter = config::kMotorBParameter;
  /// An index into `engine::tween::Ease`: 0 linear, 1 quadratic out, 2 cubic in and out, 3 one flash,
  /// 4 quadratic in and out. Another value ramps linearly.
  std::int32_t ease = 1;
  /// From the levels down to 0 instead of from 0 up to them.
  bool rampOut = false;
  bool disabled = false;

  // Working state.
  float startTime = 0;
  float currentA = 0;
  float currentB = 0;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Stopped and destroying itself, so its end sends nothing more.
  bool finished_ = false;
  bool started_ = false;
};
