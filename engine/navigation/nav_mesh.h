#pragma once

#include <optional>
#include <vector>

#include "engine/maths/maths.h"

namespace engine {

enum class NavMeshPathStatus {
  Complete,
  /// Ends at the point nearest to the goal that can be reached.
  Partial,
  /// An end is not near the mesh; there are no corners.
  Invalid,
};

struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
  /// From the start to the end, both included.
  std::vector<Vector3> corners;

  [[nodiscard]] float Length() const;
};

struct NavMeshHit {
  /// Where on the mesh the ray stopped.
  Vector3 position;
  bool blocked = false;
};

/// Queries on the navigation mesh of the loaded scene. Without a mesh, or for a point that is not
/// finite, they find nothing.
class NavMesh {
 public:
  /// The nearest point of the mesh within `radius`.
  [[nodiscard]] static std::optional<Vector3> SamplePosition(Vector3 point, float radius);
  /// Follows the surface in a straight line, whatever the height of `to`. A ray that does not start
  /// near the mesh is blocked at once.
  [[nodiscard]] static NavMeshHit Raycast(Vector3 from, Vector3 to);
  [[nodiscard]] static NavMeshPath CalculatePath(Vector3 from, Vector3 to);
};

}  // namespace engine
