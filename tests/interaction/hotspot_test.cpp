/*
 * Runs chains of steps on a hotspot and checks their order, frame timing, busy events and ways of
 * ending. Starting a slot executes the first step at once, while ticking, finishing and moving on
 * happen in later frames. SpyStep records these calls and can upset the chain in the middle of
 * one. Busy changes are read as a string, with "+" for raised and "-" for lowered, and the global
 * busy flag and current step are checked beside it.
 */
#include "interaction/hotspot.h"

#include "control/character_steps.h"
#include "control/speech_step.h"
#include "interaction/empty_step.h"
#include "interaction/flow_steps.h"
#include "interaction/hotspot_click_relay.h"
#include "interaction/inventory_item.h"
#include "interaction/timed_steps.h"
#include "tests/support/chain_test.h"

namespace {

using engine::Ref;
using testing::ElementsAre;

/// An instant step that notes its calls as "E", "T" and "F" and runs the test's reaction to one of them.
struct SpyStep : InstantStep {
  void Execute(Ref<Hotspot> hotspot) override {
    // The base call comes first in each override, because the reaction inside Note may destroy
    // this step and nothing may touch it afterwards.
    InstantStep::Execute(hotspot);
    Note('E');
  }
  void Tick() override {
    InstantStep::Tick();
    Note('T');
  }
  void Finish() override {
    InstantStep::Finish();
    Note('F');
  }
  void Note(char call) {
    calls += call;
    // The reaction is moved out before it is called. It therefore runs once, and stays alive even
    // if it destroys the step that held it.
    if (call == reactTo) std::exchange(reaction, [] {})();
  }

  std::string calls;
  char reactTo = 0;
  std::function<void()> reaction;
};

class HotspotTest : public ChainTest {
 protected:
  /// With an empty story its condition is false.
  static Ref<ConditionalBranchStep> BranchTo(Ref<InteractionStep> falseBranch) {
    const auto branch = MakeStep<ConditionalBranchStep>();
    branch->expectedFlag = true;
    branch->falseBranch = falseBranch;
    return branch;
  }
};

TEST_F(HotspotTest, ChainOfInstantStepsRunsInOneFrame) {
  const auto last = MakeStep<SpyStep>();
  // The chain is first, an empty step, then last.
  const auto first = MakeStep<SpyStep>(MakeStep<EmptyStep>(last));
  last->onceOnly = true;

  hotspot->RunHotspotSlot(first);
  EXPECT_EQ(first->calls, "E");
  EXPECT_EQ(GlobalGameState::currentStep.Get(), first.Get());
  EXPECT_EQ(TakeBusy(), "++");

  Step();
  EXPECT_EQ(last->calls, "ETF");
  // Three finishes lower busy and the two starts between them raise it: - for first, + and - for
  // the empty step, + and - for last.
  EXPECT_EQ(TakeBusy(), "-+-+-");
  EXPECT_FALSE(hotspot->CurrentStep());
  EXPECT_FALSE(GlobalGameState::currentStep);
  // Only a once-only step is marked as used; first went through the same chain without it.
  EXPECT_TRUE(last->alreadyUsed);
  EXPECT_FALSE(first->alreadyUsed);
}

TEST_F(HotspotTest, SilentChainRaisesNothingAndStaysTheGamesCurrentStep) {
  hotspot->silent = true;
  const auto last = MakeStep<EmptyStep>();
  // Set by hand to show that the end of a silent chain still clears the flag, although it raises
  // no event.
  GlobalGameState::busy = true;
  RunChain(MakeStep<EmptyStep>(last));
  EXPECT_EQ(TakeBusy(), "");
  EXPECT_EQ(GlobalGameState::currentStep.Get(), last.Get());
  EXPECT_FALSE(GlobalGameState::busy);
}

TEST_F(HotspotTest, LoopOfInstantStepsStarts101StepsAFrame) {
  const auto step = MakeStep<SpyStep>();
  // A step that follows itself would never let the frame end without a limit on starts.
  step->next = step;
  hotspot->RunHotspotSlot(step);
  for (int frame = 0; frame < 2; ++frame) {
    step->calls.clear();
    Step();
    EXPECT_EQ(std::ranges::count(step->calls, 'E'), 101);
    // The frame stops right after a start, so that step's tick is left for the next frame.
    EXPECT_EQ(step->calls.back(), 'E');
  }
}

TEST_F(HotspotTest, YieldsAfterStartingExactlyASpeechOrAWait) {
  // A derived type does not count as a speech here: the yield depends on the exact type.
  struct Whisper : SpeechStep {};
  const auto wait = MakeStep<InteractionWait>();
  wait->duration = 0;
  const auto instantly = [](Ref<SpeechStep> speech) {
    // With no duration a step is done at its first tick, so whether it is done after one frame
    // depends on the yield alone.
    speech->duration = 0;
    return speech;
  };
  const std::pair<Ref<InteractionStep>, bool> cases[] = {
      {instantly(MakeStep<SpeechStep>()), true}, {wait, true}, {instantly(MakeStep<Whisper>()), false}};
  for (const auto& [step, yields] : cases) {
    RunChain(MakeStep<EmptyStep>(step));
    EXPECT_EQ(step->done, !yields) << step->ToString();
    Step();
    EXPECT_FALSE(hotspot->CurrentStep());
  }
}

TEST_F(HotspotTest, EmptySlotRunsTheFallbackOrEndsTheChain) {
  hotspot->fallback = MakeStep<HoldStep>();
  hotspot->RunVerb2();
  EXPECT_EQ(hotspot->CurrentStep(), hotspot->fallback);

  TakeBusy();
  hotspot->fallback = nullptr;
  hotspot->RunVerb2();
  EXPECT_FALSE(hotspot->CurrentStep());
  // Without a fallback the held step is dropped, and no busy event tells of it.
  EXPECT_EQ(TakeBusy(), "");
}

TEST_F(HotspotTest, UseItemExecutesEveryMatchingPairAndContinuesTheLast) {
  const auto item = Spawn<InventoryItem>();
  const auto second = MakeStep<SpyStep>(), third = MakeStep<SpyStep>(), fourth = MakeStep<SpyStep>();
  // The item stands in two pairs. Both steps are executed, but the later one takes over the chain,
  // so the earlier never gets its tick or finish.
  hotspot->itemPairs[1] = {&item->gameObject(), second};
  hotspot->itemPairs[2] = {nullptr, third};
  hotspot->itemPairs[3] = {&item->gameObject(), fourth};

  // Using no item must not match the pair whose item is empty.
  hotspot->UseItem(nullptr);
  hotspot->UseItem(item);
  Step();
  EXPECT_THAT((std::array{second->calls, third->calls, fourth->calls}), ElementsAre("E", "", "ETF"));
}

TEST_F(HotspotTest, SkipInputEndsOnlyASkippableStep) {
  for (const bool skippable : {false, true}) {
    const auto step = MakeStep<HoldStep>();
    step->skippable = skippable;
    RunChain(step);
    EventBus<OnHotspotInput>::Raise();
    Step();
    EXPECT_EQ(!hotspot->CurrentStep(), skippable);
  }
}

TEST_F(HotspotTest, NewGroundTargetCancelsOnlyAWalk) {
  EventRecorder<OnHotspotPendingPoint> points;
  EventRecorder<OnHotspotPendingCleared> clears;
  const std::function<void()> targets[] = {[] {
                                             EventBus<OnHotspotPendingPoint>::Raise({1, 2, 3});
                                           },
                                           EventBus<OnHotspotPendingCleared>::Raise};
  for (const auto& giveTarget : targets) {
    GlobalGameState::busy = true;
    RunChain(MakeStep<HoldStep>());
    // A step that merely holds is not a walk, so the new target leaves it and the busy flag alone.
    giveTarget();
    EXPECT_TRUE(hotspot->CurrentStep());
    EXPECT_TRUE(GlobalGameState::busy);

    const auto walk = MakeStep<WalkToTargetInteraction>(MakeStep<HoldStep>());
    hotspot->RunHotspotSlot(walk);
    TakeBusy();
    giveTarget();
    // Cancelling ends the chain without going on to the hold step behind the walk. Busy is cleared
    // silently, and the walk stays the game's current step.
    EXPECT_FALSE(hotspot->CurrentStep());
    EXPECT_FALSE(GlobalGameState::busy);
    EXPECT_EQ(GlobalGameState::currentStep.Get(), walk.Get());
    EXPECT_EQ(TakeBusy(), "");
  }
  // Each event is raised twice by hand, once during the hold and once during the walk. The third
  // comes from the hotspot's side, and the point still carries 1, 2, 3.
  EXPECT_THAT(points.payloads, testing::AllOf(testing::SizeIs(3), testing::Each(IsAt(1, 2, 3))));
  EXPECT_EQ(clears.count(), 3);
  EXPECT_EQ(std::ranges::count(log.lines, "12"), 1);
}

TEST_F(HotspotTest, IdleFlagsWaitForTheChainAndOnlyDisablingOutlastsEnabling) {
  hotspot->deactivateWhenIdle = hotspot->disableWhenIdle = true;
  RunChain(MakeStep<EmptyStep>());
  // The chain has just ended in this frame; the idle flags act in the next one.
  EXPECT_TRUE(hotspot->isActiveAndEnabled());
  Step();
  EXPECT_FALSE(hotspot->gameObject().activeSelf() || hotspot->enabled() || hotspot->active);

  hotspot->gameObject().SetActive(true);
  hotspot->SetEnabled(true);
  EXPECT_TRUE(hotspot->active);
  Step();
  // Deactivating was used up the first time, while disabling strikes again as soon as the hotspot
  // is idle.
  EXPECT_TRUE(hotspot->gameObject().activeSelf());
  EXPECT_FALSE(hotspot->enabled());
}

TEST_F(HotspotTest, ChainThatIsReplacedOrDestroyedFromWithinGoesNoFurther) {
  enum class Upset { Replace, DestroyStep, DestroyHotspot };
  for (const Upset upset : {Upset::Replace, Upset::DestroyStep, Upset::DestroyHotspot}) {
    // Each string is the record expected at the moment of the upset, and its last letter picks the
    // call that triggers it: "ET" reacts during the tick.
    for (const std::string_view expectedCalls : {"E", "ET", "ETF"}) {
      SCOPED_TRACE(fmt::format("upset {} after {}", static_cast<int>(upset), expectedCalls));
      // The previous round may have destroyed the hotspot, so each starts with its own.
      hotspot = Spawn<Hotspot>();
      const auto after = MakeStep<SpyStep>(), replacement = MakeStep<SpyStep>();
      const auto step = MakeStep<SpyStep>(after);
      step->reactTo = expectedCalls.back();
      step->reaction = [&] {
        if (upset == Upset::Replace) hotspot->RunHotspotSlot(replacement);
        if (upset == Upset::DestroyStep) engine::DestroyImmediate(step);
        if (upset == Upset::DestroyHotspot) engine::DestroyImmediate(hotspot);
      };

      // An empty step in front makes the spy start inside the frame's loop, not directly from the
      // slot.
      RunChain(MakeStep<EmptyStep>(step));
      Step();
      EXPECT_EQ(after->calls, "");
      EXPECT_EQ(replacement->calls, upset == Upset::Replace ? "ETF" : "");
      // A destroyed step's reference tests false, and its calls can no longer be read.
      EXPECT_TRUE(!step || step->calls == expectedCalls);
      EXPECT_TRUE(!hotspot || !hotspot->CurrentStep());
    }
  }
}

TEST_F(HotspotTest, FirstStepIsNotExecutedIfABusyListenerEndsItsChain) {
  const auto step = MakeStep<SpyStep>();
  // The busy event goes out before the step is executed, so a listener can clear the chain in
  // between. The plus turns the lambda into a plain function pointer.
  EventBus<OnInteractionBusy>::AddListener(
      +[](InteractionBusyEvent) { Hotspot::registry.front()->SetCurrentStep(nullptr); });
  RunChain(step);
  EXPECT_EQ(step->calls, "");
}

TEST_F(HotspotTest, ResolveLooksThroughBranchesWithoutRunningThem) {
  struct SpecialBranch : ConditionalBranchStep {};
  // A type derived from the branch is not looked through, so resolving stops here.
  const Ref<InteractionStep> end = MakeStep<SpecialBranch>();
  const auto inner = BranchTo(end);
  hotspot->verb1 = BranchTo(inner);
  EXPECT_EQ(hotspot->Verb1Action(), end);
  EXPECT_EQ(log.Count("Resolving"), 2);
  // An empty next proves that the branch was only evaluated, since a run would have set it.
  EXPECT_FALSE(hotspot->verb1->next);

  inner->falseBranch = nullptr;
  EXPECT_FALSE(hotspot->Verb1Action());
  hotspot->RunVerb1();
  // Running the verb starts the branch itself, even though it resolves to nothing.
  EXPECT_EQ(hotspot->CurrentStep(), hotspot->verb1);
}

TEST_F(HotspotTest, ResolveReportsACircleOfBranches) {
  const auto inner = BranchTo(nullptr);
  // The two branches point at each other, so following them without a check would never end.
  inner->falseBranch = BranchTo(inner);
  EXPECT_FALSE(Hotspot::Resolve(BranchTo(inner)));
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("lead back")));
}

TEST_F(HotspotTest, RelayRunsTheFirstOfVerbsTwoThreeOneThatResolves) {
  const auto relay = hotspot->gameObject().AddComponent<HotspotClickRelay>();
  EventRecorder<OnHotspotRelay> relayed;
  hotspot->fallback = MakeStep<HoldStep>();
  // A filled slot that resolves to nothing is skipped, and the relay does not turn to the fallback
  // either.
  hotspot->verb2 = BranchTo(nullptr);
  relay->Trigger();
  EXPECT_FALSE(hotspot->CurrentStep());

  // The slots are filled from the lowest priority to the highest, so each new one must win over
  // those already there.
  for (Ref<InteractionStep>* slot : {&hotspot->verb1, &hotspot->verb3, &hotspot->verb2}) {
    *slot = BranchTo(MakeStep<HoldStep>());
    relay->Trigger();
    EXPECT_EQ(hotspot->CurrentStep(), *slot);
  }
  hotspot->silent = true;
  relay->Trigger();
  // Three events for four usable triggers: the silent hotspot raises none, and neither did the
  // first trigger, which found nothing to run.
  EXPECT_THAT(relayed.payloads, ElementsAre(hotspot, hotspot, hotspot));
}

}  // namespace
