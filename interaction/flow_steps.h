#pragma once

// The steps that read or change the story. Those that branch do so by rewriting `next`. None adds an
// entry to the story: a name that no entry has is simply not found.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/story_entries.h"
#include "interaction/config.h"
#include "interaction/interaction_step.h"

/// Goes on with its authored `next` when a condition holds, else with the false branch.
class ConditionalBranchStep : public InstantStep {
 public:
  /// With any other kind the step decides nothing.
  enum class Kind : std::int32_t { StoryFlag, NamedInt };
  enum class Comparison : std::int32_t { Greater, Less, Equal };
  friend constexpr std::array<std::string_view, 2> EnumNames(Kind) { return {"StoryFlag", "NamedInt"}; }
  friend constexpr std::array<std::string_view, 3> EnumNames(Comparison) {
    return {"Greater", "Less", "Equal"};
  }

  static void Describe(engine::TypeInfo& type);

  /// Follows the last entry of the name; without one, what it read in its previous run.
  void Execute(engine::Ref<Hotspot> hotspot) override;
  /// Whether any entry of the name meets the condition. Changes nothing.
  [[nodiscard]] bool Evaluate() const;

  [[nodiscard]] engine::Ref<InteractionStep> TrueBranch() const { return captured_ ? authoredNext_ : next; }
  /// Remembers `next` as the true branch, unless that is done. `Execute` sees to this itself.
  void CaptureBranches();
  void RecaptureBranches();
  /// Puts the authored `next` back. Not while the step is running.
  void RestoreNext();

  std::string conditionName{config::kDefaultStoryName};
  bool expectedFlag = false;
  /// What the named integer is compared with.
  std::int32_t constant = 0;
  engine::Ref<InteractionStep> falseBranch;
  Kind kind = Kind::StoryFlag;
  Comparison comparison = Comparison::Equal;

 private:
  /// None for an entry of another name, or an unknown comparison.
  [[nodiscard]] std::optional<bool> Compare(const NamedIntEntry& entry) const;

  bool result_ = false;
  bool captured_ = false;
  engine::Ref<InteractionStep> authoredNext_;
};

/// Goes on with `next` while two story flags have their expected values. Once it has found otherwise
/// it takes the alternative, in that run and in every later one.
class StoryFlagCheckStep : public InstantStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  /// Whether both flags are as expected now. Changes nothing.
  [[nodiscard]] bool Evaluate() const;

  std::string flagNameA;
  bool expectedA = false;
  std::string flagNameB;
  bool expectedB = false;
  engine::Ref<InteractionStep> alternative;

 private:
  /// As last read; a flag that is not found keeps its value.
  bool valueA_ = false;
  bool valueB_ = false;
};

/// Sets every story flag of a name.
class SetStoryFlagStep : public InstantStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  std::string flagName{config::kDefaultStoryName};
  bool value = false;
};

/// Changes every named integer of a name.
class IntVariableStep : public InstantStep {
 public:
  /// Adding wraps round. Any other mode changes nothing.
  enum class Mode : std::int32_t { Add, Set, Random };
  friend constexpr std::array<std::string_view, 3> EnumNames(Mode) { return {"Add", "Set", "Random"}; }

  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  std::string variableName{config::kDefaultStoryName};
  Mode mode = Mode::Add;
  std::int32_t amount = 1;
  /// Both may be drawn. A minimum above the maximum gives the minimum.
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;

 private:
  [[nodiscard]] std::int32_t Changed(std::int32_t value) const;
};

/// Goes on along one of five ways.
class BranchSwitchStep final : public InstantStep {
 public:
  static constexpr std::size_t kWays = 5;

  static void Describe(engine::TypeInfo& type);

  /// Makes `next` the highest way whose flag is set, if any is. Runs every frame.
  void ApplySelection();

  std::array<bool, kWays> wayFlags{true};
  std::array<engine::Ref<InteractionStep>, kWays> waySteps;

 private:
  void Update() override { ApplySelection(); }
};

/// Selects the way of a switch. It starts unannounced and without an owner, so its finish raises the
/// busy event even in a silent hotspot's chain.
class BranchSelectStep : public InstantStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  /// From 1 to 5. Any other clears the switch's flags and leaves its `next` alone.
  std::int32_t selection = 1;
  engine::Ref<BranchSwitchStep> branchSwitch;
};

/// Sets the game's chapter index when it starts.
class ChapterIndexSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Apply();

  std::int32_t chapterNumber = 1;

 private:
  void Start() override { Apply(); }
};
