#pragma once

#include <string>

#include "control/config.h"
#include "core/state_machine.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"

/// Where the hands of a character belong, on something it carries.
class IkLink : public engine::Component {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> leftHand;
  engine::Ref<engine::Transform> rightHand;
};

/// Walks and turns a character other than the player, by its animation's root motion.
class CharacterWalker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Walks as near to where the target is now as it can get.
  void WalkTo(engine::Ref<engine::Transform> target);
  /// Turns to face the target.
  void SlideTo(engine::Ref<engine::Transform> target);
  /// For `CharacterWalkerDriver`.
  void RootMotionStep();

  /// None before the walker has started.
  [[nodiscard]] engine::Ref<engine::Animator> GetAnimator() const { return animator_; }
  /// False as well while the walker is off, as the walk cannot end then.
  [[nodiscard]] bool IsWalking() const { return machine_.CurrentState() == &walk_ && isActiveAndEnabled(); }

  engine::Ref<IkLink> ikLink;
  engine::Ref<engine::GameObject> character;
  float arrivalDistance = 0.2f;
  /// The animator bool that is true while the character stands.
  std::string idleParameter = config::kIdleParameter;
  /// Radians per second.
  float turnSpeed = 10;

 private:
  void Start() override;
  void Update() override { machine_.Update(); }

  void SetupStates();
  void SetAnimatorBool(const std::string& name, bool value);
  void SetLookAtEnabled(bool enabled);
  void StopAgent();

  void EnterWalk();
  void UpdateWalk();
  void ExitWalk();

  engine::Ref<engine::NavMeshAgent> agent_;
  engine::Ref<engine::Animator> animator_;
  StateMachine machine_;
  StateMachineState idle_;
  StateMachineState walk_;
};

/// On a walker's animated model: passes the animator's root motion on to the walker.
class CharacterWalkerDriver : public engine::Behaviour {
 public:
  /// Set by the walker when it starts.
  engine::Ref<CharacterWalker> walker;

 private:
  void OnAnimatorMove() override;
};
