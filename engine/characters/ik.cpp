#include "engine/characters/ik.h"

#include "engine/data/type_registry.h"

namespace engine {
namespace {

const Register<BipedIk> registerBipedIk;
const Register<GrounderIk> registerGrounderIk;
const Register<FullBodyBipedIk> registerFullBodyBipedIk;
const Register<LookAtIk> registerLookAtIk;

}  // namespace

void BipedIk::Describe(TypeInfo& type) {
  type.Field("pelvisPositionWeight", &BipedIk::pelvisPositionWeight);
  type.Field("pelvisRotationWeight", &BipedIk::pelvisRotationWeight);
}

void GrounderIk::Describe(TypeInfo& /*type*/) {}

void FullBodyBipedIk::Describe(TypeInfo& type) {
  type.Field("rightHandTarget", &FullBodyBipedIk::rightHandTarget);
}

void LookAtIk::Describe(TypeInfo& type) {
  type.Field("target", &LookAtIk::target);
}

}  // namespace engine
