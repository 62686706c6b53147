/*
 * Holds components that write to animators from values set in the scene. Most do so in Apply,
 * which Start also runs, so one setup works both at load and on a later call. AnimatorBoolSwitch
 * acts only when called, RandomAnimatorBools repeats on a countdown in Update, and
 * AnimatorLookAtIK works inside the animator's own pass. Nearly all use their animator reference
 * without a check, so it must be set, or be found by the lookup, before they run.
 */
#include "scene/animator_helpers.h"

#include "engine/maths/random.h"

namespace {

const engine::Register<AnimatorParameterSetter> registerAnimatorParameterSetter{
    "Takes the animator of `Target` and sets one parameter, of the kind that `Kind` gives."};
const engine::Register<AnimatorSpeedSetter> registerAnimatorSpeedSetter{
    "Sets an animator's speed at start or when called, and sets it back to 1."};
const engine::Register<AnimatorPairReset> registerAnimatorPairReset{
    "Rebinds two animators, sets a bool on each and deactivates its own object."};
const engine::Register<AnimatorBoolSwitch> registerAnimatorBoolSwitch{
    "Sets the bool \"Open\" of an animator on or off when called."};
const engine::Register<AnimatorParamByName> registerAnimatorParamByName{
    "Sets a bool, then a float, then fires a trigger, each if asked, all under one name."};
const engine::Register<RandomAnimatorFloat> registerRandomAnimatorFloat{
    "Sets an animator float to a random value within bounds, at start or when called."};
const engine::Register<RandomAnimatorBools> registerRandomAnimatorBools{
    "Every `PickInterval` seconds (every frame at 0), sets one of its bools true and the others false."};
const engine::Register<AnimatorLookAtIK> registerAnimatorLookAtIK{
    "In the inverse-kinematics pass, turns the head towards `LookTarget` while `LookActive` is set."};

}  // namespace

void AnimatorParameterSetter::Describe(engine::TypeInfo& type) {
  type.Field("Target", &AnimatorParameterSetter::Target);
  type.Field("TargetAnimator", &AnimatorParameterSetter::TargetAnimator);
  type.Field("ParameterName", &AnimatorParameterSetter::ParameterName);
  type.Field("BoolValue", &AnimatorParameterSetter::BoolValue);
  type.Field("NumberValue", &AnimatorParameterSetter::NumberValue);
  type.Field("Kind", &AnimatorParameterSetter::Kind);
  type.Operation("Apply", &AnimatorParameterSetter::Apply);
}

void AnimatorParameterSetter::Apply() {
  // Looked up again on each call, so whatever the scene stored in TargetAnimator is replaced, and
  // a changed Target is followed. Target must therefore carry an animator itself.
  TargetAnimator = Target->GetComponent<engine::Animator>();
  switch (Kind) {
    case kBool:
      TargetAnimator->SetBool(ParameterName, BoolValue);
      break;
    case kTrigger:
      TargetAnimator->SetTrigger(ParameterName);
      break;
    case kInteger:
      // The fraction is dropped, not rounded: a NumberValue of 2.9 sets 2.
      TargetAnimator->SetInteger(ParameterName, engine::TruncateToInt(NumberValue));
      break;
    case kFloat:
      TargetAnimator->SetFloat(ParameterName, NumberValue);
      break;
    // Kind is a plain integer in the scene data, so values outside the enum can reach this point;
    // the animator lookup has been done by then, but no parameter is set.
    default:
      break;
  }
}

void AnimatorSpeedSetter::Describe(engine::TypeInfo& type) {
  type.Field("TargetAnimator", &AnimatorSpeedSetter::TargetAnimator);
  type.Field("SpeedValue", &AnimatorSpeedSetter::SpeedValue);
  type.Operation("Apply", &AnimatorSpeedSetter::Apply);
  type.Operation("ResetSpeed", &AnimatorSpeedSetter::ResetSpeed);
}

void AnimatorSpeedSetter::Apply() {
  TargetAnimator->speed = SpeedValue;
}

void AnimatorSpeedSetter::ResetSpeed() {
  TargetAnimator->speed = 1.0f;
}

void AnimatorPairReset::Describe(engine::TypeInfo& type) {
  type.Field("AnimatorA", &AnimatorPairReset::AnimatorA);
  type.Field("AnimatorB", &AnimatorPairReset::AnimatorB);
  type.Field("ParameterA", &AnimatorPairReset::ParameterA);
  type.Field("ParameterB", &AnimatorPairReset::ParameterB);
  type.Field("ValueA", &AnimatorPairReset::ValueA);
  type.Field("ValueB", &AnimatorPairReset::ValueB);
  type.Operation("Apply", &AnimatorPairReset::Apply);
}

void AnimatorPairReset::Apply() {
  // Both animators are rebound before either bool is set, so that a reset cannot undo a value
  // written here.
  AnimatorA->Rebind();
  AnimatorB->Rebind();
  AnimatorA->SetBool(ParameterA, ValueA);
  AnimatorB->SetBool(ParameterB, ValueB);
  // Comes last, so both animators are written to while this object is still active, which matters
  // if one of them sits on it or below it.
  gameObject().SetActive(false);
}

void AnimatorBoolSwitch::Describe(engine::TypeInfo& type) {
  type.Field("TargetAnimator", &AnimatorBoolSwitch::TargetAnimator);
  type.Operation("SetOn", &AnimatorBoolSwitch::SetOn);
  type.Operation("SetOff", &AnimatorBoolSwitch::SetOff);
}

// SetOn and SetOff take the name from the same constant, so they act on one parameter. There is no
// Start here, so the animator keeps its own value until one of them is called.
void AnimatorBoolSwitch::SetOn() {
  TargetAnimator->SetBool(std::string(config::kBoolSwitchParameter), true);
}

void AnimatorBoolSwitch::SetOff() {
  TargetAnimator->SetBool(std::string(config::kBoolSwitchParameter), false);
}

void AnimatorParamByName::Describe(engine::TypeInfo& type) {
  type.Field("TargetAnimator", &AnimatorParamByName::TargetAnimator);
  type.Field("SetBoolParameter", &AnimatorParamByName::SetBoolParameter);
  type.Field("BoolValue", &AnimatorParamByName::BoolValue);
  type.Field("SetFloatParameter", &AnimatorParamByName::SetFloatParameter);
  type.Field("FloatValue", &AnimatorParamByName::FloatValue);
  type.Field("FireTrigger", &AnimatorParamByName::FireTrigger);
  type.Field("ParameterName", &AnimatorParamByName::ParameterName);
  type.Operation("Apply", &AnimatorParamByName::Apply);
}

void AnimatorParamByName::Apply() {
  // The animator that is found is stored, so later calls use it without another lookup, and one
  // assigned in the scene takes precedence.
  if (!TargetAnimator) TargetAnimator = GetComponent<engine::Animator>();
  if (SetBoolParameter) TargetAnimator->SetBool(ParameterName, BoolValue);
  if (SetFloatParameter) TargetAnimator->SetFloat(ParameterName, FloatValue);
  // Fired last, so the bool and the float are already in place when the trigger is set. With all
  // three flags off, Apply does no more than fill in TargetAnimator.
  if (FireTrigger) TargetAnimator->SetTrigger(ParameterName);
}

void RandomAnimatorFloat::Describe(engine::TypeInfo& type) {
  type.Field("ParameterName", &RandomAnimatorFloat::ParameterName);
  type.Field("MinValue", &RandomAnimatorFloat::MinValue);
  type.Field("MaxValue", &RandomAnimatorFloat::MaxValue);
  type.Field("TargetAnimator", &RandomAnimatorFloat::TargetAnimator);
  type.Operation("Apply", &RandomAnimatorFloat::Apply);
}

// Draws anew on each call; the value then stays until the next one. Equal bounds give a fixed
// value.
void RandomAnimatorFloat::Apply() {
  TargetAnimator->SetFloat(ParameterName, engine::Random::Range(MinValue, MaxValue));
}

void RandomAnimatorBools::Describe(engine::TypeInfo& type) {
  type.Field("TargetAnimator", &RandomAnimatorBools::TargetAnimator);
  type.Field("ParameterNames", &RandomAnimatorBools::ParameterNames);
  type.Field("PickInterval", &RandomAnimatorBools::PickInterval);
  type.Field("Countdown", &RandomAnimatorBools::Countdown);
  type.Operation("Pick", &RandomAnimatorBools::Pick);
  type.Operation("ClearAll", &RandomAnimatorBools::ClearAll);
}

void RandomAnimatorBools::Start() {
  // Replaces any Countdown stored in the scene, so the first pick comes after a full interval, not
  // at once.
  Countdown = PickInterval;
}

void RandomAnimatorBools::Update() {
  // With an interval of 2 and frames of 0.5, Countdown goes 1.5, 1, 0.5, 0 and the fourth frame
  // picks. Overshoot is dropped, not carried over: an interval of 1 with frames of 0.3 picks after
  // about 1.2 s. At an interval of 0 both bounds are 0, so every frame picks.
  Countdown = engine::Clamp(Countdown - engine::Time::deltaTime(), 0, PickInterval);
  if (Countdown == 0) Pick();
}

void RandomAnimatorBools::Pick() {
  // Returns before Countdown is reset, so with an empty list it stays at 0 and Update comes back
  // here each frame until a name is added.
  if (ParameterNames.empty()) return emptyList_.Report(*this, config::kEmptyListLine);
  // Reset here and not in Update, so a pick called from outside also starts a fresh interval.
  Countdown = PickInterval;
  // Clearing has to come before the choice, or it would wipe the bool just set. The same name may
  // be drawn twice running; it then goes false and true again within this call.
  ClearAll();
  // The index must stay below the size: for three names it may be 0, 1 or 2.
  const auto index = engine::Random::RangeInt(0, static_cast<std::int64_t>(ParameterNames.size()));
  TargetAnimator->SetBool(ParameterNames[static_cast<std::size_t>(index)], true);
}

// Leaves Countdown running, so the bools stay false only until the next pick.
void RandomAnimatorBools::ClearAll() {
  for (const std::string& name : ParameterNames) TargetAnimator->SetBool(name, false);
}

void AnimatorLookAtIK::Describe(engine::TypeInfo& type) {
  type.Field("TargetAnimator", &AnimatorLookAtIK::TargetAnimator);
  type.Field("LookActive", &AnimatorLookAtIK::LookActive);
  type.Field("LookTarget", &AnimatorLookAtIK::LookTarget);
}

void AnimatorLookAtIK::Start() {
  // Overwrites a reference set in the scene. With no animator on this object, the check in
  // OnAnimatorIK turns every pass into a no-op.
  TargetAnimator = GetComponent<engine::Animator>();
}

// Ignores the layer number, so each layer that has this pass gets the same look-at. The target is
// checked and its position read on every pass, so it can move, be swapped or be cleared while the
// scene runs.
void AnimatorLookAtIK::OnAnimatorIK(std::int32_t) {
  if (!TargetAnimator || !LookActive || !LookTarget) return;
  TargetAnimator->SetLookAtWeight(1.0f);
  TargetAnimator->SetLookAtPosition(LookTarget->position());
}
