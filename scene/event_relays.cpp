/*
 * Small scene components that turn calls and elapsed time into events, verbs and callbacks. The
 * raisers pass a call straight on to the event bus, while the overlay and countdown components act
 * after a delay. The relay hands an object to whatever is attached to the slot that was called.
 * The animator pair builds on that relay: at its start it attaches handlers to two of the slots,
 * and the second slot's event switches the pair off and begins a delayed re-enable.
 */
#include "scene/event_relays.h"

#include "core/event_bus.h"
#include "core/events.h"
#include "engine/physics/collider.h"
#include "interaction/hotspot.h"
#include "scene/config.h"

namespace {

const engine::Register<TypedEventRaiser> registerTypedEventRaiser{
    "Raises `OnNamedTrigger` with the key its caller passes."};
const engine::Register<ParameterlessEventRaiser> registerParameterlessEventRaiser{
    "Raises `OnSceneStarted` as the game state does when a scene starts, so its listeners act again."};
const engine::Register<HideAfterEventDelay> registerHideAfterEventDelay{
    "At every enable: waits a tenth of a second, raises `OnOverlayClosed` and deactivates its object."};
const engine::Register<CountdownTimer> registerCountdownTimer{
    "Runs the hotspot's third verb once, in the first frame in which `Remaining` has run down to 0."};
const engine::Register<CallbackRelay> registerCallbackRelay{
    "Three slots of scene-wired calls and subscribers, to which events pass an object."};
const engine::Register<AnimatorPairToggle> registerAnimatorPairToggle{
    "Switches two animators between two bools, and off on the second relay event."};

}  // namespace

void TypedEventRaiser::Describe(engine::TypeInfo& type) {
  type.Operation("Raise", &TypedEventRaiser::Raise);
}

void TypedEventRaiser::Raise(const std::string& key) {
  EventBus<OnNamedTrigger>::Raise(key);
}

void ParameterlessEventRaiser::Describe(engine::TypeInfo& type) {
  type.Operation("Raise", &ParameterlessEventRaiser::Raise);
}

void ParameterlessEventRaiser::Raise() {
  EventBus<OnSceneStarted>::Raise();
}

void HideAfterEventDelay::Describe(engine::TypeInfo&) {}

void HideAfterEventDelay::OnEnable() {
  StartCoroutine(RaiseAndHide());
}

engine::Coroutine HideAfterEventDelay::RaiseAndHide() {
  co_await engine::Seconds(config::kHideAfterEventSeconds);
  // Raised before the object is deactivated, so the listeners still find it active.
  EventBus<OnOverlayClosed>::Raise();
  gameObject().SetActive(false);
}

void CountdownTimer::Describe(engine::TypeInfo& type) {
  type.Field("Remaining", &CountdownTimer::Remaining);
  type.Field("TargetHotspot", &CountdownTimer::TargetHotspot);
  type.Field("Fired", &CountdownTimer::Fired);
  type.Operation("Rearm", &CountdownTimer::Rearm);
  type.Operation("ResetShort", &CountdownTimer::ResetShort);
}

void CountdownTimer::Rearm() {
  Fired = false;
  if (Remaining < 0) Remaining = 0;
}

// `Fired` stays as it is, so after the verb has run this alone starts nothing. Together with
// `Rearm`, in either order before the next update, it gives a fresh short countdown.
void CountdownTimer::ResetShort() {
  Remaining = config::kCountdownShortSeconds;
}

// Subtracts the frame's time before the test, and exactly 0 counts as run out. With 0.1 left and
// frames of 0.04, the verb runs in the third frame, at -0.02. Once `Fired` is set, the time stands
// still.
void CountdownTimer::Update() {
  if (Fired) return;
  Remaining -= engine::Time::deltaTime();
  if (Remaining > 0) return;
  TargetHotspot->RunVerb3();
  Fired = true;
}

void CallbackRelay::Describe(engine::TypeInfo& type) {
  type.Field("FirstCallback", &CallbackRelay::FirstCallback);
  type.Field("SecondCallback", &CallbackRelay::SecondCallback);
  type.Field("ThirdCallback", &CallbackRelay::ThirdCallback);
  type.Operation("RelayFirst", &CallbackRelay::RelayFirst);
  type.Operation("RelaySecond", &CallbackRelay::RelaySecond);
  type.Operation("RelayThird", &CallbackRelay::RelayThird);
}

void CallbackRelay::RelayFirst(engine::Ref<engine::Object> argument) {
  FirstCallback.Invoke(this, argument);
}

void CallbackRelay::RelaySecond(engine::Ref<engine::Object> argument) {
  SecondCallback.Invoke(this, argument);
}

void CallbackRelay::RelayThird(engine::Ref<engine::Object> argument) {
  ThirdCallback.Invoke(this, argument);
}

void AnimatorPairToggle::Describe(engine::TypeInfo& type) {
  type.Field("AnimatorA", &AnimatorPairToggle::AnimatorA);
  type.Field("AnimatorB", &AnimatorPairToggle::AnimatorB);
  type.Field("Relay", &AnimatorPairToggle::Relay);
  type.Field("ReenableHotspot", &AnimatorPairToggle::ReenableHotspot);
  type.Field("ReenableObjectA", &AnimatorPairToggle::ReenableObjectA);
  type.Field("ReenableObjectB", &AnimatorPairToggle::ReenableObjectB);
  type.Operation("SetPairOn", &AnimatorPairToggle::SetPairOn);
  type.Operation("SetPairOff", &AnimatorPairToggle::SetPairOff);
  type.Operation("OnFirstRelayEvent", &AnimatorPairToggle::OnFirstRelayEvent);
  type.Operation("OnSecondRelayEvent", &AnimatorPairToggle::OnSecondRelayEvent);
}

void AnimatorPairToggle::Start() {
  // The handlers capture a reference instead of a bare `this`, because the relay may outlive this
  // component; the test in each handler depends on that. `Relay` itself has to be set before the
  // start, as it is dereferenced untested.
  const engine::Ref<AnimatorPairToggle> self = this;
  // A destroyed toggle hears nothing more.
  Relay->FirstCallback.Replace([self](engine::Ref<engine::Object> argument) {
    if (self) self->OnFirstRelayEvent(argument);
  });
  Relay->SecondCallback.Replace([self](engine::Ref<engine::Object> argument) {
    if (self) self->OnSecondRelayEvent(argument);
  });
}

void AnimatorPairToggle::SetPairOn() {
  SetPair(true);
}

void AnimatorPairToggle::SetPairOff() {
  SetPair(false);
}

// Keeps the two bools opposite in both animators: on writes true and false, off writes false and
// true. Both animators must be set.
void AnimatorPairToggle::SetPair(bool on) {
  for (const auto& animator : {AnimatorA, AnimatorB}) {
    animator->SetBool(std::string(config::kPairFirstParameter), on);
    animator->SetBool(std::string(config::kPairSecondParameter), !on);
  }
}

// Leaves the pair as it is; only the second event changes anything. The object that the relay
// passes is ignored in both handlers.
void AnimatorPairToggle::OnFirstRelayEvent(engine::Ref<engine::Object>) {
  engine::Log::Info("The pair's first event came");
}

void AnimatorPairToggle::OnSecondRelayEvent(engine::Ref<engine::Object>) {
  engine::Log::Info("The pair's second event came: switching the pair off");
  SetPairOff();
  StartCoroutine(Reenable());
}

// Each second event starts its own wait. The steps after it set fixed states instead of flipping
// them, so a repeated run ends in the same result. The collider is looked up on the hotspot's own
// object, which must carry one.
engine::Coroutine AnimatorPairToggle::Reenable() {
  co_await engine::Seconds(config::kPairToggleReenableSeconds);
  ReenableHotspot->active = true;
  ReenableHotspot->GetComponent<engine::Collider>()->SetEnabled(true);
  ReenableObjectA->SetActive(true);
  ReenableObjectB->SetActive(true);
}
