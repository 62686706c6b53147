/*
 * Walks agents over the baked mesh, one step for each raise of a shared signal that they join in
 * `OnEnable` and leave in `OnDisable`. A step starts with `Sync`, which squares `place_` with the
 * transform and the scene's mesh, then goes to `Push` for a scripted velocity or to `Steer` for
 * the agent's own. Both move by `Slide` and finish in `Moved`, which writes the transform and
 * finds the path again in the corridor. A set `goal_` implies a set `place_`.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/data/type_registry.h"
#include "engine/navigation/config.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/runtime/run_static.h"
#include "engine/runtime/signal.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

const Register<NavMeshAgent> registerNavMeshAgent{
    "Keeps its object on the navigation mesh and moves it there, along a path or by a velocity."};

auto& navigationStep = RunStatic<Signal<>>();

/// Far enough ahead to give the path's direction, even from right on a corner.
constexpr float kHeadingDistance = 0.01f;
constexpr float kRoundingError = 1e-4f;

float NotNegative(float value) {
  return Clamp(value, 0, std::numeric_limits<float>::max());
}

}  // namespace

void NavMeshAgent::Describe(TypeInfo& type) {
  type.Field("speed", &NavMeshAgent::speed);
  type.Field("acceleration", &NavMeshAgent::acceleration);
  type.Field("angularSpeed", &NavMeshAgent::angularSpeed);
  type.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  type.Field("updateRotation", &NavMeshAgent::updateRotation);
  type.Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType);
  type.Operation("SetDestination", &NavMeshAgent::SetDestination);
}

void NavMeshAgent::AdvanceAll() {
  navigationStep.RaiseGuarded();
}

// The goal is compared as it was asked for, not as snapped, so repeating a point off the mesh
// keeps the path too.
bool NavMeshAgent::SetDestination(Vector3 point) {
  BakedMesh* const mesh = Sync();
  // Searching again every frame could waver for ever between two ways round an obstacle.
  return mesh && (goal_ == point || Plan(*mesh, point));
}

NavMeshPath NavMeshAgent::CalculatePath(Vector3 point) const {
  return NavMesh::CalculatePath(transform().position(), point);
}

// With legs of 3 and 4, a distance of 5 leaves 2 for the second leg, so the point is halfway along
// it. A leg of length zero is never divided by, as no distance is below it.
Vector3 NavMeshAgent::SamplePathPosition(float distance) const {
  const std::vector<Vector3>& corners = path_.corners;
  distance = NotNegative(distance);
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const float leg = legs_[i - 1];
    if (distance < leg) return glm::mix(corners[i - 1], corners[i], distance / leg);
    distance -= leg;
  }
  return pathEndPosition();
}

Vector3 NavMeshAgent::destination() const {
  return goal_ ? destination_ : transform().position();
}

Vector3 NavMeshAgent::pathEndPosition() const {
  return goal_ ? corridor_.end : transform().position();
}

float NavMeshAgent::remainingDistance() const {
  return remaining_;
}

// Braking at an acceleration a over a length d can shed a speed of sqrt(2ad), so the agent goes no
// faster than that. With an acceleration of 8 and 0.25 to go the limit is 2, below the default
// speed of 3.5.
Vector3 NavMeshAgent::desiredVelocity() const {
  if (isStopped || !goal_) return {};
  const float brakingRoom = NotNegative(remainingDistance() - stoppingDistance);
  const float safeSpeed = std::sqrt(2 * brakingRoom * NotNegative(acceleration));
  return Heading() * Clamp(speed, 0, safeSpeed);
}

void NavMeshAgent::SetVelocity(Vector3 velocity) {
  velocity_ = IsFinite(velocity) ? velocity : Vector3{};
  velocityIsScripted_ = true;
}

void NavMeshAgent::OnEnable() {
  navigationStep.Add({this, &NavMeshAgent::Advance});
  velocity_ = {};
  Sync();
}

void NavMeshAgent::OnDisable() {
  navigationStep.Remove({this, &NavMeshAgent::Advance});
  DropPath();
  mesh_.reset();
  place_.reset();
  velocity_ = {};
}

void NavMeshAgent::Advance() {
  BakedMesh* const mesh = Sync();
  const float seconds = Time::deltaTime();
  // A scripted velocity given while time stands still is kept for the first step that has a
  // duration.
  if (seconds == 0) return;

  const bool scripted = std::exchange(velocityIsScripted_, false);
  if (!mesh) {
    velocity_ = {};
  } else if (scripted) {
    Push(*mesh, WithY(velocity_, 0) * seconds);
  } else {
    Steer(*mesh, seconds);
  }
}

void NavMeshAgent::Steer(BakedMesh& mesh, float seconds) {
  const Vector3 desired = desiredVelocity();
  const float wanted = Length(desired);
  // Speed builds up by the acceleration but drops to the wanted one at once: at 8 and 0.02 seconds
  // it gains at most 0.16 a step.
  const float pace = std::min(wanted, Length(velocity_) + NotNegative(acceleration) * seconds);
  velocity_ = Normalized(desired, wanted) * pace;
  if (velocity_ == Vector3{}) return;

  // The step ends at the stopping distance instead of beyond it.
  FollowPath(mesh, std::min(pace * seconds, remainingDistance() - stoppingDistance));
  if (updateRotation) {
    const float turn = NotNegative(angularSpeed) * kDegreesToRadians * seconds;
    transform().SetRotation(LookRotation(RotateTowards(transform().forward(), desired, turn)));
  }
}

void NavMeshAgent::Push(BakedMesh& mesh, Vector3 step) {
  if (step == Vector3{}) return;
  const Vector3 aim = place_->point + step;
  const float length = Length(step);
  const float remaining = remainingDistance();

  // Either step, taken as it is, could be taken back by the next one for ever.
  const bool overshoots = goal_ && remaining <= length && glm::dot(step, corridor_.end - place_->point) > 0;
  const bool backtracks = metEdge_ && glm::dot(step, Heading()) < 0;
  if (overshoots || backtracks) return FollowPath(mesh, length);

  mesh.Slide(*place_, aim, corridor_);
  Moved(mesh);

  // Whoever aims across a corner must still get round it.
  if (goal_ && LevelDistance(place_->point, aim) > kRoundingError) {
    metEdge_ = true;
    // Spends what is left of the step: if 0.5 was asked for and the slide shortened the path by
    // 0.3, another 0.2 goes along the path.
    FollowPath(mesh, length - (remaining - remainingDistance()));
  }
}

// Slides from corner to corner, since one straight slide could run into the edge that the path
// bends round. With legs of 1 and a distance of 1.5 it goes to the first bend, then 0.5 further.
// `path_` stays that of the step's start until `Moved`, so the distance still counts from there.
void NavMeshAgent::FollowPath(BakedMesh& mesh, float distance) {
  const std::vector<Vector3>& corners = path_.corners;
  float covered = 0;
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    covered += legs_[i - 1];
    // The legs are never negative, so no later corner is passed either.
    if (!(covered < distance)) break;
    mesh.Slide(*place_, corners[i], corridor_);
  }
  mesh.Slide(*place_, SamplePathPosition(distance), corridor_);
  Moved(mesh);
}

Vector3 NavMeshAgent::Heading() const {
  return Normalized(WithY(SamplePathPosition(kHeadingDistance) - place_->point, 0));
}

BakedMesh* NavMeshAgent::Sync() {
  if (!isActiveAndEnabled()) return nullptr;
  const std::shared_ptr<BakedMesh>& mesh = NavMeshSource::SceneMesh();
  const Vector3 position = transform().position();
  // Sharing its owner with the scene's live mesh is being that mesh, and asks no atomic count.
  const bool sameMesh = mesh && !mesh_.owner_before(mesh) && !mesh.owner_before(mesh_);
  // An agent that found no place is not looked up again until it is moved or the mesh changes.
  if (sameMesh && position == knownPosition_) [[likely]] return place_ ? mesh.get() : nullptr;
  return Resync(mesh, position, sameMesh);
}

BakedMesh* NavMeshAgent::Resync(const std::shared_ptr<BakedMesh>& mesh, Vector3 position, bool sameMesh) {
  if (sameMesh && place_ && Distance(position, knownPosition_) <= config::kNavTeleportDistance) {
    mesh->Slide(*place_, position, corridor_);
    Moved(*mesh);
    return mesh.get();
  }

  // `DropPath` clears the goal, so a copy is needed to plan again from the new place.
  const std::optional<Vector3> goal = goal_;
  DropPath();
  mesh_ = mesh;
  knownPosition_ = position;
  place_ = mesh ? mesh->Nearest(position, config::kNavSnapRadius) : std::nullopt;
  if (!place_) return nullptr;
  Moved(*mesh);
  if (goal) Plan(*mesh, *goal);
  return mesh.get();
}

void NavMeshAgent::Moved(BakedMesh& mesh) {
  transform().SetPosition(place_->point);
  // Read back from the transform, since `Sync` compares exactly and must not take the agent's own
  // move for a script's.
  knownPosition_ = transform().position();
  if (goal_) {
    mesh.FindPath(place_->point, corridor_, path_);
    Measure();
  }
}

bool NavMeshAgent::Plan(BakedMesh& mesh, Vector3 goal) {
  DropPath();
  // The wide search looks at every polygon, so it comes second.
  std::optional<BakedMesh::Place> snapped = mesh.Nearest(goal, config::kNavSnapRadius);
  if (!snapped) snapped = mesh.Nearest(goal, std::numeric_limits<float>::infinity());
  if (!snapped) return false;

  goal_ = goal;
  destination_ = snapped->point;
  corridor_ = mesh.FindCorridor(*place_, *snapped);
  mesh.FindPath(place_->point, corridor_, path_);
  Measure();
  return true;
}

void NavMeshAgent::DropPath() {
  goal_.reset();
  corridor_ = {};
  path_ = {};
  Measure();
  metEdge_ = false;
}

// Has to follow each change of `path_`. Corners (0, 0, 0), (3, 5, 4) and (3, 5, 6) give legs of 5
// and 2, so 7 remain; height does not count.
void NavMeshAgent::Measure() {
  const std::vector<Vector3>& corners = path_.corners;
  legs_.resize(corners.empty() ? 0 : corners.size() - 1);
  remaining_ = 0;
  for (std::size_t i = 0; i < legs_.size(); ++i) {
    legs_[i] = LevelDistance(corners[i], corners[i + 1]);
    remaining_ += legs_[i];
  }
}

}  // namespace engine
