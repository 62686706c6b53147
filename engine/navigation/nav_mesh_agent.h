#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/navigation/baked_mesh.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/objects/behaviour.h"

namespace engine {

enum class ObstacleAvoidance : std::int32_t { None, Low, Medium, Good, High };
constexpr std::array<std::string_view, 5> EnumNames(ObstacleAvoidance) {
  return {"None", "Low", "Medium", "Good", "High"};
}

/// Keeps its object on the navigation mesh and moves it there, by its own steering along a path or
/// by a velocity that a script gives it. While it is off, or far from the mesh, it has no path and
/// leaves the object alone. Its speeds and distances are level ones, as seen from above.
class NavMeshAgent final : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// The frame's navigation step.
  static void AdvanceAll();

  /// Finds the path to the nearest point of the mesh, at once. On failure there is no path.
  bool SetDestination(Vector3 point);
  /// A path from here, which the agent does not take.
  [[nodiscard]] NavMeshPath CalculatePath(Vector3 point) const;
  /// The point that far ahead along the path, or the path's end.
  [[nodiscard]] Vector3 SamplePathPosition(float distance) const;

  [[nodiscard]] bool isOnNavMesh() const { return place_.has_value(); }
  [[nodiscard]] const NavMeshPath& path() const { return path_; }
  /// Snapped to the mesh. Without a path, the agent's own position.
  [[nodiscard]] Vector3 destination() const;
  /// The destination, unless the path is partial.
  [[nodiscard]] Vector3 pathEndPosition() const;
  [[nodiscard]] float remainingDistance() const;
  /// What the agent's own steering asks for.
  [[nodiscard]] Vector3 desiredVelocity() const;

  [[nodiscard]] Vector3 velocity() const { return velocity_; }
  /// Takes the place of the agent's own steering for one step, even while it is stopped.
  void SetVelocity(Vector3 velocity);

  float speed = 3.5f;
  float acceleration = 8;
  /// Degrees per second.
  float angularSpeed = 120;
  float stoppingDistance = 0;
  /// Suspends the agent's own steering; the path stays.
  bool isStopped = false;
  /// Whether the agent's own steering also turns the object.
  bool updateRotation = true;
  /// Only stored: agents pass through each other.
  ObstacleAvoidance obstacleAvoidanceType = ObstacleAvoidance::High;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // The step of every agent every frame is kept together, and what it seldom needs out of its way.
  [[gnu::hot]] void Advance();
  [[gnu::hot]] void Steer(BakedMesh& mesh, float seconds);
  [[gnu::cold]] void Push(BakedMesh& mesh, Vector3 step);
  [[gnu::hot]] void FollowPath(BakedMesh& mesh, float distance);
  /// The direction in which the path leaves; zero at its end.
  [[nodiscard]] Vector3 Heading() const;

  /// Catches up with a new mesh and with scripts that moved the transform. Null when off the mesh.
  BakedMesh* Sync();
  /// The part of `Sync` for a new mesh or a moved transform.
  [[gnu::cold]] BakedMesh* Resync(const std::shared_ptr<BakedMesh>& mesh, Vector3 position, bool sameMesh);
  /// Brings the transform and the path into line with `place_`.
  [[gnu::hot]] void Moved(BakedMesh& mesh);
  bool Plan(BakedMesh& mesh, Vector3 goal);
  void DropPath();
  /// Works out `legs_` and `remaining_` for a new path.
  [[gnu::hot]] void Measure();

  std::weak_ptr<BakedMesh> mesh_;
  std::optional<BakedMesh::Place> place_;
  /// Where the agent last saw or put the transform.
  Vector3 knownPosition_;
  /// The destination as it was asked for.
  std::optional<Vector3> goal_;
  Vector3 destination_;
  BakedMesh::Corridor corridor_;
  NavMeshPath path_;
  /// The level length of each leg of the path, which several steps of a frame go along.
  std::vector<float> legs_;
  float remaining_ = 0;
  /// A scripted step on this path has run into an edge.
  bool metEdge_ = false;
  Vector3 velocity_;
  bool velocityIsScripted_ = false;
};

}  // namespace engine
