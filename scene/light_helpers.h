#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/rendering/light.h"
#include "engine/rendering/renderer.h"

/// Makes copies of objects that keep only what draws or lights them.
class StrippedCloneUtility : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// A copy under the source's parent whose root keeps only the kept types; its children keep
  /// everything. The removed components go at once, before any of them starts.
  static engine::Ref<engine::GameObject> CloneStripped(engine::Ref<engine::GameObject> source);
  /// Transform, mesh renderer, mesh filter, skinned mesh renderer or light, exactly: a derived type is not kept.
  [[nodiscard]] static bool IsKeptType(const engine::Component& component);
};

/// Adds a copy of its object that only adds light.
class LightCloneSetup : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float intensity = 1;
  float shadowStrength = 1;
  engine::LayerMask cullingMask{0};

 private:
  void Start() override;
};

/// Adds a copy of its object that only casts its shadow.
class ShadowOnlyClone : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::int32_t layer = 0;
  engine::ShadowCastingMode castingMode = engine::ShadowCastingMode::ShadowsOnly;
  bool receiveShadows = false;

 private:
  void Start() override;
};

/// Keeps a blob-shadow projector above the middle of two points, facing the second, with a far plane
/// that eases out while the ground is under it.
class BlobShadowProjector : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> endA;
  engine::Ref<engine::Transform> endB;
  engine::LayerMask groundMask;
  engine::Ref<engine::Projector> projector;
  float approachSpeed = 20;
  float farOnHit = 5;
  float farOnMiss = 1;
  float height = 1;

 private:
  void Update() override;
};

/// Moves a light's intensity towards a random whole level from 0 to 7, a new one every interval.
class LightFlicker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Light> light;
  float interval = 0.2f;
  float speed = 3;
  [[nodiscard]] float targetLevel() const { return targetLevel_; }

 private:
  void Start() override;
  void Update() override;

  float timer_ = 0;
  float targetLevel_ = 0;
};

/// Dims its light as a target moves from where it started towards the light.
class LightByDistance : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Where `value` lies along the line from `origin` (0) to `end` (1); 1 where the two ends meet.
  [[nodiscard]] static float ProjectRatio(engine::Vector3 origin, engine::Vector3 end, engine::Vector3 value);

  engine::Ref<engine::Transform> target;
  float exponent = 1.2f;

 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::Light> light_;
  engine::Vector3 startPoint_;
  float baseIntensity_ = 0;
};
