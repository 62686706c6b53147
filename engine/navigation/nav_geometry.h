#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "engine/maths/maths.h"

namespace engine {

using NavTriangle = std::array<Vector3, 3>;

/// What one source adds to a bake, in world space. Triangles count from both sides.
struct NavShape {
  std::vector<NavTriangle> triangles;
  bool walkable = true;
  /// The triangles enclose a convex body, whose inside is no place to stand.
  bool solid = false;
};

struct NavBounds {
  void Add(std::span<const Vector3> points);
  void Add(const NavShape& shape);
  [[nodiscard]] bool isEmpty() const { return min.x > max.x; }
  /// Zero along an axis on which there is nothing.
  [[nodiscard]] Vector3 size() const;

  Vector3 min{std::numeric_limits<float>::max()};
  Vector3 max{std::numeric_limits<float>::lowest()};
};

/// As seen from above.
[[nodiscard]] inline float LevelDistance(Vector3 a, Vector3 b) {
  return Length(WithY(a - b, 0));
}

/// False for a point that is not finite or is too far out to navigate at.
[[nodiscard]] bool IsInNavigableSpace(Vector3 point);
/// False for a triangle that is too steep to stand on or has no area.
[[nodiscard]] bool IsGentle(const NavTriangle& triangle);

/// The exact heights of the walkable geometry, which the baked polygons only approximate.
class NavGround {
 public:
  /// `bounds` holds every walkable shape.
  NavGround(std::span<const NavShape> shapes, const NavBounds& bounds);

  /// Moves a point of the baked surface up or down onto the geometry it was baked from.
  [[nodiscard, gnu::hot]] Vector3 Settle(Vector3 point) const;

  /// A walkable triangle, by one corner and the edges from it, with its area as seen from above
  /// (twice over, and signed).
  struct Face {
    Vector3 corner;
    Vector3 edge1;
    Vector3 edge2;
    float area;
  };

 private:
  [[nodiscard]] glm::ivec2 SquareAt(Vector3 point) const;
  [[nodiscard]] std::size_t IndexOf(glm::ivec2 square) const;

  NavBounds bounds_;
  int columns_;
  std::vector<Face> faces_;
  /// For each square metre, the triangles that may cover it.
  std::vector<std::vector<std::size_t>> squares_;
};

}  // namespace engine
