#include "engine/maths/maths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

/// A unit vector at right angles to the unit vector `v`, as near to `preferred` as it can be.
Vector3 Perpendicular(Vector3 v, Vector3 preferred) {
  for (const Vector3& candidate : {preferred, kForward}) {
    const Vector3 result = Normalized(candidate - v * glm::dot(candidate, v));
    if (result != Vector3{}) return result;
  }
  return kUp;
}

}  // namespace

std::int32_t TruncateToInt(float value) {
  using Limits = std::numeric_limits<std::int32_t>;
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool IsFinite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 Normalized(Vector3 v) {
  const float length = Length(v);
  return length > kShortestDirection && std::isfinite(length) ? v / length : Vector3{};
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians) {
  const Vector3 from = Normalized(current);
  const Vector3 to = Normalized(target);
  if (from == Vector3{} || to == Vector3{}) return current;

  const Vector3 normal = glm::cross(from, to);
  if (std::atan2(Length(normal), glm::dot(from, to)) <= maxRadians) return to * Length(current);

  Vector3 axis = Normalized(normal);
  if (axis == Vector3{}) axis = Perpendicular(from, kUp);
  return glm::angleAxis(maxRadians, axis) * current;
}

Quaternion Euler(Vector3 degrees) {
  const Vector3 radians = degrees * kDegreesToRadians;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3{}) return {};
  const Vector3 y = Perpendicular(z, up);
  return glm::normalize(glm::quat_cast(glm::mat3(glm::cross(y, z), y, z)));
}

}  // namespace engine
