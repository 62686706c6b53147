#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "engine/navigation/bake.h"
#include "engine/navigation/config.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/scenes/scene_manager.h"
#include "engine/world/world.h"

namespace {

using engine::Vector3;

constexpr Vector3 kStart{-18, 0, -17};
constexpr Vector3 kGoal{18, 0, 16};
constexpr int kAgents = 50;
constexpr float kFrameTime = 1.0f / 60;
constexpr float kSpeed = 3.5f;

void AddBox(Vector3 center, Vector3 size, bool walkable) {
  engine::GameObject::Create("Box")->AddComponent<engine::NavMeshBox>([&](engine::NavMeshBox& box) {
    box.center = center;
    box.size = size;
    box.walkable = walkable;
  });
}

/// A floor 40 m wide with 36 pillars.
const dtNavMeshQuery& BuildHall() {
  AddBox({0, -0.5f, 0}, {40, 1, 40}, true);
  for (float x = -15; x <= 15; x += 6) {
    for (float z = -15; z <= 15; z += 6) AddBox({x, 1, z}, {2, 2, 2}, false);
  }
  return engine::NavMeshSource::SceneMesh()->detourQuery();
}

/// A way across the hall, worked out by Detour alone.
struct DetourPath {
  static constexpr int kCapacity = 128;

  void Find(const dtNavMeshQuery& query, Vector3 from, Vector3 to) {
    const Vector3 reach(engine::config::kNavSnapRadius);
    dtPolyRef first = 0;
    dtPolyRef last = 0;
    query.findNearestPoly(&from.x, &reach.x, &filter, &first, &start.x);
    query.findNearestPoly(&to.x, &reach.x, &filter, &last, &end.x);
    query.findPath(first, last, &start.x, &end.x, &filter, polygons.data(), &polygonCount, kCapacity);
    Straighten(query);
  }
  /// From where the way now stands to a new goal.
  void Replan(const dtNavMeshQuery& query, Vector3 to) {
    const Vector3 reach(engine::config::kNavSnapRadius);
    dtPolyRef last = 0;
    query.findNearestPoly(&to.x, &reach.x, &filter, &last, &end.x);
    query.findPath(polygons[0], last, &start.x, &end.x, &filter, polygons.data(), &polygonCount, kCapacity);
    Straighten(query);
  }
  /// Along the corners.
  [[nodiscard]] float Remaining() const {
    float remaining = 0;
    for (std::size_t i = 1; i < static_cast<std::size_t>(cornerCount); ++i) {
      remaining += engine::Distance(corners[i - 1], corners[i]);
    }
    return remaining;
  }
  /// One frame's walk towards the next corner, as Detour's own corridor keeps it: a step over the
  /// surface, the polygons it crossed merged into the way, the height there, and new corners.
  void Walk(const dtNavMeshQuery& query, float distance) {
    if (cornerCount < 2) return;
    const Vector3 toCorner = corners[1] - start;
    const Vector3 ahead = start + engine::Normalized(toCorner) * std::min(distance, engine::Length(toCorner));
    Vector3 reached;
    std::array<dtPolyRef, 16> crossed;
    int count = 0;
    query.moveAlongSurface(polygons[0], &start.x, &ahead.x, &filter, &reached.x, crossed.data(), &count,
                           crossed.size());
    polygonCount = dtMergeCorridorStartMoved(polygons.data(), polygonCount, kCapacity, crossed.data(), count);
    query.getPolyHeight(polygons[0], &reached.x, &reached.y);
    start = reached;
    Straighten(query);
  }
  void Straighten(const dtNavMeshQuery& query) {
    query.findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                           &cornerCount, kCapacity);
  }

  dtQueryFilter filter;
  Vector3 start;
  Vector3 end;
  std::array<dtPolyRef, kCapacity> polygons{};
  int polygonCount = 0;
  std::array<Vector3, kCapacity> corners;
  int cornerCount = 0;
};

void PathQuery(benchmark::State& state) {
  const engine::World world;
  BuildHall();
  if (engine::NavMesh::CalculatePath(kStart, kGoal).status != engine::NavMeshPathStatus::Complete) {
    state.SkipWithError("no path");
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::CalculatePath(kStart, kGoal));
}
BENCHMARK(PathQuery);

void PathQueryBaselineDetour(benchmark::State& state) {
  const engine::World world;
  const dtNavMeshQuery& query = BuildHall();
  DetourPath path;
  for (auto _ : state) path.Find(query, kStart, kGoal);
}
BENCHMARK(PathQueryBaselineDetour);

Vector3 StartOf(int agent) {
  return {-18 + 0.72f * static_cast<float>(agent), 0, -18};
}

/// Agents that walk across the hall and back, all starting out at once.
struct WalkingAgents {
  WalkingAgents() {
    BuildHall();
    for (int i = 0; i < kAgents; ++i) {
      const auto object = engine::GameObject::Create("Agent");
      object->transform().localPosition = StartOf(i);
      agents.push_back(object->AddComponent<engine::NavMeshAgent>());
      agents.back()->speed = kSpeed;
    }
  }
  /// Out of line, so that callgrind can count frames alone: `--toggle-collect='*WalkingAgents::Frame*'`.
  [[gnu::noinline]] void Frame() {
    for (const auto& agent : agents) {
      if (agent->remainingDistance() < 0.1f) agent->SetDestination(-agent->destination());
    }
    world.Step(kFrameTime);
  }

  engine::World world;
  std::vector<engine::Ref<engine::NavMeshAgent>> agents;
};

/// The same walks straight on Detour, kept as Detour's own path corridor keeps them: each agent
/// steps towards its next corner, takes new corners, and plans the way back when it arrives.
struct DetourWalks {
  DetourWalks() : query(BuildHall()), paths(kAgents) {
    for (int i = 0; DetourPath & path : paths) {
      const Vector3 start = StartOf(i++);
      path.Find(query, start, -start);
    }
  }
  /// `--toggle-collect='*DetourWalks::Frame*'`.
  [[gnu::noinline]] void Frame() {
    for (DetourPath& path : paths) {
      if (path.Remaining() < 0.1f) path.Replan(query, -path.end);
      path.Walk(query, kSpeed * kFrameTime);
    }
  }

  const engine::World world;
  const dtNavMeshQuery& query;
  std::vector<DetourPath> paths;
};

void FrameOfWalkingAgents(benchmark::State& state) {
  WalkingAgents walks;
  for (auto _ : state) walks.Frame();
}
BENCHMARK(FrameOfWalkingAgents);

void FrameOfAgentsBaselineDetour(benchmark::State& state) {
  DetourWalks walks;
  for (auto _ : state) walks.Frame();
}
BENCHMARK(FrameOfAgentsBaselineDetour);

/// A frame's cost changes as the ways shorten; these cover the same frames on both sides, about
/// twice across the hall and back, for counting instructions.
constexpr int kTripFrames = 1700;

template <class Walks>
void TripsOfAgents(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto walks = std::make_unique<Walks>();
    state.ResumeTiming();
    for (int frame = 0; frame < kTripFrames; ++frame) walks->Frame();
    state.PauseTiming();
    walks.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(TripsOfAgents<WalkingAgents>)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TripsOfAgents<DetourWalks>)->Iterations(1)->Unit(benchmark::kMillisecond);

// Switching one source of a floor 200 m wide with 100 pillars on or off, and loading the floor again.

constexpr float kFloorSize = 200;

/// Where four tiles meet: the grid starts a cell beyond the floor's edge.
constexpr Vector3 kCrate{-kFloorSize / 2 - engine::config::kNavCellSize + 9 * engine::config::kNavTileSize, 1,
                         -kFloorSize / 2 - engine::config::kNavCellSize + 9 * engine::config::kNavTileSize};

void BuildFloor() {
  AddBox({0, -0.5f, 0}, {kFloorSize, 1, kFloorSize}, true);
  for (float x = -90; x <= 90; x += 20) {
    for (float z = -90; z <= 90; z += 20) AddBox({x, 1, z}, {2, 2, 2}, false);
  }
  AddBox(kCrate, {2, 2, 2}, false);
}

struct FloorScenes {
  FloorScenes() {
    engine::SceneManager::AddScene("Floor", BuildFloor);
    engine::SceneManager::AddScene("Yard", [] { AddBox({0, -0.5f, 0}, {10, 1, 10}, true); });
    Load(floor);
  }
  void Load(int scene) {
    engine::SceneManager::LoadSceneNow(scene);
    if (!engine::NavMeshSource::SceneMesh()) throw std::runtime_error("no mesh");
  }
  /// 0 for a pillar within one tile, 1 for the crate across four.
  static engine::Ref<engine::NavMeshBox> Source(std::int64_t which) {
    const Vector3 center = which == 0 ? Vector3(10, 1, 10) : kCrate;
    for (const auto& box : engine::FindObjectsOfType<engine::NavMeshBox>()) {
      if (box->center == center) return box;
    }
    throw std::runtime_error("no such source");
  }

  engine::World world;
  int floor = 0;
  int yard = 1;
};

void ToggleOneSource(benchmark::State& state) {
  FloorScenes scenes;
  const auto pillar = FloorScenes::Source(state.range(0));
  for (auto _ : state) {
    pillar->SetEnabled(!pillar->enabled());
    benchmark::DoNotOptimize(engine::NavMeshSource::SceneMesh());
  }
}
BENCHMARK(ToggleOneSource)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ReloadUnchanged(benchmark::State& state) {
  FloorScenes scenes;
  scenes.Load(scenes.yard);
  for (auto _ : state) {
    scenes.Load(scenes.floor);
    scenes.Load(scenes.yard);
  }
}
BENCHMARK(ReloadUnchanged)->Unit(benchmark::kMillisecond);

/// Baking the whole floor with no kept bake to take tiles over from, as a scene's first load does: on
/// one thread, as every switch and every load did when the mesh was one tile (1), or on all (0).
void WholeBake(benchmark::State& state) {
  FloorScenes scenes;
  engine::SetBakeThreads(static_cast<int>(state.range(0)));
  const auto pillar = FloorScenes::Source(0);
  for (auto _ : state) {
    pillar->SetEnabled(!pillar->enabled());
    engine::NavMeshSource::ForgetBakes();
    benchmark::DoNotOptimize(engine::NavMeshSource::SceneMesh());
  }
}
BENCHMARK(WholeBake)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
