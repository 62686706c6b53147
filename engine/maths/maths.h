#pragma once

#define GLM_FORCE_CTOR_INIT  // Vectors start as zero, quaternions as the identity.
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <glm/mat4x4.hpp>

#include <cstdint>
#include <limits>
#include <numbers>

// Space is left-handed: X right, Y up, Z forward. Degenerate input gives a neutral result, never NaN.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Vector4 = glm::vec4;
/// Column-major, as glm keeps it; `Matrix4x4(1)` is the identity.
using Matrix4x4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  /// Channel by channel, so that colours blend as vectors do.
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

/// NaN gives `low`.
[[nodiscard]] constexpr float Clamp(float value, float low, float high) {
  return value > low ? (value < high ? value : high) : low;
}
[[nodiscard]] constexpr float Clamp01(float value) {
  return Clamp(value, 0, 1);
}

/// Truncates toward zero and saturates; NaN gives 0.
[[nodiscard]] std::int32_t TruncateToInt(float value);

[[nodiscard]] inline float Length(Vector3 v) {
  return glm::length(v);
}
[[nodiscard]] inline float Distance(Vector3 a, Vector3 b) {
  return glm::distance(a, b);
}
[[nodiscard]] inline Vector3 WithY(Vector3 v, float y) {
  return {v.x, y, v.z};
}
[[nodiscard]] bool IsFinite(Vector3 v);

// The interpolations clamp their factor to 0..1; NaN counts as 0.

[[nodiscard]] constexpr float Lerp(float from, float to, float t) {
  return from + (to - from) * Clamp01(t);
}
[[nodiscard]] inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
  return from + (to - from) * Clamp01(t);
}
[[nodiscard]] constexpr Color Lerp(Color from, Color to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// Where `value` lies from `from` (0) to `to` (1), clamped; 0 when the two are equal.
[[nodiscard]] constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// The normalised linear interpolation, the shorter way round.
[[nodiscard]] Quaternion Nlerp(Quaternion from, Quaternion to, float t);

/// The unsigned angle between two directions, in degrees; 0 when either is a zero vector.
[[nodiscard]] float Angle(Vector3 a, Vector3 b);

/// Shorter than this, a vector has no direction.
inline constexpr float kShortestDirection = 1e-5f;

/// The same as `Normalized(v)`, for a `v` whose `length` is already known.
[[nodiscard]] inline Vector3 Normalized(Vector3 v, float length) {
  return length > kShortestDirection && length <= std::numeric_limits<float>::max() ? v / length : Vector3{};
}
/// The unit vector along `v`, or zero when `v` is too short to have a direction.
[[nodiscard]] inline Vector3 Normalized(Vector3 v) {
  return Normalized(v, Length(v));
}

/// Turns `current` towards the direction of `target` by at most `maxRadians`, keeping its length.
/// Opposite vectors turn about the vertical axis.
[[nodiscard]] Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians);

/// Turns about Z, then X, then Y, by degrees.
[[nodiscard]] Quaternion Euler(Vector3 degrees);
/// The angles that `Euler` turns by to give the rotation, each from 0 up to 360 degrees.
[[nodiscard]] Vector3 EulerAngles(Quaternion rotation);

/// The rotation that points Z along `forward` with Y as near to `up` as it can be; the identity
/// for a zero direction.
[[nodiscard]] Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

}  // namespace engine
