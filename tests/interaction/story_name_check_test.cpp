/*
 * Builds a scene whose steps refer to story flags and named integers, some seeded by the game
 * state and some not, and expects one log line for each name that is missing from the list of its
 * kind.
 */
#include "core/global_game_state.h"
#include "interaction/flow_steps.h"
#include "tests/support/world_test.h"

namespace {

using StoryNameCheck = WorldTest;

TEST_F(StoryNameCheck, StepsThatNameWhatNoListSeedsAreReportedAsTheSceneStarts) {
  LoadScene("Garden", [] {
    const auto state = Spawn<GlobalGameState>("GameState");
    *state->sceneStoryFlagsB = {{"gateOpen", false}};
    *state->sceneNamedInts = {{"coins", 3}};
    // Matches a seeded flag exactly and must stay silent, as must "Counter" and "Check" below.
    Spawn<SetStoryFlagStep>("Seeded", [](SetStoryFlagStep& step) { step.flagName = "gateOpen"; });
    Spawn<SetStoryFlagStep>("Typo", [](SetStoryFlagStep& step) { step.flagName = "gateOpened"; });
    Spawn<IntVariableStep>("Counter", [](IntVariableStep& step) { step.variableName = "coins"; });
    Spawn<IntVariableStep>("Stranger", [](IntVariableStep& step) { step.variableName = "gems"; });
    Spawn<StoryFlagCheckStep>("Check", [](StoryFlagCheckStep& step) {
      step.flagNameA = "gateOpen";
      step.flagNameB = "";  // left unused
    });
    Spawn<ConditionalBranchStep>("Branch", [](ConditionalBranchStep& step) {
      // The kind decides which list is searched: "gateOpen" exists among the flags, yet is
      // reported because integers are asked for.
      step.kind = ConditionalBranchStep::Kind::NamedInt;
      step.conditionName = "gateOpen";  // a flag, not an integer
    });
  });
  Step();
  // Typo, Stranger and Branch make the three; the lines below tie each to its object, step type
  // and name.
  EXPECT_EQ(log.Count("which no list of the game state seeds"), 3);
  EXPECT_EQ(log.Count("Typo (SetStoryFlagStep) names the story flag \"gateOpened\""), 1);
  EXPECT_EQ(log.Count("Stranger (IntVariableStep) names the named integer \"gems\""), 1);
  EXPECT_EQ(log.Count("Branch (ConditionalBranchStep) names the named integer \"gateOpen\""), 1);
}

}  // namespace
