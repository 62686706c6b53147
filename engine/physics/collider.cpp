/*
 * Turns colliders from local sizes into world shapes and enters them with the physics while they
 * are enabled. Each `WorldShape` scales its own dimensions by `lossyScale` and leaves the centre
 * and rotation to `Placed`. The shape is computed anew at each call and nothing is kept here.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/type_registry.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

const Register<PhysicMaterial> registerPhysicMaterial{
    "How a surface feels; known by its name, which the game reads."};
const Register<BoxCollider> registerBoxCollider{"A box that rays hit and triggers notice."};
const Register<SphereCollider> registerSphereCollider{"A sphere that rays hit and triggers notice."};
const Register<CapsuleCollider> registerCapsuleCollider{"Stands along its object's Y axis."};

// The centre is still local and goes through the whole hierarchy, while `halfExtents` and `radius`
// must already be in world scale.
Shape Placed(const Collider& collider, Vector3 halfExtents, float radius) {
  const Transform& transform = collider.transform();
  return {transform.TransformPoint(collider.center), transform.rotation(), halfExtents, radius};
}

}  // namespace

void Collider::Describe(TypeInfo& type) {
  type.Field("isTrigger", &Collider::isTrigger);
  type.Field("triggerLayers", &Collider::triggerLayers);
  type.Field("center", &Collider::center);
  type.Field("material", &Collider::sharedMaterial);
}

void Collider::OnEnable() {
  Physics::Add(*this);
}

void Collider::OnDisable() {
  Physics::Remove(*this);
}

void BoxCollider::Describe(TypeInfo& type) {
  Collider::Describe(type);
  type.Field("size", &BoxCollider::size);
}

Shape BoxCollider::WorldShape() const {
  // The absolute value keeps a mirroring scale from giving negative extents: size 2 at scale -3
  // gives a half extent of 3.
  return Placed(*this, glm::abs(size * transform().lossyScale()) / 2.0f, 0);
}

void SphereCollider::Describe(TypeInfo& type) {
  Collider::Describe(type);
  type.Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::WorldShape() const {
  const Vector3 scale = glm::abs(transform().lossyScale());
  // A sphere has one radius, so the largest axis decides: 0.5 at scale (1, 2, 3) becomes 1.5.
  return Placed(*this, {}, std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeInfo& type) {
  Collider::Describe(type);
  type.Field("radius", &CapsuleCollider::radius);
  type.Field("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::WorldShape() const {
  const Vector3 scale = glm::abs(transform().lossyScale());
  const float worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
  // The half extent is that of the inner segment, without the round ends: height 2 and radius 0.5
  // unscaled leave 0.5. A capsule shorter than its two ends is held at 0, which makes it a sphere.
  return Placed(*this, {0, std::max(0.0f, std::abs(height) * scale.y / 2 - worldRadius), 0}, worldRadius);
}

}  // namespace engine
