#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/rendering/particle_system.h"

/// An effect that collapses when particles of another system hit it and grows back, about 10 s later.
/// It grows in once after it starts, and ignores hits while it does.
class ParticleHitEffect : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Ignored while a sequence runs.
  void Hit();

  engine::Ref<engine::ParticleSystem> idleEffect;
  engine::Ref<engine::ParticleSystem> burstEffect;
  /// Set while it appears or has been hit.
  bool busy = false;

 private:
  void Start() override;

  engine::Coroutine Appear();
  engine::Coroutine Collapse();
  void SetIdleScale(float scale);
};

/// Passes the particle hits of its own system on to the `ParticleHitEffect`s they land on.
class ParticleCollisionRelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

 private:
  void Start() override;
  void OnParticleCollision(engine::Ref<engine::GameObject> other) override;

  std::vector<engine::ParticleCollisionEvent> collisionEvents_;
  engine::Ref<engine::ParticleSystem> ownParticles_;
};

/// Switches a system's emission at start, then switches its own object off.
class EmissionToggle : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Apply();

  engine::Ref<engine::ParticleSystem> particles;
  bool emissionOn = false;

 private:
  void Start() override { Apply(); }
};

/// Draws its own system's emission rate anew every frame.
class RandomEmissionRate : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float minRate = 0.1f;
  float maxRate = 3;

 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::ParticleSystem> ownParticles_;
};

/// Sits where a line between two points first hits something, emitting while it does, and spawns a
/// prefab each time the line starts or stops hitting.
class EmissionFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::GameObject> hitStartPrefab;
  engine::Ref<engine::Transform> lineStart;
  engine::Ref<engine::Transform> lineEnd;
  engine::Ref<engine::GameObject> hitEndPrefab;
  bool hitting = false;
  engine::LayerMask hitMask;
  engine::Ref<engine::ParticleSystem> particles;

 private:
  void Update() override;
};

/// Destroys its object once its particles have died.
class ParticleAutoDestroy : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float fallbackLifetime = 3;
  /// Takes the start lifetime of the system on its own object, less 0.01 s, instead.
  bool useStartLifetime = false;

 private:
  void Start() override;
};
