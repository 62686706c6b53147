#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "interaction/interaction_step.h"
#include "interaction/timed_steps.h"

class CharacterNavigator;
class CharacterWalker;

/// Walks a character to a target, or as near as it gets. A new ground target ends a chain that is on
/// this step.
class WalkToTargetInteraction : public InteractionStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  void Tick() override;
  void Finish() override;
  [[nodiscard]] bool GivesWayToNewTarget() const override { return true; }

  /// Carries a `CharacterNavigator` or a `CharacterWalker`.
  engine::Ref<engine::GameObject> character;
  /// Without one, the main character walks to the step itself and any other stays where it is.
  engine::Ref<engine::Transform> target;

 private:
  [[nodiscard]] bool HasArrived() const;
  [[nodiscard]] bool IsUnderWay() const;

  engine::Vector3 targetPoint_;
  engine::Ref<CharacterNavigator> navigator_;
  engine::Ref<CharacterWalker> walker_;
};

/// Turns a character towards a target. The chain waits only for the main character's turn. The step
/// has no owner, so it reports busy even for a silent hotspot.
class TurnToTargetStep : public CountdownStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  void Tick() override;

  /// Only held: the navigator says how long a turn takes.
  float turnTime = 0.25f;
  /// None stands for the step's own place.
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::GameObject> character;

 private:
  void Turn(CharacterNavigator& navigator, engine::Transform& goal);
};

/// Sets one parameter of a character's animator and waits.
class AnimatorParameterStep : public CountdownStep {
 public:
  /// Other values set nothing.
  enum class Kind : std::int32_t { Bool, Trigger, Integer, Float };
  friend constexpr std::array<std::string_view, 4> EnumNames(Kind) {
    return {"Bool", "Trigger", "Integer", "Float"};
  }

  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  void Tick() override;

  float duration = 0;
  engine::Ref<engine::GameObject> target;
  Kind kind = Kind::Bool;
  std::string parameterName;
  bool boolValue = false;
  /// Truncated toward zero for an integer.
  float number = 0;
};
