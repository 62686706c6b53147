/*
 * Answers overlap, ray and normal queries for shapes that are a core box widened by a radius.
 * Points and rays are first brought into a shape's own axes, where the core is centred on the
 * origin and distances to it are simple. A radius above 0 then selects the sphere and capsule
 * routines, and a radius of 0 the box ones. Within the ray helpers, infinity stands for a miss, so
 * results can be compared with `min` before `Intersect` turns it into none.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// The conjugate undoes the rotation only while the quaternion has unit length.
Vector3 ToLocal(const Shape& shape, Vector3 point) {
  return glm::conjugate(shape.rotation) * (point - shape.center);
}

// Axes on which the point lies within the core count as 0, so the result is 0 anywhere inside. For
// half extents (1, 1, 1), the point (4, 5, 0) gives the length of (3, 4, 0), which is 5.
float DistanceToCore(const Shape& shape, Vector3 local) {
  return Length(glm::max(glm::abs(local) - shape.halfExtents, 0.0f));
}

/// The distance to a convex core along a segment has one minimum, so a ternary search finds it.
bool RoundShapeOverlaps(const Shape& round, const Shape& other) {
  // Each round keeps two thirds of the segment, so 32 rounds leave about 2 millionths of its
  // length.
  constexpr int kRounds = 32;
  // A round core extends along one axis at most, so this vector runs from its centre to one end.
  // For a sphere it is zero, both ends coincide and the search is skipped.
  const Vector3 half = round.rotation * round.halfExtents;
  const float reach = round.radius + other.radius;
  Vector3 from = ToLocal(other, round.center - half);
  Vector3 to = ToLocal(other, round.center + half);
  for (int i = 0; i < kRounds && from != to; ++i) {
    const Vector3 third = (to - from) / 3.0f;
    if (DistanceToCore(other, from + third) < DistanceToCore(other, to - third)) {
      to -= third;
    } else {
      from += third;
    }
  }
  return DistanceToCore(other, from) <= reach;
}

/// The separating axis test.
bool BoxesOverlap(const Shape& a, const Shape& b) {
  const glm::mat3 axesA = glm::mat3_cast(a.rotation);
  const glm::mat3 axesB = glm::mat3_cast(b.rotation);
  const auto separates = [&](Vector3 axis) {
    // Multiplying from the left gives the axis's dot product with each column, so this is the sum
    // of both boxes' half widths as projected on the axis.
    const float reach =
        glm::dot(glm::abs(axis * axesA), a.halfExtents) + glm::dot(glm::abs(axis * axesB), b.halfExtents);
    return std::abs(glm::dot(axis, b.center - a.center)) > reach;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axesA[i]) || separates(axesB[i])) return false;
    for (int j = 0; j < 3; ++j) {
      // Parallel edges have a zero cross product. A zero axis compares 0 > 0 and separates
      // nothing, which leaves the decision to the face axes.
      if (separates(Normalized(glm::cross(axesA[i], axesB[j])))) return false;
    }
  }
  return true;
}

// Cuts the ray by the three pairs of faces and keeps the stretch inside all of them. From z = -5
// along +z with a half extent of 1, the z faces give 4 and 6, so it enters at 4.
float EnterBox(const Ray& ray, Vector3 halfExtents) {
  float enter = 0;
  float leave = kNever;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces would divide by zero, and an origin exactly on a face would
    // give NaN.
    if (ray.direction[axis] == 0) {
      if (std::abs(ray.origin[axis]) > halfExtents[axis]) return kNever;
      continue;
    }
    const float low = (-halfExtents[axis] - ray.origin[axis]) / ray.direction[axis];
    const float high = (halfExtents[axis] - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  return enter <= leave ? enter : kNever;
}

/// For a sphere about the origin. The direction may have any length.
float EnterSphere(Vector3 origin, Vector3 direction, float radius) {
  const float speedSquared = glm::dot(direction, direction);
  if (speedSquared == 0) return kNever;
  // Measured in multiples of `direction`, not in units of length. From -5 with direction 2 and
  // radius 1, the nearest point is at 2.5 and the entry at 2.5 - 0.5 = 2, which is position -1.
  const float nearest = -glm::dot(origin, direction) / speedSquared;
  const Vector3 offset = origin + direction * nearest;
  const float depthSquared = radius * radius - glm::dot(offset, offset);
  if (depthSquared < 0) return kNever;
  const float enter = nearest - std::sqrt(depthSquared / speedSquared);
  return enter >= 0 ? enter : kNever;
}

/// For a capsule whose core runs from `-half` to `half`.
float EnterCapsule(const Ray& ray, Vector3 half, float radius) {
  // The capsule's surface is two end spheres joined by a tube. The tube's hit counts only if it
  // comes first and lies between the core's ends; beyond them, the end spheres decide.
  const float cap = std::min(EnterSphere(ray.origin - half, ray.direction, radius),
                             EnterSphere(ray.origin + half, ray.direction, radius));
  // Seen along its axis, the side is a circle.
  const Vector3 axis = Normalized(half);
  const auto across = [&](Vector3 v) { return v - axis * glm::dot(v, axis); };
  const float side = EnterSphere(across(ray.origin), across(ray.direction), radius);
  return side < cap && std::abs(glm::dot(ray.origin + ray.direction * side, axis)) <= Length(half) ? side
                                                                                                   : cap;
}

}  // namespace

bool Shape::Overlaps(const Shape& other) const {
  // Compares bounding spheres first, to skip the costlier tests. The negated form also rejects a
  // NaN distance.
  const float reach = Length(halfExtents) + radius + Length(other.halfExtents) + other.radius;
  if (!(Distance(center, other.center) <= reach)) return false;
  // The shape passed first must be the round one, as its core is searched as a segment; the other
  // may be of either kind.
  if (radius > 0) return RoundShapeOverlaps(*this, other);
  if (other.radius > 0) return RoundShapeOverlaps(other, *this);
  return BoxesOverlap(*this, other);
}

std::optional<float> Shape::Intersect(const Ray& ray) const {
  const Ray local{ToLocal(*this, ray.origin), glm::conjugate(rotation) * ray.direction};
  if (!IsFinite(local.origin) || DistanceToCore(*this, local.origin) <= radius) return std::nullopt;
  const float distance = radius > 0 ? EnterCapsule(local, halfExtents, radius) : EnterBox(local, halfExtents);
  return distance < kNever ? std::optional(distance) : std::nullopt;
}

Vector3 Shape::NormalAt(Vector3 point) const {
  const Vector3 local = ToLocal(*this, point);
  if (radius > 0) {
    // The vector from the nearest core point to the point. It vanishes inside the core, and the
    // box rule below then chooses a face.
    const Vector3 normal = Normalized(local - glm::clamp(local, -halfExtents, halfExtents));
    if (normal != Vector3{}) return rotation * normal;
  }
  // On a box, the face that the point is farthest out of (or least far in).
  int face = 0;
  for (int axis = 1; axis < 3; ++axis) {
    if (std::abs(local[axis]) - halfExtents[axis] > std::abs(local[face]) - halfExtents[face]) face = axis;
  }
  Vector3 normal;
  normal[face] = local[face] < 0 ? -1.0f : 1.0f;
  return rotation * normal;
}

}  // namespace engine
