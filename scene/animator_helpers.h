#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "scene/config.h"
#include "scene/configuration_fault.h"

// Components that set animator parameters, speeds and the look-at from scene data.

/// Takes the animator of `Target` and sets one parameter, of the kind that `Kind` gives.
class AnimatorParameterSetter : public engine::Behaviour {
 public:
  /// The values of `Kind`; any other sets nothing.
  enum Kinds : std::int32_t { kBool = 0, kTrigger = 1, kInteger = 2, kFloat = 3 };

  static void Describe(engine::TypeInfo& type);
  void Apply();

  engine::Ref<engine::GameObject> Target;
  engine::Ref<engine::Animator> TargetAnimator;
  std::string ParameterName;
  bool BoolValue = true;
  float NumberValue = 0;
  std::int32_t Kind = kTrigger;

 private:
  void Start() override { Apply(); }
};

class AnimatorSpeedSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();
  void ResetSpeed();

  engine::Ref<engine::Animator> TargetAnimator;
  float SpeedValue = 0.65f;

 private:
  void Start() override { Apply(); }
};

/// Rebinds two animators, sets a bool on each and deactivates its own object.
class AnimatorPairReset : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  engine::Ref<engine::Animator> AnimatorA;
  engine::Ref<engine::Animator> AnimatorB;
  std::string ParameterA{config::kPairResetParameter};
  std::string ParameterB{config::kPairResetParameter};
  bool ValueA = true;
  bool ValueB = true;

 private:
  void Start() override { Apply(); }
};

class AnimatorBoolSwitch : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void SetOn();
  void SetOff();

  engine::Ref<engine::Animator> TargetAnimator;
};

/// Sets a bool, then a float, then fires a trigger, each if asked, all under one name.
class AnimatorParamByName : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  /// Its own object's when left empty.
  engine::Ref<engine::Animator> TargetAnimator;
  bool SetBoolParameter = false;
  bool BoolValue = false;
  bool SetFloatParameter = false;
  float FloatValue = 0;
  bool FireTrigger = false;
  std::string ParameterName{config::kParamByNameParameter};

 private:
  void Start() override { Apply(); }
};

class RandomAnimatorFloat : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  std::string ParameterName;
  float MinValue = 0;
  float MaxValue = 1.0f;
  engine::Ref<engine::Animator> TargetAnimator;

 private:
  void Start() override { Apply(); }
};

/// Every `PickInterval` seconds (every frame at 0), sets one of its bools true and the others false.
class RandomAnimatorBools : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Pick();
  void ClearAll();

  engine::Ref<engine::Animator> TargetAnimator;
  std::vector<std::string> ParameterNames;
  float PickInterval = 0;
  float Countdown = 0;

 private:
  void Start() override;
  void Update() override;

  ConfigurationFault emptyList_;
};

/// In the animator's inverse-kinematics pass, turns the head fully towards `LookTarget` while
/// `LookActive` is set.
class AnimatorLookAtIK : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Its own object's, taken at start.
  engine::Ref<engine::Animator> TargetAnimator;
  bool LookActive = false;
  engine::Ref<engine::Transform> LookTarget;

 private:
  void Start() override;
  void OnAnimatorIK(std::int32_t layerIndex) override;
};
