/*
 * Exercises the steps that steer a chain by story state: branches on flags and integers, steps
 * that write them, and a five-way switch. A test fills the global lists, runs a step on the
 * hotspot and looks at where the chain comes to rest. Possible destinations are hold steps, so the
 * chain cannot run past them. Several steps remember an earlier outcome, so the order of runs
 * within a test matters.
 */
#include "interaction/flow_steps.h"

#include <limits>
#include <set>

#include "tests/support/chain_test.h"

namespace {

using engine::Ref;
using testing::ElementsAre;

class FlowStepsTest : public ChainTest {
 protected:
  // Replaces both flag lists at once; leaving out the second argument empties the second list, so
  // no entry from an earlier call survives.
  static void SetFlags(std::vector<StoryFlagEntry> a, std::vector<StoryFlagEntry> b = {}) {
    GlobalGameState::storyFlagsA = std::make_shared<decltype(a)>(a);
    GlobalGameState::storyFlagsB = std::make_shared<decltype(b)>(b);
  }
  static void SetInts(std::vector<NamedIntEntry> entries) {
    GlobalGameState::namedInts = std::make_shared<decltype(entries)>(entries);
  }

  // Relies on the destination being a step that holds. An instant step would be finished and gone
  // before CurrentStep is read.
  Ref<InteractionStep> Destination(Ref<InteractionStep> first) {
    RunChain(first);
    return hotspot->CurrentStep();
  }

  Ref<ConditionalBranchStep> MakeBranch() {
    // The argument becomes the step's next, which serves as the true branch.
    const auto branch = MakeStep<ConditionalBranchStep>(yes);
    branch->conditionName = "x";
    branch->falseBranch = no;
    return branch;
  }

  Ref<InteractionStep> yes = MakeStep<HoldStep>();
  Ref<InteractionStep> no = MakeStep<HoldStep>();
};

TEST_F(FlowStepsTest, FlagBranchKeepsItsTrueBranchAndItsLastReading) {
  const auto branch = MakeBranch();
  branch->expectedFlag = true;
  // The same name stands in both lists with opposite values. Resolve is content with the true
  // entry in the first, while a run reads on to the false one in the second.
  SetFlags({{"x", true}}, {{"x", false}});
  EXPECT_EQ(Hotspot::Resolve(branch), yes) << "any entry will do for a menu";
  EXPECT_EQ(Destination(branch), no) << "the last entry decides a run";
  // The run that went to the false branch must not have lost the true one.
  EXPECT_EQ(Hotspot::Resolve(branch), yes);
  branch->RestoreNext();
  EXPECT_EQ(branch->next, yes);

  SetFlags({{"x", true}});
  EXPECT_EQ(Destination(branch), yes);
  // Names are compared with case, so "X" does not match. A run without a matching entry repeats
  // the last reading, here true, whereas Evaluate reports false.
  SetFlags({{"X", false}});
  EXPECT_EQ(Destination(branch), yes);
  EXPECT_FALSE(branch->Evaluate());
}

TEST_F(FlowStepsTest, IntegerBranchComparesWithItsConstant) {
  using enum ConditionalBranchStep::Comparison;
  // The two results differ only where a name is repeated: with x as 5 and then 0, Evaluate finds a
  // 5 and is true, but the run goes by the final 0 and takes the false branch. An entry of another
  // name, such as y, has no say. Both inequalities are strict, and comparison value 3 is false
  // even though 5 equals the constant.
  const struct {
    ConditionalBranchStep::Comparison comparison;
    std::vector<NamedIntEntry> entries;
    bool evaluates, runs;
  } cases[] = {{Greater, {{"x", 6}}, true, true},
               {Greater, {{"x", 5}}, false, false},
               {Less, {{"x", -6}}, true, true},
               {Less, {{"x", 5}}, false, false},
               {Equal, {{"x", 5}, {"y", 0}}, true, true},
               {Equal, {{"x", 5}, {"x", 0}}, true, false},
               {ConditionalBranchStep::Comparison{3}, {{"x", 5}}, false, false}};
  for (const auto& [comparison, entries, evaluates, runs] : cases) {
    SCOPED_TRACE(fmt::format("comparison {} of {}", static_cast<int>(comparison), entries.back().value));
    // A new branch for each row keeps the remembered reading of one row out of the next.
    const auto branch = MakeBranch();
    branch->kind = ConditionalBranchStep::Kind::NamedInt;
    branch->comparison = comparison;
    branch->constant = 5;
    SetInts(entries);
    EXPECT_EQ(branch->Evaluate(), evaluates);
    EXPECT_EQ(Destination(branch), runs ? yes : no);
  }
}

TEST_F(FlowStepsTest, FlagCheckThatFailedOnceKeepsItsAlternative) {
  const auto check = MakeStep<StoryFlagCheckStep>(yes);
  check->flagNameA = "a";
  check->expectedA = true;
  check->flagNameB = "b";
  check->alternative = no;

  // The expected value for b is left at its default, which is false, so this pair passes.
  SetFlags({{"a", true}}, {{"b", false}});
  EXPECT_EQ(Destination(check), yes);
  GlobalGameState::SetStoryFlag("b", true);
  EXPECT_FALSE(check->Evaluate());
  EXPECT_EQ(Destination(check), no);
  GlobalGameState::SetStoryFlag("b", false);
  EXPECT_TRUE(check->Evaluate());
  // Evaluate is true again, but the earlier failed run has settled the route on the alternative.
  EXPECT_EQ(Destination(check), no);
}

TEST_F(FlowStepsTest, SetFlagSetsEveryEntryOfItsName) {
  const auto step = MakeStep<SetStoryFlagStep>();
  step->flagName = "x";
  step->value = true;
  SetFlags({{"x", false}, {"y", false}}, {{"x", false}});
  RunChain(step);
  EXPECT_THAT(*GlobalGameState::storyFlagsA,
              ElementsAre(StoryFlagEntry{"x", true}, StoryFlagEntry{"y", false}));
  EXPECT_THAT(*GlobalGameState::storyFlagsB, ElementsAre(StoryFlagEntry{"x", true}));
  // One log line for each entry changed, across both lists.
  EXPECT_EQ(log.Count("Set the story flag"), 2);
}

TEST_F(FlowStepsTest, IntVariableGivesExactlyTheValuesOfItsMode) {
  using enum IntVariableStep::Mode;
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max(), kMin = -kMax - 1;
  // Entries start at 1, so adding -3 gives -2 and adding kMax wraps round to kMin. Random includes
  // both ends, even when the upper one is kMax. A reversed range, 9 to 2, gives its minimum, and
  // mode value 3 leaves the 1 untouched.
  const struct {
    IntVariableStep::Mode mode;
    std::int32_t amount, minimum, maximum;
    std::set<std::int32_t> outcomes;
  } cases[] = {{Add, -3, 0, 0, {-2}},
               {Add, kMax, 0, 0, {kMin}},
               {Set, 7, 0, 0, {7}},
               {Random, 0, 1, 3, {1, 2, 3}},
               {Random, 0, kMax - 1, kMax, {kMax - 1, kMax}},
               {Random, 0, 9, 2, {9}},
               {IntVariableStep::Mode{3}, 7, 0, 0, {1}}};
  const auto step = MakeStep<IntVariableStep>();
  step->variableName = "x";
  for (const auto& row : cases) {
    std::tie(step->mode, step->amount, step->minimum, step->maximum) =
        std::tie(row.mode, row.amount, row.minimum, row.maximum);
    // Fifty entries of one name each get their own draw, so a single run shows the whole range of
    // outcomes.
    SetInts(std::vector<NamedIntEntry>(50, {"x", 1}));
    RunChain(step);
    std::set<std::int32_t> outcomes;
    for (const NamedIntEntry& entry : *GlobalGameState::namedInts) outcomes.insert(entry.value);
    EXPECT_EQ(outcomes, row.outcomes);
  }
}

TEST_F(FlowStepsTest, SwitchFollowsItsSelectionOrItsHighestFlag) {
  const auto fork = MakeStep<BranchSwitchStep>();
  for (auto& way : fork->waySteps) way = MakeStep<HoldStep>();
  const auto select = MakeStep<BranchSelectStep>(fork);
  Step();
  // The select step leads on to the fork through next, but its branchSwitch is still unset, so the
  // fork takes its first way.
  EXPECT_EQ(Destination(select), fork->waySteps[0]) << "without a switch nothing is selected";

  select->branchSwitch = fork;
  hotspot->silent = true;
  // Selections count from 1, so 3 sets the flag at index 2. Both 0 and 6 lie outside the five
  // ways: they clear the flags, and the fork then repeats its last way, index 2.
  for (const std::int32_t selection : {3, 0, 6}) {
    TakeBusy();
    select->selection = selection;
    EXPECT_EQ(Destination(select), fork->waySteps[2]);
    EXPECT_THAT(fork->wayFlags, ElementsAre(false, false, selection == 3, false, false));
    EXPECT_EQ(TakeBusy(), "-");
  }

  // Flags 1 and 3 are both set, and the higher index wins.
  fork->wayFlags = {false, true, false, true, false};
  Step();
  EXPECT_EQ(Destination(fork), fork->waySteps[3]);
}

TEST_F(FlowStepsTest, ChapterIndexIsSetAtStart) {
  // The number may be assigned after spawning because it is read only in the step that follows.
  Spawn<ChapterIndexSetter>()->chapterNumber = 4;
  Step();
  EXPECT_EQ(GlobalGameState::chapterIndex, 4);
}

}  // namespace
