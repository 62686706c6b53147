#pragma once

#include <vector>

#include "engine/objects/behaviour.h"
#include "engine/objects/transform.h"

// The inverse-kinematics components. They hold what the game gives them; nothing is solved.
namespace engine {

/// One solver of a rig: how much it pulls its bones to their goal, from 0 to 1.
class IkSolver {
 public:
  [[nodiscard]] float positionWeight() const { return positionWeight_; }
  /// Clamped to 0..1; NaN gives 0.
  void SetPositionWeight(float weight) { positionWeight_ = Clamp01(weight); }

 private:
  float positionWeight_ = 1;
};

/// An arm or a leg, which also turns its end bone.
class IkLimbSolver : public IkSolver {
 public:
  [[nodiscard]] float rotationWeight() const { return rotationWeight_; }
  /// Clamped to 0..1; NaN gives 0.
  void SetRotationWeight(float weight) { rotationWeight_ = Clamp01(weight); }

 private:
  float rotationWeight_ = 1;
};

/// Turns the body, head and eyes towards a point; the overall weight is the position weight.
class IkLookAtSolver : public IkSolver {
 public:
  /// Each clamped to 0..1.
  void SetLookAtWeight(float weight, float body, float head, float eyes) {
    SetLookAtWeight(weight);
    bodyWeight_ = Clamp01(body);
    headWeight_ = Clamp01(head);
    eyesWeight_ = Clamp01(eyes);
  }
  void SetLookAtWeight(float weight) { SetPositionWeight(weight); }

  [[nodiscard]] float bodyWeight() const { return bodyWeight_; }
  [[nodiscard]] float headWeight() const { return headWeight_; }
  [[nodiscard]] float eyesWeight() const { return eyesWeight_; }
  /// Clamped to 0..1.
  void SetEyesWeight(float weight) { eyesWeight_ = Clamp01(weight); }

 private:
  float bodyWeight_ = 0.5f;
  float headWeight_ = 1;
  float eyesWeight_ = 0;
};

/// The bones a biped rig works on. An empty one is left alone by its solver.
struct BipedReferences {
  Ref<Transform> root, pelvis;
  Ref<Transform> leftThigh, leftCalf, leftFoot;
  Ref<Transform> rightThigh, rightCalf, rightFoot;
  Ref<Transform> leftUpperArm, leftForearm, leftHand;
  Ref<Transform> rightUpperArm, rightForearm, rightHand;
  Ref<Transform> head;
  /// Lowest first.
  std::vector<Ref<Transform>> spine;
  std::vector<Ref<Transform>> eyes;
};

/// The main character's rig.
class BipedIk final : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  BipedReferences references;
  IkLimbSolver leftFoot, rightFoot, leftHand, rightHand;
  IkSolver spine, aim;
  IkLookAtSolver lookAt;
  /// How much the pelvis is held to its goal, by position and by rotation.
  float pelvisPositionWeight = 0;
  float pelvisRotationWeight = 0;
};

/// Keeps a character's feet on the ground; its master weight scales all it does.
class GrounderIk final : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  [[nodiscard]] float weight() const { return weight_; }
  /// Clamped to 0..1; NaN gives 0.
  void SetWeight(float weight) { weight_ = Clamp01(weight); }

 private:
  float weight_ = 1;
};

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
