/*
 * Builds and applies the engine's 4 by 4 matrices column by column; the two multiply functions
 * take points and directions without a perspective division.
 */
#include "engine/maths/matrix.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/matrix.hpp>

namespace engine {

Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 turn = glm::mat3_cast(rotation);
  Matrix4x4 m(1.0f);
  // Scaling the turned axes, rather than the rows, makes the scale act before the rotation.
  for (int column = 0; column < 3; ++column) m[column] = Vector4(turn[column] * scale[column], 0);
  m[3] = Vector4(position, 1);
  return m;
}

Matrix4x4 Inverse(const Matrix4x4& m) {
  const float determinant = glm::determinant(m);
  // An overflowed or NaN determinant gives the zero matrix as well.
  if (determinant == 0 || !std::isfinite(determinant)) return Matrix4x4(0.0f);
  return glm::inverse(m);
}

Matrix4x4 Perspective(float fieldOfView, float aspect, float near, float far) {
  const float cotangent = 1 / std::tan(fieldOfView * kDegreesToRadians * 0.5f);
  const float depth = near - far;
  Matrix4x4 m(0.0f);
  m[0][0] = cotangent / aspect;
  m[1][1] = cotangent;
  // With near 1 and far 3 this is -2 and the offset in m[3][2] is -3: z = -1 gives 2 - 3 = -1 over
  // w = 1, z = -3 gives 6 - 3 = 3 over w = 3.
  m[2][2] = (far + near) / depth;
  m[2][3] = -1;
  m[3][2] = 2 * far * near / depth;
  return m;
}

Matrix4x4 ProjectionForTexture(const Matrix4x4& projection, ProjectionConvention convention) {
  if (convention == ProjectionConvention::kUnchanged) return projection;
  Matrix4x4 m = projection;
  for (int column = 0; column < 4; ++column) {
    m[column][1] = -m[column][1];
    // z' = (w - z) / 2: -1..1 becomes 1..0.
    m[column][2] = 0.5f * (m[column][3] - m[column][2]);
  }
  return m;
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, Vector3 point) {
  return Vector3(m[0]) * point.x + Vector3(m[1]) * point.y + Vector3(m[2]) * point.z + Vector3(m[3]);
}

Vector3 MultiplyVector(const Matrix4x4& m, Vector3 direction) {
  return Vector3(m[0]) * direction.x + Vector3(m[1]) * direction.y + Vector3(m[2]) * direction.z;
}

}  // namespace engine
