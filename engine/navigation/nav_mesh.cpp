/*
 * Answers position, ray and path queries on the scene's bake, which is fetched anew for each call.
 * Points are first snapped to the mesh with Nearest, because BakedMesh starts its rays and
 * corridors from a Place. Without a mesh or a place in reach, the caller gets an empty result, or
 * a ray that ends where it began.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/baked_mesh.h"
#include "engine/navigation/config.h"
#include "engine/navigation/nav_mesh_source.h"

namespace engine {

float NavMeshPath::Length() const {
  float length = 0;
  // Starts at the second corner, so a path with one corner or none has length zero.
  for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float radius) {
  const auto& mesh = NavMeshSource::SceneMesh();
  const auto place = mesh ? mesh->Nearest(point, radius) : std::nullopt;
  return place ? std::optional(place->point) : std::nullopt;
}

NavMeshHit NavMesh::Raycast(Vector3 from, Vector3 to) {
  const auto& mesh = NavMeshSource::SceneMesh();
  if (!mesh || !IsInNavigableSpace(to)) return {from, true};

  // From a corner that several polygons share, this picks the one that the ray runs into.
  constexpr float kHeadStart = 1e-3f;
  const auto start =
      mesh->Nearest(from + Normalized(WithY(to - from, 0)) * kHeadStart, config::kNavSnapRadius);
  return start ? mesh->Raycast(*start, to) : NavMeshHit{from, true};
}

NavMeshPath NavMesh::CalculatePath(Vector3 from, Vector3 to) {
  const auto& mesh = NavMeshSource::SceneMesh();
  if (!mesh) return {};
  const auto start = mesh->Nearest(from, config::kNavSnapRadius);
  const auto goal = mesh->Nearest(to, config::kNavSnapRadius);
  if (!start || !goal) return {};

  NavMeshPath path;
  // Starts from the snapped point, not `from`, since FindPath needs a point in the corridor's
  // first polygon.
  mesh->FindPath(start->point, mesh->FindCorridor(*start, *goal), path);
  return path;
}

}  // namespace engine
