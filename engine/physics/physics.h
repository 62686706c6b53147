#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  /// The outward normal of the surface at `point`.
  Vector3 normal;
  float distance = 0;
};

/// Whether a query hits trigger colliders.
enum class Triggers { Include, Skip };

class Physics {
 public:
  /// The closest collider on those layers that the ray enters within `length`. One that the ray
  /// starts in is not hit.
  [[nodiscard]] static std::optional<RaycastHit> Raycast(Ray ray, float length,
                                                         LayerMask layers = LayerMask::DefaultRaycastLayers(),
                                                         Triggers triggers = Triggers::Include);
  /// The closest hit on the way from `from` to `to`.
  [[nodiscard]] static std::optional<RaycastHit> Linecast(
      Vector3 from, Vector3 to, LayerMask layers = LayerMask::DefaultRaycastLayers(),
      Triggers triggers = Triggers::Include);

 private:
  friend class Collider;
  friend class World;

  static void Add(Collider& collider);
  static void Remove(const Collider& collider);
  static void SendTriggerMessages();
};

}  // namespace engine
