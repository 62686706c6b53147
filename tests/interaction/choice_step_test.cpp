/*
 * Runs a ChoiceStep in a hotspot's chain and answers it through the event bus, with a button or an
 * expired countdown. The answer decides the step's next, which the hotspot follows on the
 * following frame. The options are hold steps, so the chosen one stays current and can be
 * compared.
 */
#include "interaction/choice_step.h"

#include <set>

#include "tests/support/chain_test.h"

namespace {

using engine::Ref;
using testing::ElementsAre;

class ChoiceStepTest : public ChainTest {
 protected:
  // The empty entry still takes up an index: a is 0, b is 2 and c is 3.
  ChoiceStepTest() { choice->options = {a, nullptr, b, c}; }

  Ref<InteractionStep> a = MakeStep<HoldStep>(), b = MakeStep<HoldStep>(), c = MakeStep<HoldStep>();
  Ref<ChoiceStep> choice = MakeStep<ChoiceStep>();
  EventRecorder<OnCountdownStart> countdowns;
};

TEST_F(ChoiceStepTest, WaitsForAButtonClosesTwiceAndStaysBusyToTheEndOfTheChain) {
  EventRecorder<OnChoiceShown> shown;
  EventRecorder<OnChoiceClosed> closed;
  // An expiry raised before the choice is shown must not answer it.
  EventBus<OnCountdownExpired>::Raise();
  RunChain(choice);
  EXPECT_THAT(shown.payloads, ElementsAre(choice->options));
  EXPECT_EQ(countdowns.count() + closed.count(), 0);
  TakeBusy();

  EventBus<OnChoiceButton>::Raise(c);
  Step();
  EXPECT_EQ(hotspot->CurrentStep(), c);
  EXPECT_EQ(closed.count(), 2);
  EXPECT_EQ(TakeBusy(), "--+");
  EXPECT_TRUE(GlobalGameState::busy);

  // The choice is already closed, so a late button must leave next at c.
  EventBus<OnChoiceButton>::Raise(a);
  EXPECT_EQ(choice->next, c);
  c->done = true;
  Step();
  EXPECT_FALSE(GlobalGameState::busy);
}

TEST_F(ChoiceStepTest, CountdownTakesThePreselectionUnlessAButtonComesFirst) {
  choice->timeLimit = 5;
  choice->defaultOption = 2;
  RunChain(choice);
  EXPECT_THAT(countdowns.payloads, ElementsAre(5));
  EventBus<OnCountdownExpired>::Raise();
  Step();
  EXPECT_EQ(hotspot->CurrentStep(), b);

  RunChain(choice);
  EventBus<OnChoiceButton>::Raise(a);
  Step();
  EXPECT_EQ(hotspot->CurrentStep(), a);
}

TEST_F(ChoiceStepTest, WithoutAUsableDefaultAnyPresentOptionIsPreselected) {
  choice->timeLimit = 5;
  // A used once-only step is refused as the default at index 0, yet the random pick may still
  // return it.
  a->onceOnly = a->alreadyUsed = true;
  for (const std::int32_t defaultOption : {0, 4, -1, std::numeric_limits<std::int32_t>::min()}) {
    choice->defaultOption = defaultOption;
    std::set<InteractionStep*> preselected;
    // With even picks among three options, 50 runs miss one of them with a chance of about 3 ×
    // (2/3)^50, below one in a hundred million.
    for (int run = 0; run < 50; ++run) {
      hotspot->RunHotspotSlot(choice);
      preselected.insert(choice->next.Get());
    }
    EXPECT_EQ(preselected, (std::set{a.Get(), b.Get(), c.Get()})) << defaultOption;
  }
}

TEST_F(ChoiceStepTest, ButtonWithoutAStepOrCountdownWithoutOptionsEndsTheChain) {
  choice->next = a;
  RunChain(choice);
  EventBus<OnChoiceButton>::Raise(hotspot);
  Step();
  EXPECT_FALSE(hotspot->CurrentStep() || GlobalGameState::busy);

  choice->next = a;
  choice->timeLimit = 5;
  choice->options = {nullptr, b};
  // A destroyed option counts as absent, just like the null one, so nothing is left to count down
  // to.
  engine::DestroyImmediate(b);
  RunChain(choice);
  EXPECT_FALSE(hotspot->CurrentStep() || GlobalGameState::busy);
  EXPECT_EQ(countdowns.count(), 0);
}

}  // namespace
