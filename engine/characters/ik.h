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

  /// How much the solver turns the head, from 0 to 1.
  [[nodiscard]] float weight() const { return weight_; }
  /// Clamped to 0..1; NaN gives 0.
  void SetWeight(float weight) { weight_ = Clamp01(weight); }

  /// The solver's target.
  Ref<Transform> target;

 private:
  float weight_ = 1;
};

}  // namespace engine
