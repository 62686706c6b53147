#pragma once

#include "engine/characters/ik.h"
#include "engine/engine.h"

/// Turns a character's head and eyes towards a target while it is in front of the head and near
/// enough, fading the look in and out. The eyes leave the target four times as fast as they reach it.
class LookAtDriver : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Its forward axis is the direction of view.
  engine::Ref<engine::Transform> head;
  /// Where angle and distance are measured from.
  engine::Ref<engine::Transform> eyeOrigin;
  engine::Ref<engine::Transform> lookTarget;
  engine::Ref<engine::BipedIk> bipedIk;
  /// Degrees and metres, both inclusive.
  float maxAngle = 45;
  float maxDistance = 10;
  /// Per second.
  float speed = 1;
  float weight = 0;
  float eyesWeight = 0;
  float eyesFactor = 1;
  float headFactor = 0.5f;
  float bodyFactor = 0.25f;

 private:
  void Update() override;
};

/// Ramps the master weight of a rig component from 0 to 1 after the scene starts, then leaves it.
class IkWeightFader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::GrounderIk> ikComponent;
  /// Per second.
  float speed = 2;
  float weight = 0;

 private:
  void Update() override;
};

/// Ramps the overall look-at weight of a biped rig from 0 to 1 after the scene starts, then leaves it.
class LookAtWeightFader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::BipedIk> bipedIk;
  /// Per second.
  float speed = 2;
  float weight = 0;

 private:
  void Update() override;
};
