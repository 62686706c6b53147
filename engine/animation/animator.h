#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/objects/behaviour.h"

namespace engine {

/// Plays the states of a controller as its parameters direct. Naming a parameter that the controller
/// lacks, or has with another type, logs a warning and changes nothing.
class Animator final : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// The frame's animation step.
  static void AdvanceAll();

  void SetBool(const std::string& name, bool value);
  /// Stays set until a transition uses it up.
  void SetTrigger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, std::int32_t value);

  [[nodiscard]] bool GetBool(const std::string& name);
  [[nodiscard]] bool IsTriggerSet(const std::string& name);
  [[nodiscard]] float GetFloat(const std::string& name);
  [[nodiscard]] std::int32_t GetInteger(const std::string& name);
  [[nodiscard]] std::span<const AnimatorParameter> parameters();

  /// Returns to the default state and the default parameter values.
  void Rebind();
  /// Empty when the controller has no states.
  [[nodiscard]] std::string_view currentStateName();

  /// This frame's root motion, in world space.
  [[nodiscard]] Vector3 deltaPosition() const { return deltaPosition_; }
  /// Moves the object by `deltaPosition`.
  void ApplyBuiltinRootMotion();

  /// The built-in look-at of the inverse-kinematics pass: how much the head turns, from 0 to 1, and
  /// to which point. Both are kept until changed; nothing is solved.
  void SetLookAtWeight(float weight) { lookAtWeight_ = Clamp01(weight); }
  void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
  [[nodiscard]] float lookAtWeight() const { return lookAtWeight_; }
  [[nodiscard]] Vector3 lookAtPosition() const { return lookAtPosition_; }

  /// Assigning another one rebinds the animator.
  Ref<AnimatorController> controller;
  float speed = 1;
  /// Whether the animator moves its object itself. Left off when an `OnAnimatorMove` does.
  bool applyRootMotion = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Advance();
  void TakeTransition();
  void CallEvent(const std::string& operation);
  [[nodiscard]] bool CanTake(const AnimatorGraph::Transition& transition) const;
  [[nodiscard]] bool Holds(const AnimatorGraph::Condition& condition) const;
  [[nodiscard]] bool IsTrigger(const AnimatorGraph::Condition& condition) const;

  /// The graph of the present controller, to which the animator is then bound.
  const AnimatorGraph& Graph();
  /// Null, with a warning, when there is no such parameter.
  double* FindValue(const std::string& name, AnimatorParameterType type);
  void Set(const std::string& name, AnimatorParameterType type, double value);
  double Get(const std::string& name, AnimatorParameterType type);

  std::shared_ptr<const AnimatorGraph> graph_;
  std::vector<double> values_;
  std::size_t state_ = 0;
  float stateTime_ = 0;
  Vector3 deltaPosition_;
  float lookAtWeight_ = 0;
  Vector3 lookAtPosition_;
};

}  // namespace engine
