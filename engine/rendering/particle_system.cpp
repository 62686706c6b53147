#include "engine/rendering/particle_system.h"

#include "engine/data/type_registry.h"

namespace engine {
namespace {
const Register<ParticleSystem> registerParticleSystem;
}

void ParticleSystem::Describe(TypeInfo& type) {
  type.Field("startLifetime", &ParticleSystem::startLifetime);
  type.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
}

}  // namespace engine
