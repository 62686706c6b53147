#pragma once

#include <vector>

#include "engine/objects/behaviour.h"

namespace engine {

/// How a force or torque is taken: over the next fixed step or at once, scaled by the body's mass or not.
/// Every body has the mass and inertia 1, so the two kinds of each pair act alike.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object by its velocities after each fixed step's `FixedUpdate`, while it is active and
/// enabled. There is no gravity, drag or collision: a velocity written reads back unchanged.
class Rigidbody final : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// A torque in the object's own axes. Forces and accelerations add up until the next fixed step.
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  /// The same in world axes.
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  /// World units per second.
  Vector3 velocity;
  /// Radians per second about each world axis.
  Vector3 angularVelocity;
  /// A longer angular velocity is shortened to this at each fixed step.
  float maxAngularVelocity = 7;

 private:
  friend class World;

  void OnEnable() override;
  void OnDisable() override;

  /// For the frame loop, after each fixed step's `FixedUpdate`.
  static void IntegrateAll();
  void Integrate(float seconds);

  Vector3 pendingAcceleration_;
};

/// Ties its object's body to another.
class Joint : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// None ties it to the world.
  Ref<Rigidbody> connectedBody;
};

class FixedJoint final : public Joint {};
class HingeJoint final : public Joint {};

}  // namespace engine
