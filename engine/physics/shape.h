#pragma once

#include <optional>

#include "engine/maths/maths.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;
};

/// A collider's volume in world space: the points within `radius` of a core box. A box has no
/// radius; the core of a capsule is flat on all axes but one, and that of a sphere on all.
struct Shape {
  /// Touching counts.
  [[nodiscard]] bool Overlaps(const Shape& other) const;
  /// How far along a ray of unit direction it enters the shape. None if it starts inside.
  [[nodiscard]] std::optional<float> Intersect(const Ray& ray) const;
  /// The outward unit normal of the surface at a point on it (or near it).
  [[nodiscard]] Vector3 NormalAt(Vector3 point) const;

  Vector3 center;
  Quaternion rotation;
  Vector3 halfExtents;
  float radius = 0;
};

}  // namespace engine
