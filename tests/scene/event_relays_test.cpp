/*
 * Checks the components that turn calls, delays and animation events into game events, hotspot
 * runs or further calls. Event recorders and plain counters catch what comes out, while the shared
 * fixture supplies the hotspot, the log and the text of what the hotspot ran. Callback slots hold
 * two kinds of receivers: wired calls, read from data and found by object name, and subscribers
 * added in code. Timing is tested by stepping just short of a limit and then past it.
 */
#include "scene/event_relays.h"

#include "engine/data/operation_call.h"
#include "engine/physics/collider.h"
#include "tests/support/chain_test.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;
using EventRelays = ChainTest;

TEST_F(EventRelays, RaisersSendTheirCallersKeyAndTheSceneStart) {
  EventRecorder<OnNamedTrigger> triggers;
  EventRecorder<OnSceneStarted> started;
  Spawn<TypedEventRaiser>("Raiser")->Raise("bell");
  Spawn<ParameterlessEventRaiser>("Starter")->Raise();
  EXPECT_EQ(triggers.payloads, std::vector<std::string>{"bell"});
  EXPECT_EQ(started.count(), 1);
}

TEST_F(EventRelays, HideAfterEventDelayRaisesAfterATenthAtEveryEnableUnlessDeactivatedFirst) {
  EventRecorder<OnOverlayClosed> closed;
  const auto hider = Spawn<HideAfterEventDelay>("Overlay");
  StepSeconds(0.05f);
  hider->gameObject().SetActive(false);
  StepSeconds(0.2f);
  EXPECT_EQ(closed.count(), 0);
  // Enabling starts the delay from zero. Had the 0.05 s from before the deactivation counted, 0.05
  // + 0.09 = 0.14 s would already be past the tenth and the next check would fail.
  hider->gameObject().SetActive(true);
  StepSeconds(0.09f);
  EXPECT_EQ(closed.count(), 0);
  StepSeconds(0.03f);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(hider->gameObject().activeSelf());
  hider->gameObject().SetActive(true);
  StepSeconds(0.2f);
  EXPECT_EQ(closed.count(), 2);
}

TEST_F(EventRelays, TheCountdownRunsTheThirdVerbOnceUntilRearmed) {
  hotspot->verb3 = MakeStep<HoldStep>();
  const auto timer = Spawn<CountdownTimer>("Timer", [&](CountdownTimer& t) { t.TargetHotspot = hotspot; });
  // Frames of 1/64 s: 0.1 s has passed in the seventh.
  Step(6);
  // Six frames are 6 / 64 = 0.094 s, still short of 0.1; the seventh makes 0.109.
  EXPECT_EQ(TakeBusy(), "");
  Step();
  // The text is kept to show at the end that the re-armed timer runs the same verb again.
  const std::string run = TakeBusy();
  EXPECT_FALSE(run.empty());
  EXPECT_TRUE(timer->Fired);
  const float remaining = timer->Remaining;
  EXPECT_LE(remaining, 0);
  Step(20);
  EXPECT_EQ(TakeBusy(), "");
  EXPECT_EQ(timer->Remaining, remaining) << "no counting once fired";

  timer->ResetShort();
  EXPECT_EQ(timer->Remaining, 0.1f);
  // Twenty frames are about 0.31 s, three times the short reset, so the time is long up and it is
  // the Fired flag that holds the verb back.
  Step(20);
  EXPECT_EQ(TakeBusy(), "") << "a short reset does not re-arm";

  // Rearm does not carry an overshoot along: -3 becomes 0, so the timer is due in the very next
  // frame.
  timer->Remaining = -3;
  timer->Rearm();
  EXPECT_EQ(timer->Remaining, 0);
  Step();
  EXPECT_EQ(TakeBusy(), run);
}

TEST_F(EventRelays, RelaySlotsPassTheirArgumentToWiredCallsAndSubscribers) {
  const auto relay = Spawn<CallbackRelay>("Relay");
  const auto raiser = Spawn<TypedEventRaiser>("Raiser");
  // A wired call without arguments takes the event's object: here a relay that passes it on again.
  const auto inner = Spawn<CallbackRelay>("Inner");
  relay->FirstCallback =
      engine::Read<ObjectEvent>(DataValue::Parse(R"(["Inner CallbackRelay RelayFirst"])", "test"));
  std::vector<Ref<Object>> heard;
  inner->FirstCallback.Add([&](Ref<Object> argument) { heard.push_back(argument); });
  relay->FirstCallback.Add([&](Ref<Object> argument) { heard.push_back(argument); });

  const auto stone = GameObject::Create("Stone");
  relay->RelayFirst(stone);
  EXPECT_EQ(heard, (std::vector<Ref<Object>>{stone, stone})) << "wired calls first, then subscribers";
  // An empty argument is passed on like any other: both listeners are called, which makes four
  // entries, the last one empty.
  relay->RelayFirst({});
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_FALSE(heard[3]);
  relay->RelayThird(stone);
  EXPECT_EQ(heard.size(), 4u);
  (void)raiser;
}

TEST_F(EventRelays, AWiredCallWithArgumentsKeepsThemAndAFailingOneLeavesTheOthers) {
  const auto relay = Spawn<CallbackRelay>("Relay");
  const auto inner = Spawn<CallbackRelay>("Inner");
  const auto fixed = GameObject::Create("Fixed");
  // Three kinds of wired call in one slot: one whose object does not exist, one that brings its
  // own argument, and one to a method that takes none. The first fails and leaves the one error
  // counted below; the other two must still run.
  relay->SecondCallback = engine::Read<ObjectEvent>(DataValue::Parse(
      R"(["Missing CallbackRelay RelayFirst", "Inner CallbackRelay RelayFirst {\"object\": \"Fixed\"}",
          "Raiser ParameterlessEventRaiser Raise"])",
      "test"));
  // Spawned after the event was read, so the name in the wired call has to be looked up when the
  // slot is raised.
  Spawn<ParameterlessEventRaiser>("Raiser");
  EventRecorder<OnSceneStarted> started;
  std::vector<Ref<Object>> heard;
  inner->FirstCallback.Add([&](Ref<Object> argument) { heard.push_back(argument); });
  relay->RelaySecond(GameObject::Create("Stone"));
  EXPECT_EQ(heard, std::vector<Ref<Object>>{fixed});
  EXPECT_EQ(started.count(), 1) << "an operation without arguments leaves the event's object out";
  EXPECT_EQ(TakeUnhandledErrors().size(), 1u);
}

TEST_F(EventRelays, APairToggleTakesOverTheRelayAndEveryReenableFinishes) {
  const auto controller = MakeController(R"({"parameters": [{"name": "PairOn", "type": "bool"},
                                                             {"name": "PairOff", "type": "bool"}]})");
  const auto animatorA = Spawn<Animator>("A", [&](Animator& a) { a.controller = controller; });
  const auto animatorB = Spawn<Animator>("B", [&](Animator& a) { a.controller = controller; });
  const auto relay = Spawn<CallbackRelay>("Relay");
  int wiredCalls = 0;
  relay->FirstCallback.Add([&](Ref<Object>) { ++wiredCalls; });
  hotspot->active = false;
  const auto collider = hotspot->gameObject().AddComponent<BoxCollider>();
  collider->SetEnabled(false);
  const auto objectA = GameObject::Create("GateA");
  const auto objectB = GameObject::Create("GateB");
  const auto toggle = Spawn<AnimatorPairToggle>("Toggle", [&](AnimatorPairToggle& t) {
    t.AnimatorA = animatorA;
    t.AnimatorB = animatorB;
    t.Relay = relay;
    t.ReenableHotspot = hotspot;
    t.ReenableObjectA = objectA;
    t.ReenableObjectB = objectB;
  });
  Step();
  // The toggle has replaced the slot's content during the Step above, so the subscriber counted in
  // wiredCalls is gone and the toggle's own handler writes the log line.
  relay->RelayFirst({});
  EXPECT_EQ(wiredCalls, 0);
  EXPECT_EQ(log.Count("The pair's first event came"), 1);

  toggle->SetPairOn();
  EXPECT_TRUE(animatorB->GetBool("PairOn"));
  relay->RelaySecond({});
  EXPECT_FALSE(animatorA->GetBool("PairOn"));
  EXPECT_TRUE(animatorA->GetBool("PairOff"));
  StepSeconds(1);
  relay->RelaySecond({});
  // The first sequence is now 3.05 s old and done, the second only 2.05 s. Switching the hotspot
  // and GateA off again and waiting one more second brings the second to 3.05 s, so whatever is on
  // after that was switched on by the second.
  StepSeconds(2.05f);
  EXPECT_TRUE(hotspot->active);
  EXPECT_TRUE(collider->enabled());
  hotspot->active = false;
  objectA->SetActive(false);
  StepSeconds(1);
  EXPECT_TRUE(hotspot->active) << "the second sequence finishes too";
  EXPECT_TRUE(objectA->activeSelf());
}

}  // namespace
