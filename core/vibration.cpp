/*
 * Two trigger components pass a scene's call on to the handheld's vibration, while a timed
 * component drives the controller's motors through `VibrationPlatform`. In two-motor mode the
 * timed one works in two halves: `Start` sets tweens going that write `currentA` and `currentB`,
 * and `Update` sends whatever they hold at that moment. When the time is up, `Update` stops the
 * motors and destroys the object; `OnDestroy` sends the stop if the object goes earlier.
 */
#include "core/vibration.h"

#include "core/persistence/game_settings.h"
#include "engine/input/rumble.h"
#include "engine/tween/tween.h"

namespace {

const engine::Register<VibrationTrigger> registerVibrationTrigger{
    "Vibrates the handheld device once on `Vibrate`, unless vibration is off or the game paused."};
const engine::Register<VibrationTriggerAlt> registerVibrationTriggerAlt{
    "The same, with a log line of its own."};
const engine::Register<ControllerVibration> registerControllerVibration{
    "One controller rumble for a time, then stops the motors and destroys its object."};

using engine::tween::Ease;

// The range is checked before the cast, with `InOutQuad` taken as the last enumerator: 4 passes,
// while 5 and -1 give `Linear`. An easing added after it needs this bound moved.
Ease EaseOf(std::int32_t index) {
  if (index >= 0 && index <= static_cast<std::int32_t>(Ease::InOutQuad)) return static_cast<Ease>(index);
  return Ease::Linear;
}

}  // namespace

void VibrationPlatform::SetIntensity(float intensity) {
  engine::ControllerRumble::SetIntensity(intensity);
}

void VibrationPlatform::SetMotors(float motorA, float motorAParameter, float motorB, float motorBParameter) {
  engine::ControllerRumble::SetMotors(motorA, motorAParameter, motorB, motorBParameter);
}

void VibrationTrigger::Describe(engine::TypeInfo& type) {
  type.Field("muted", &VibrationTrigger::muted);
  type.Operation("Vibrate", &VibrationTrigger::Vibrate);
  type.Operation("Mute", &VibrationTrigger::Mute);
  type.Operation("Unmute", &VibrationTrigger::Unmute);
  type.Operation("LogTest", &VibrationTrigger::LogTest);
}

void VibrationTrigger::Vibrate() {
  // A time scale of 0 counts as paused; slow motion at 0.5 still vibrates.
  if (GameSettings::vibration && engine::Time::timeScale() != 0 && !muted) engine::Handheld::Vibrate();
}

void VibrationTrigger::LogTest() {
  engine::Log::Info("Vibration trigger test");
}

void VibrationTriggerAlt::Describe(engine::TypeInfo& type) {
  VibrationTrigger::Describe(type);
  // `LogTest` is not virtual, so the pointer that the base registers would run the base's version;
  // hence the second registration under the same name.
  type.Operation("LogTest", &VibrationTriggerAlt::LogTest);
}

void VibrationTriggerAlt::LogTest() {
  engine::Log::Info("Second vibration trigger test");
}

void ControllerVibration::Describe(engine::TypeInfo& type) {
  type.Field("duration", &ControllerVibration::duration);
  type.Field("intensity", &ControllerVibration::intensity);
  type.Field("twoMotors", &ControllerVibration::twoMotors);
  type.Field("motorALevel", &ControllerVibration::motorALevel);
  type.Field("motorAParameter", &ControllerVibration::motorAParameter);
  type.Field("motorBLevel", &ControllerVibration::motorBLevel);
  type.Field("motorBParameter", &ControllerVibration::motorBParameter);
  type.Field("ease", &ControllerVibration::ease);
  type.Field("rampOut", &ControllerVibration::rampOut);
  type.Field("disabled", &ControllerVibration::disabled);
  type.Operation("Stop", &ControllerVibration::Stop);
}

void ControllerVibration::Stop() {
  VibrationPlatform::SetIntensity(0);
}

void ControllerVibration::Start() {
  if (twoMotors && !disabled) {
    // With a level of 0.8, `rampOut` runs from 0.8 to 0; otherwise the value runs from 0 to 0.8.
    const float endA = rampOut ? 0 : motorALevel;
    const float endB = rampOut ? 0 : motorBLevel;
    currentA = rampOut ? motorALevel : 0;
    currentB = rampOut ? motorBLevel : 0;
    const Ease curve = EaseOf(ease);
    const engine::Ref<ControllerVibration> self(this);
    engine::tween::Play(engine::tween::To(
        self, [self] { return self->currentA; }, [self](float value) { self->currentA = value; }, endA, duration,
        curve));
    engine::tween::Play(engine::tween::To(
        self, [self] { return self->currentB; }, [self](float value) { self->currentB = value; }, endB, duration,
        curve));
  }
  // Set in one-motor mode too, since `OnDestroy` uses it to tell whether the rumble had begun.
  started_ = true;
  startTime = engine::Time::time();
  intensity = engine::Clamp01(intensity);
}

void ControllerVibration::Update() {
  if (disabled || finished_) return;
  // A `duration` of 0 fails this test on the first update, so nothing is sent but the stop.
  if (engine::Time::time() - startTime < duration) {
    if (twoMotors) {
      VibrationPlatform::SetMotors(currentA, motorAParameter, currentB, motorBParameter);
    } else {
      VibrationPlatform::SetIntensity(intensity);
    }
    return;
  }
  finished_ = true;
  Stop();
  engine::Destroy(engine::Ref(&gameObject()));
}

void ControllerVibration::OnDestroy() {
  // Taken away mid-rumble, it would leave the motors running.
  if (started_ && !finished_ && !disabled) Stop();
}
