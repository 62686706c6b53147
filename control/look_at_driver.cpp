/*
 * Fades look-at and rig weights over time. LookAtDriver decides every frame whether the target is
 * in view and eases its weights up or down, while the two faders share StepFade, which climbs once
 * to 1 and then stops writing.
 */
#include "control/look_at_driver.h"

using engine::Time;

namespace {

const engine::Register<LookAtDriver> registerLookAtDriver{
    "Turns a character's head and eyes towards a near target in front of it, fading the look in and out."};
const engine::Register<IkWeightFader> registerIkWeightFader{
    "Ramps the master weight of a rig component from 0 to 1 after the scene starts, then leaves it."};
const engine::Register<LookAtWeightFader> registerLookAtWeightFader{
    "Ramps the overall look-at weight of a biped rig from 0 to 1 after the scene starts, then leaves it."};

/// One step of a fade from 0 to 1; false once it has arrived, when nothing more is written.
bool StepFade(float& weight, float speed) {
  // At speed 2 and a frame of 0.02 seconds each step adds 0.04, about half a second in all. The
  // clamp ends on exactly 1, which is still written once; the next call returns false.
  if (!(weight < 1)) return false;
  weight = engine::Clamp01(weight + Time::deltaTime() * speed);
  return true;
}

}  // namespace

void LookAtDriver::Describe(engine::TypeInfo& type) {
  type.Field("head", &LookAtDriver::head);
  type.Field("eyeOrigin", &LookAtDriver::eyeOrigin);
  type.Field("lookTarget", &LookAtDriver::lookTarget);
  type.Field("bipedIk", &LookAtDriver::bipedIk);
  type.Field("maxAngle", &LookAtDriver::maxAngle);
  type.Field("maxDistance", &LookAtDriver::maxDistance);
  type.Field("speed", &LookAtDriver::speed);
  type.Field("weight", &LookAtDriver::weight);
  type.Field("eyesWeight", &LookAtDriver::eyesWeight);
  type.Field("eyesFactor", &LookAtDriver::eyesFactor);
  type.Field("headFactor", &LookAtDriver::headFactor);
  type.Field("bodyFactor", &LookAtDriver::bodyFactor);
}

void LookAtDriver::Update() {
  // With a reference unset, the weights stay where they were.
  if (!head || !eyeOrigin || !lookTarget || !bipedIk) return;
  const engine::Vector3 from = eyeOrigin->position();
  const engine::Vector3 to = lookTarget->position();
  // Both tests must pass: with the defaults, a target 12 metres straight ahead is out of range.
  const bool inRange = engine::Angle(head->forward(), to - from) <= maxAngle && engine::Distance(from, to) <= maxDistance;
  const float step = speed * Time::deltaTime();
  if (inRange) {
    // Each frame covers a share of what remains: with a step of 0.02, 0 becomes 0.02 and then
    // 0.0396.
    weight = engine::Lerp(weight, 1, step);
    eyesWeight = engine::Lerp(weight, 1, step);
  } else {
    weight = engine::Lerp(weight, 0, step * 0.5f);
    eyesWeight = engine::Lerp(weight, 0, step * 4);
  }
  bipedIk->lookAt.SetLookAtWeight(weight, weight * bodyFactor, weight * headFactor, eyesWeight * eyesFactor);
}

void IkWeightFader::Describe(engine::TypeInfo& type) {
  type.Field("ikComponent", &IkWeightFader::ikComponent);
  type.Field("speed", &IkWeightFader::speed);
}

void IkWeightFader::Update() {
  // StepFade is called first, so the weight climbs even while no component is set.
  if (StepFade(weight, speed) && ikComponent) ikComponent->SetWeight(weight);
}

void LookAtWeightFader::Describe(engine::TypeInfo& type) {
  type.Field("bipedIk", &LookAtWeightFader::bipedIk);
  type.Field("speed", &LookAtWeightFader::speed);
}

void LookAtWeightFader::Update() {
  if (StepFade(weight, speed) && bipedIk) bipedIk->lookAt.SetLookAtWeight(weight);
}
