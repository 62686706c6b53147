#pragma once

#include <cstdint>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

/// The kind of ground its object is, for footsteps: 0 to 21.
class FootstepSurface : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::int32_t surfaceIndex = 3;
};

/// Sounds a footstep each time its point comes down onto ground, telling the sound what it lands on.
class FootstepSounds : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void PlayFootstep();

  engine::LayerMask groundMask;
  engine::LayerMask surfaceMask;
  float groundProbeLength = 0.1f;
  float surfaceProbeLength = 20;
  engine::Ray probeRay;
  std::optional<engine::RaycastHit> probeHit;
  bool grounded = false;
  engine::Ref<engine::GameObject> footstepPrefab;
  std::int32_t surfaceIndex = 3;

 private:
  void Update() override;
  engine::Coroutine SetSurfaceParameter(std::int32_t surface, engine::Ref<engine::audio::EventEmitter> emitter);
};
