/*
 * Keeps a list of the enabled bodies and, at each fixed step, turns their velocities into changes
 * of their transforms. Torques either gather in `pendingAcceleration_` until that step or change
 * `angularVelocity` at once. The step brings the angular velocity up to date and limits it before
 * turning the object, so a torque already shows in the same step.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/config.h"
#include "engine/data/type_registry.h"
#include "engine/objects/transform.h"
#include "engine/runtime/run_static.h"

namespace engine {
namespace {

const Register<Rigidbody> registerRigidbody{
    "Moves its object by its velocities after each fixed step's `FixedUpdate`."};
const Register<FixedJoint> registerFixedJoint{"Joins its rigidbody to another, rigidly."};
const Register<HingeJoint> registerHingeJoint{"Joins its rigidbody to another about an axis."};

/// The active and enabled ones, in the order they were enabled.
auto& bodies = RunStatic<std::vector<Rigidbody*>>();

}  // namespace

void Rigidbody::Describe(TypeInfo& type) {
  type.Field("velocity", &Rigidbody::velocity);
  type.Field("angularVelocity", &Rigidbody::angularVelocity);
  type.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
  AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  // One NaN or infinity added here would stay in the sum and spoil the angular velocity from then
  // on.
  if (!IsFinite(torque)) return;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    pendingAcceleration_ += torque;
  } else {
    angularVelocity += torque;
  }
}

void Rigidbody::OnEnable() {
  bodies.push_back(this);
}

void Rigidbody::OnDisable() {
  std::erase(bodies, this);
}

void Rigidbody::IntegrateAll() {
  for (Rigidbody* body : bodies) body->Integrate(config::kFixedDeltaTime);
}

void Rigidbody::Integrate(float seconds) {
  // Taking the sum also clears it, so a torque acts for one step. With a step of 0.02 s, a torque
  // of 50 adds 1 radian per second.
  angularVelocity += std::exchange(pendingAcceleration_, {}) * seconds;
  const float spin = Length(angularVelocity);
  const float limit = std::max(maxAngularVelocity, 0.0f);
  // The limit is at least 0, so `spin` is above 0 whenever it divides.
  if (spin > limit) angularVelocity *= limit / spin;

  Transform& body = transform();
  // A body at rest is not written, so that a child's local pose does not drift.
  if (velocity != Vector3{} && IsFinite(velocity)) body.SetPosition(body.position() + velocity * seconds);
  const Vector3 axis = Normalized(angularVelocity);
  if (axis != Vector3{}) {
    // The turn stands on the left because its axis is in world space; normalizing stops rounding
    // errors from building up over the steps.
    body.SetRotation(
        glm::normalize(glm::angleAxis(Length(angularVelocity) * seconds, axis) * body.rotation()));
  }
}

void Joint::Describe(TypeInfo& type) {
  type.Field("connectedBody", &Joint::connectedBody);
}

}  // namespace engine
