#include "engine/characters/ik.h"

#include "engine/data/type_registry.h"

namespace engine {
namespace {

const Register<BipedIk> registerBipedIk;
const Register<FullBodyBipedIk> registerFullBodyBipedIk;
const Register<LookAtIk> registerLookAtIk;

}  // namespace

void FullBodyBipedIk::Describe(TypeInfo& type) {
  type.Field("rightHandTarget", &FullBodyBipedIk::rightHandTarget);
}

void LookAtIk::Describe(TypeInfo& type) {
  type.Field("target", &LookAtIk::target);
}

}  // namespace engine
