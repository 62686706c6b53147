#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/rendering/particle_system.h"

/// Carries a shooter; firing is blocked while `blocking` is set.
class ShooterHolder : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  bool blocking = false;
};

/// Fires on the fire button, at most once every `fireInterval` seconds of game time, and places an
/// impact effect chosen by the physic material of the surface that the shot hits.
class ImpactShooter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float fireInterval = 0.25f;
  float range = 20;
  engine::Ref<engine::Transform> muzzle;
  engine::Ref<engine::ParticleSystem> muzzleEffectA;
  engine::Ref<engine::ParticleSystem> muzzleEffectB;
  engine::Ref<engine::GameObject> primaryImpact;
  engine::Ref<engine::GameObject> secondImpact;
  engine::Ref<engine::GameObject> thirdImpact;
  engine::Ref<engine::GameObject> fourthImpact;
  engine::Ref<engine::GameObject> fifthImpact;
  /// One is drawn for the sixth and seventh materials.
  std::vector<engine::Ref<engine::GameObject>> randomImpacts;
  engine::Ref<engine::GameObject> sixthImpact;
  /// Game time after which the next shot may go.
  float nextFireTime = 0;

 private:
  void Start() override;
  void Update() override;

  void Fire();
  void PlaceImpacts(std::size_t material, const engine::RaycastHit& hit);
  void PlaceImpact(engine::Ref<engine::GameObject> prefab, const engine::RaycastHit& hit);

  engine::Ref<engine::Animator> shooterAnimator_;
  engine::Ref<ShooterHolder> holder_;
};
