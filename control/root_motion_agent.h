#pragma once

#include "control/character_navigator.h"

/// On the main character's model: turns the animation's root motion into the agent's velocity.
class RootMotionAgent : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<CharacterNavigator> navigator;

 private:
  void Start() override;
  void OnAnimatorMove() override;

  engine::Ref<engine::NavMeshAgent> agent_;
  engine::Ref<engine::Animator> animator_;
};
