#pragma once

#include "engine/maths/maths.h"

// 4 by 4 matrices act on column vectors: `a * b` applies b first. `m[column][row]`, as glm stores them.
namespace engine {

/// How a graphics device wants a projection that renders into a texture.
enum class ProjectionConvention {
  /// As the projection gives it: depth -1 (near) to 1 (far), Y up.
  kUnchanged,
  /// Y flipped, and depth remapped to 1 (near) to 0 (far), the reversed range.
  kFlippedReversed,
};

/// Translation, then rotation, then scale, applied to a point in that reverse order.
[[nodiscard]] Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
/// The zero matrix for a singular one.
[[nodiscard]] Matrix4x4 Inverse(const Matrix4x4& m);
/// A projection of a view looking down -Z onto depth -1 (near) to 1 (far); `fieldOfView` is the vertical
/// angle in degrees. A near plane of 0 is allowed (depth is then 1 everywhere but at the eye).
[[nodiscard]] Matrix4x4 Perspective(float fieldOfView, float aspect, float near, float far);
/// The projection in the convention a device uses for rendering into a texture.
[[nodiscard]] Matrix4x4 ProjectionForTexture(const Matrix4x4& projection, ProjectionConvention convention);
/// Rotation, scale and translation only; the bottom row is ignored.
[[nodiscard]] Vector3 MultiplyPoint3x4(const Matrix4x4& m, Vector3 point);
/// Rotation and scale only.
[[nodiscard]] Vector3 MultiplyVector(const Matrix4x4& m, Vector3 direction);

}  // namespace engine
