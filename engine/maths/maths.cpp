#include "engine/maths/maths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// A unit vector at right angles to the unit vector `v`, as near to `preferred` as it can be.
Vector3 Perpendicular(Vector3 v, Vector3 preferred) {
  const auto across = [&](Vector3 candidate) { return Normalized(candidate - v * glm::dot(candidate, v)); };
  if (const Vector3 result = across(preferred); result != Vector3{}) [[likely]] return result;
  if (const Vector3 result = across(kForward); result != Vector3{}) return result;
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

float Angle(Vector3 a, Vector3 b) {
  // In double, from the sine and the cosine together, so that a right or half right angle comes out
  // exact where the inputs are.
  const glm::dvec3 x(a), y(b);
  const double lengths = glm::length(x) * glm::length(y);
  if (!(lengths > 1e-15)) return 0;
  const double radians = std::atan2(glm::length(glm::cross(x, y)), glm::dot(x, y));
  return static_cast<float>(radians * 180 / std::numbers::pi);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians) {
  const Vector3 from = Normalized(current);
  const Vector3 to = Normalized(target);
  if (from == Vector3{} || to == Vector3{}) return current;

  const Vector3 normal = glm::cross(from, to);
  const float sine = Length(normal);
  const float cosine = glm::dot(from, to);
  // The arc tangent never exceeds its argument, so well inside the limit, as most turns of a walk
  // are, the ratio tells what the angle would, with the same answer and none of its cost. The bounds
  // keep every product a normal number, whose rounding the margin covers.
  const bool wellWithin = cosine > 0.5f && maxRadians > 1e-30f && sine <= cosine * (maxRadians * 0.999f);
  if (wellWithin || std::atan2(sine, cosine) <= maxRadians) [[likely]] return to * Length(current);

  Vector3 axis = Normalized(normal);
  if (axis == Vector3{}) axis = Perpendicular(from, kUp);
  return glm::angleAxis(maxRadians, axis) * current;
}

Quaternion Euler(Vector3 degrees) {
  const Vector3 radians = degrees * kDegreesToRadians;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
  // The inverse of `Euler`: R = Y(yaw) X(pitch) Z(roll), so the rotated Z axis gives yaw and pitch.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinPitch = Clamp(-m[2][1], -1, 1);
  float pitch = std::asin(sinPitch);
  float yaw = 0;
  float roll = 0;
  if (std::abs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, yaw and roll turn about the same axis: all of it goes to yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  const auto degrees = [](float radians) {
    const float value = std::fmod(radians / kDegreesToRadians + 360.0f, 360.0f);
    return value >= 360.0f ? 0.0f : value;
  };
  return {degrees(pitch), degrees(yaw), degrees(roll)};
}

Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
  if (glm::dot(from, to) < 0) to = -to;
  const float k = Clamp01(t);
  const Quaternion mixed = from * (1 - k) + to * k;
  const float length = glm::length(mixed);
  return length > 0 && std::isfinite(length) ? mixed / length : Quaternion{};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3{}) return {};
  const Vector3 y = Perpendicular(z, up);
  return glm::normalize(glm::quat_cast(glm::mat3(glm::cross(y, z), y, z)));
}

}  // namespace engine
