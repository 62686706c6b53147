/*
 * Files the gentle walkable triangles in a grid of one-metre squares seen from above, so that
 * putting a baked point at the geometry's own height takes a look at one square's triangles. The
 * constructor stores the faces and lists each under every square its bounding rectangle touches;
 * Settle then reads back a single square. Both go through SquareAt and IndexOf, so a change to the
 * grid belongs there.
 */
#include "engine/navigation/nav_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/navigation/config.h"

namespace engine {
namespace {

/// None where the triangle, which is not upright, does not pass above or below the point.
std::optional<float> HeightAt(const NavGround::Face& face, Vector3 point) {
  // Lets no point slip through the seam between two triangles.
  constexpr float kOverlap = 1e-5f;

  const Vector3& b = face.edge1;
  const Vector3& c = face.edge2;
  const Vector3 p = point - face.corner;
  // Weights of the two edges, seen from above. With b = (2, 1, 0), c = (0, 0, 2) and area 4, p at
  // x 1, z 0.5 gives u = 0.5 and v = 0.25, so the height is 0.5 above the corner. The area's sign
  // cancels out, whichever way the triangle winds.
  const float u = (p.x * c.z - p.z * c.x) / face.area;
  const float v = (b.x * p.z - b.z * p.x) / face.area;
  if (u < -kOverlap || v < -kOverlap || u + v > 1 + kOverlap) return std::nullopt;
  return face.corner.y + u * b.y + v * c.y;
}

}  // namespace

void NavBounds::Add(std::span<const Vector3> points) {
  for (const Vector3& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
}

void NavBounds::Add(const NavShape& shape) {
  for (const NavTriangle& triangle : shape.triangles) Add(triangle);
}

Vector3 NavBounds::size() const {
  return glm::max(max - min, Vector3{});
}

bool IsInNavigableSpace(Vector3 point) {
  // NaN fails every comparison, so it is refused without a test of its own.
  return glm::all(glm::lessThanEqual(glm::abs(point), Vector3(config::kNavMaxCoordinate)));
}

bool IsGentle(const NavTriangle& triangle) {
  const Vector3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
  const float length = Length(normal);
  return length > 0 && std::abs(normal.y) >= length * std::cos(config::kAgentMaxSlope * kDegreesToRadians);
}

// Members are set in the order the class declares them: SquareAt needs bounds_, and IndexOf needs
// columns_, before squares_ can be sized.
NavGround::NavGround(std::span<const NavShape> shapes, const NavBounds& bounds)
    : bounds_(bounds), columns_(SquareAt(bounds.max).x + 1), squares_(IndexOf(SquareAt(bounds.max)) + 1) {
  std::vector<NavBounds> covers;
  for (const NavShape& shape : shapes) {
    if (!shape.walkable) continue;
    for (const NavTriangle& triangle : shape.triangles) {
      if (!IsGentle(triangle)) continue;
      const Vector3 b = triangle[1] - triangle[0];
      const Vector3 c = triangle[2] - triangle[0];
      faces_.push_back({triangle[0], b, c, b.x * c.z - b.z * c.x});
      NavBounds cover;
      cover.Add(triangle);
      covers.push_back(cover);
    }
  }
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    const NavBounds& cover = covers[i];
    const glm::ivec2 first = SquareAt(cover.min);
    const glm::ivec2 last = SquareAt(cover.max);
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column) squares_[IndexOf({column, row})].push_back(i);
    }
  }
}

Vector3 NavGround::Settle(Vector3 point) const {
  // Storeys are at least a body's height apart, so of the surfaces nearby the highest covers the rest.
  std::optional<float> highest;
  for (const std::size_t i : squares_[IndexOf(SquareAt(point))]) {
    const std::optional<float> height = HeightAt(faces_[i], point);
    // An empty optional compares less than any height, so the first match replaces it. At y = 1,
    // surfaces at 0.8, 1.1 and 3 give 1.1, as 3 is beyond the 0.9 m window.
    if (height && std::abs(*height - point.y) < config::kAgentHeight / 2) highest = std::max(highest, height);
  }
  return WithY(point, highest.value_or(point.y));
}

glm::ivec2 NavGround::SquareAt(Vector3 point) const {
  // Clamping puts points outside the bounds in an edge square, which keeps the index within
  // squares_.
  const Vector3 offset = glm::clamp(point, bounds_.min, bounds_.max) - bounds_.min;
  return {TruncateToInt(offset.x), TruncateToInt(offset.z)};
}

std::size_t NavGround::IndexOf(glm::ivec2 square) const {
  return static_cast<std::size_t>(square.y * columns_ + square.x);
}

}  // namespace engine
