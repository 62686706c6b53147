#pragma once

#include "engine/objects/behaviour.h"
#include "engine/objects/transform.h"

// The inverse-kinematics components. They hold what the game gives them; nothing is solved.
namespace engine {

/// The main character's rig.
class BipedIk final : public Behaviour {};

/// The rig of another character.
class FullBodyBipedIk final : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  Ref<Transform> rightHandTarget;
};

/// Turns a character's head towards a target.
class LookAtIk final : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  Ref<Transform> target;
};

}  // namespace engine
