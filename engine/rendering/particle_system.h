#pragma once

#include "engine/objects/behaviour.h"

namespace engine {

/// The settings of a particle effect. No particle is simulated.
class ParticleSystem : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Seconds that each particle lives.
  float startLifetime = 5;
  bool emissionEnabled = true;
};

}  // namespace engine
