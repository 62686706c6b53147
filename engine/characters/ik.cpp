/*
 * Registers the inverse-kinematics components and names the fields that each exposes. The private
 * weights are not among them and change through setters that clamp.
 */
#include "engine/characters/ik.h"

#include "engine/data/type_registry.h"

namespace engine {
namespace {

const Register<BipedIk> registerBipedIk{"The main character's rig."};
const Register<GrounderIk> registerGrounderIk{
    "Keeps a character's feet on the ground; its master weight scales all it does."};
const Register<FullBodyBipedIk> registerFullBodyBipedIk{"The rig of another character."};
const Register<LookAtIk> registerLookAtIk{"Turns a character's head towards a target."};

}  // namespace

// Both are plain floats: unlike the solvers' weights, nothing here clamps them to 0..1.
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
