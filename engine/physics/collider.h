#pragma once

#include <cstdint>

#include "engine/objects/behaviour.h"
#include "engine/objects/layers.h"
#include "engine/physics/shape.h"

namespace engine {

/// How a surface feels; known by its name, which the game reads.
class PhysicMaterial final : public Object {};

/// A volume that rays hit and triggers notice, while it is active and enabled. Sizes are in the
/// object's local space.
class Collider : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  [[nodiscard]] virtual Shape WorldShape() const = 0;
  /// What besides `center` and the transforms above it `WorldShape` is made from.
  [[nodiscard]] virtual Vector3 Dimensions() const = 0;

  bool isTrigger = false;
  /// The layers whose colliders a trigger notices.
  LayerMask triggerLayers = LayerMask::All();
  Vector3 center;
  /// Shared with every collider that names the same asset.
  Ref<PhysicMaterial> sharedMaterial;

 private:
  friend class Physics;

  void OnEnable() final;
  void OnDisable() final;

  /// Where the physics keeps what it knows of this one while it is enabled.
  std::uint32_t place_ = 0;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(TypeInfo& type);
  [[nodiscard]] Shape WorldShape() const override;
  [[nodiscard]] Vector3 Dimensions() const override { return size; }

  Vector3 size{1, 1, 1};
};

class SphereCollider final : public Collider {
 public:
  static void Describe(TypeInfo& type);
  [[nodiscard]] Shape WorldShape() const override;
  [[nodiscard]] Vector3 Dimensions() const override { return {radius, 0, 0}; }

  float radius = 0.5f;
};

/// Stands along its object's Y axis.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(TypeInfo& type);
  [[nodiscard]] Shape WorldShape() const override;
  [[nodiscard]] Vector3 Dimensions() const override { return {radius, height, 0}; }

  float radius = 0.5f;
  /// From end to end.
  float height = 2;
};

}  // namespace engine
