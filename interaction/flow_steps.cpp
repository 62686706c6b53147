/*
 * Reads and changes the story flags and named integers in GlobalGameState, and branches by
 * rewriting next. The testing steps do that inside Execute, while the switch follows its flags
 * every frame and whenever a select step changes them. Evaluate answers without touching the step,
 * and its answer can differ from the way Execute takes, since Execute falls back on values
 * remembered from earlier runs when a name has no entry.
 */
#include "interaction/flow_steps.h"

#include "core/global_game_state.h"
#include "engine/maths/random.h"

namespace {

const engine::Register<ConditionalBranchStep> registerConditionalBranchStep{
    "Goes on with its authored `next` when a condition holds, else with the false branch."};
const engine::Register<StoryFlagCheckStep> registerStoryFlagCheckStep{
    "Goes on with `next` while two story flags have their expected values."};
const engine::Register<SetStoryFlagStep> registerSetStoryFlagStep{"Sets every story flag of a name."};
const engine::Register<IntVariableStep> registerIntVariableStep{"Changes every named integer of a name."};
const engine::Register<BranchSwitchStep> registerBranchSwitchStep{"Goes on along one of five ways."};
const engine::Register<BranchSelectStep> registerBranchSelectStep{"Selects the way of a switch."};
const engine::Register<ChapterIndexSetter> registerChapterIndexSetter{
    "Sets the game's chapter index when it starts."};

std::span<NamedIntEntry> NamedInts() {
  return engine::ElementsOf(GlobalGameState::namedInts);
}

}  // namespace

void ConditionalBranchStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("conditionName", &ConditionalBranchStep::conditionName);
  type.Field("expectedFlag", &ConditionalBranchStep::expectedFlag);
  type.Field("constant", &ConditionalBranchStep::constant);
  type.Field("falseBranch", &ConditionalBranchStep::falseBranch);
  type.Field("kind", &ConditionalBranchStep::kind);
  type.Field("comparison", &ConditionalBranchStep::comparison);
}

void ConditionalBranchStep::Execute(engine::Ref<Hotspot> hotspot) {
  // Must come before next is rewritten, or a first run that took the false branch would make it
  // the true branch of later runs.
  CaptureBranches();
  InteractionStep::Execute(hotspot);
  if (kind == Kind::StoryFlag) {
    GlobalGameState::ForEachStoryFlag([&](const StoryFlagEntry& entry) {
      if (entry.name == conditionName) result_ = entry.flag;
    });
    // Here result_ is the flag's own value, not the outcome of the test: with expectedFlag false,
    // a flag that is false leads to the true branch.
    next = result_ == expectedFlag ? TrueBranch() : falseBranch;
  } else if (kind == Kind::NamedInt) {
    // The last entry of the name decides, where Evaluate is content with any. With Greater and a
    // constant of 3, entries of 5 and then 2 lead to the false branch, though Evaluate returns
    // true.
    for (const NamedIntEntry& entry : NamedInts()) result_ = Compare(entry).value_or(result_);
    next = result_ ? TrueBranch() : falseBranch;
  }
}

bool ConditionalBranchStep::Evaluate() const {
  bool holds = false;
  if (kind == Kind::StoryFlag) {
    GlobalGameState::ForEachStoryFlag([&](const StoryFlagEntry& entry) {
      holds |= entry.name == conditionName && entry.flag == expectedFlag;
    });
  } else if (kind == Kind::NamedInt) {
    for (const NamedIntEntry& entry : NamedInts()) holds |= Compare(entry).value_or(false);
  }
  return holds;
}

std::optional<bool> ConditionalBranchStep::Compare(const NamedIntEntry& entry) const {
  if (entry.name != conditionName) return std::nullopt;
  switch (comparison) {
    case Comparison::Greater:
      return entry.value > constant;
    case Comparison::Less:
      return entry.value < constant;
    case Comparison::Equal:
      return entry.value == constant;
  }
  return std::nullopt;
}

void ConditionalBranchStep::CaptureBranches() {
  if (!captured_) RecaptureBranches();
}

// Replaces an earlier capture with the current next, so it is only right while next holds the
// authored step and not a branch already taken.
void ConditionalBranchStep::RecaptureBranches() {
  authoredNext_ = next;
  captured_ = true;
}

void ConditionalBranchStep::RestoreNext() {
  // Read before the capture is dropped: without one, TrueBranch returns next itself, which may be
  // the false branch.
  next = TrueBranch();
  captured_ = false;
}

void StoryFlagCheckStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("flagNameA", &StoryFlagCheckStep::flagNameA);
  type.Field("expectedA", &StoryFlagCheckStep::expectedA);
  type.Field("flagNameB", &StoryFlagCheckStep::flagNameB);
  type.Field("expectedB", &StoryFlagCheckStep::expectedB);
  type.Field("alternative", &StoryFlagCheckStep::alternative);
}

void StoryFlagCheckStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  GlobalGameState::ForEachStoryFlag([&](const StoryFlagEntry& entry) {
    const auto read = [&](bool& value) {
      value = entry.flag;
      engine::Log::Info("Checking the story flag {}", entry.name);
    };
    // Two separate tests, so that one entry serves both when the names are equal.
    if (entry.name == flagNameA) read(valueA_);
    if (entry.name == flagNameB) read(valueB_);
  });
  // Nothing here puts the authored next back, which is why the alternative also holds for later
  // runs.
  if (valueA_ != expectedA || valueB_ != expectedB) next = alternative;
}

bool StoryFlagCheckStep::Evaluate() const {
  return GlobalGameState::GetStoryFlag(flagNameA) == expectedA &&
         GlobalGameState::GetStoryFlag(flagNameB) == expectedB;
}

void SetStoryFlagStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("flagName", &SetStoryFlagStep::flagName);
  type.Field("value", &SetStoryFlagStep::value);
}

void SetStoryFlagStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  GlobalGameState::ForEachStoryFlag([&](StoryFlagEntry& entry) {
    if (entry.name != flagName) return;
    entry.flag = value;
    engine::Log::Info("Set the story flag {} to {}", flagName, value);
  });
}

void IntVariableStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("variableName", &IntVariableStep::variableName);
  type.Field("mode", &IntVariableStep::mode);
  type.Field("amount", &IntVariableStep::amount);
  type.Field("minimum", &IntVariableStep::minimum);
  type.Field("maximum", &IntVariableStep::maximum);
}

void IntVariableStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  for (NamedIntEntry& entry : NamedInts()) {
    if (entry.name == variableName) entry.value = Changed(entry.value);
  }
}

std::int32_t IntVariableStep::Changed(std::int32_t value) const {
  switch (mode) {
    case Mode::Add:
      // Added in 64 bits because signed overflow in 32 is undefined; the cast then wraps
      // 2147483647 + 1 to -2147483648.
      return static_cast<std::int32_t>(std::int64_t{value} + amount);
    case Mode::Set:
      return amount;
    case Mode::Random:
      // The upper end is exclusive, hence the + 1: 1 to 3 is drawn from the range 1 to 4. Widening
      // first keeps a maximum of 2147483647 from overflowing.
      return static_cast<std::int32_t>(engine::Random::RangeInt(minimum, std::int64_t{maximum} + 1));
  }
  return value;
}

void BranchSwitchStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("wayFlags", &BranchSwitchStep::wayFlags);
  type.Field("waySteps", &BranchSwitchStep::waySteps);
}

void BranchSwitchStep::ApplySelection() {
  for (std::size_t way = 0; way < kWays; ++way) {
    // There is no break, so a later way overwrites an earlier one: with the second and fourth
    // flags set, next becomes the fourth step, even if that is empty.
    if (wayFlags[way]) next = waySteps[way];
  }
}

void BranchSelectStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("selection", &BranchSelectStep::selection);
  type.Field("branchSwitch", &BranchSelectStep::branchSwitch);
}

void BranchSelectStep::Execute(engine::Ref<Hotspot>) {
  if (!branchSwitch) return;
  std::int32_t way = 0;
  // The number rises before it is compared, so ways count from 1: a selection of 3 sets
  // wayFlags[2] and clears the other four.
  for (bool& flag : branchSwitch->wayFlags) flag = ++way == selection;
  // Without this the switch would keep its former next until its own Update.
  branchSwitch->ApplySelection();
}

void ChapterIndexSetter::Describe(engine::TypeInfo& type) {
  type.Field("chapterNumber", &ChapterIndexSetter::chapterNumber);
  type.Operation("Apply", &ChapterIndexSetter::Apply);
}

void ChapterIndexSetter::Apply() {
  GlobalGameState::chapterIndex = chapterNumber;
}
