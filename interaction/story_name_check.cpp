// Reports, as a gameplay scene starts, the story flags and named integers that its steps name but that
// no list of the game state seeds: such a step would read false or 0, or change nothing.

#include "core/global_game_state.h"
#include "interaction/flow_steps.h"

namespace {

using engine::Inactive;

bool IsSeededFlag(std::string_view name) {
  bool seeded = false;
  GlobalGameState::ForEachStoryFlag([&](const StoryFlagEntry& entry) { seeded |= entry.name == name; });
  return seeded;
}

bool IsSeededInt(std::string_view name) {
  return std::ranges::any_of(engine::ElementsOf(GlobalGameState::namedInts),
                             [&](const NamedIntEntry& entry) { return entry.name == name; });
}

void Expect(const engine::Object& step, bool isFlag, const std::string& name) {
  if (name.empty() || (isFlag ? IsSeededFlag(name) : IsSeededInt(name))) return;
  engine::Log::Warning("{} names the {} \"{}\", which no list of the game state seeds", step.ToString(),
                       isFlag ? "story flag" : "named integer", name);
}

void CheckStoryNames() {
  using Kind = ConditionalBranchStep::Kind;
  for (const auto& step : engine::FindObjectsOfType<ConditionalBranchStep>(Inactive::Include)) {
    if (step->kind == Kind::StoryFlag || step->kind == Kind::NamedInt) {
      Expect(*step, step->kind == Kind::StoryFlag, step->conditionName);
    }
  }
  for (const auto& step : engine::FindObjectsOfType<StoryFlagCheckStep>(Inactive::Include)) {
    Expect(*step, true, step->flagNameA);
    Expect(*step, true, step->flagNameB);
  }
  for (const auto& step : engine::FindObjectsOfType<SetStoryFlagStep>(Inactive::Include)) {
    Expect(*step, true, step->flagName);
  }
  for (const auto& step : engine::FindObjectsOfType<IntVariableStep>(Inactive::Include)) {
    Expect(*step, false, step->variableName);
  }
}

const engine::Hook<>::Entry checkWhenStoryIsReady(GlobalGameState::storyReady, &CheckStoryNames);

}  // namespace
