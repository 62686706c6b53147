#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstdint>
#include <limits>

#include "engine/navigation/baked_mesh.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;
using testing::Optional;

/// A floor of many tiles, with a wall that runs across several of them.
class NavMeshTiles : public WorldTest {
 protected:
  void Build() {
    AddWalkable({0, -0.5f, 0}, {60, 1, 60});
    wall = AddObstacle({0, 1, 0}, {1, 2, 40});
  }
  static const BakedMesh& Mesh() { return *NavMeshSource::SceneMesh(); }

  Ref<NavMeshBox> wall;
};

TEST_F(NavMeshTiles, WaysRunAcrossTilesAndRoundWhatSpansThem) {
  Build();
  const NavMeshPath straight = NavMesh::CalculatePath({-28, 0, -25}, {28, 0, -25});
  EXPECT_EQ(straight.status, NavMeshPathStatus::Complete);
  EXPECT_EQ(straight.corners.size(), 2);
  EXPECT_FALSE(NavMesh::Raycast({-25, 0, 25}, {-25, 0, -25}).blocked);

  EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}).blocked);
  const NavMeshPath around = NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0});
  EXPECT_EQ(around.status, NavMeshPathStatus::Complete);
  EXPECT_GT(around.Length(), 40);

  // From far off the mesh, the nearest point is on its edge.
  EXPECT_THAT(NavMesh::SamplePosition({0, 0, -100}, std::numeric_limits<float>::infinity()),
              Optional(IsAt(0, 0, -29.6f, 0.1f)));
}

TEST_F(NavMeshTiles, SwitchingASourceRebakesOnlyTheTilesItReaches) {
  Build();
  const auto post = AddObstacle({20, 1, 20}, {1, 2, 1});
  const std::shared_ptr<BakedMesh> first = NavMeshSource::SceneMesh();
  EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 20}, 0.1f));

  post->SetEnabled(false);
  EXPECT_NE(NavMeshSource::SceneMesh(), first);
  EXPECT_LE(Mesh().bakedTileCount(), 4);
  EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 20}, 0.1f));

  wall->SetEnabled(false);
  EXPECT_LE(Mesh().bakedTileCount(), 12);
  EXPECT_FALSE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}).blocked);
  wall->SetEnabled(true);
  EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}).blocked);
}

TEST_F(NavMeshTiles, SceneLoadedAgainUnchangedTakesUpItsBake) {
  LoadScene("Field", [this] { Build(); });
  const std::shared_ptr<BakedMesh> first = NavMeshSource::SceneMesh();
  const int field = SceneManager::activeScene().buildIndex;
  LoadScene("Yard", [] { AddWalkable({0, -0.5f, 0}, {10, 1, 10}); });
  EXPECT_NE(NavMeshSource::SceneMesh(), first);

  SceneManager::LoadSceneNow(field);
  EXPECT_EQ(NavMeshSource::SceneMesh(), first);

  // A change made before the mesh is asked for still counts, and bakes only what it reaches.
  SceneManager::LoadSceneNow(field);
  FindObjectsOfType<NavMeshBox>().back()->SetEnabled(false);
  EXPECT_NE(NavMeshSource::SceneMesh(), first);
  EXPECT_GT(Mesh().bakedTileCount(), 0);
  EXPECT_LE(Mesh().bakedTileCount(), 12);
  EXPECT_FALSE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}).blocked);
}

/// Every tile's bytes as Detour holds them once linked, in the mesh's order of tiles.
std::vector<std::vector<unsigned char>> LinkedTiles(const BakedMesh& mesh) {
  const dtNavMesh& detour = *mesh.detourQuery().getAttachedNavMesh();
  std::vector<std::vector<unsigned char>> tiles;
  for (int i = 0; i < detour.getMaxTiles(); ++i) {
    const dtMeshTile* tile = detour.getTile(i);
    tiles.emplace_back(tile->data, tile->data + (tile->header ? tile->dataSize : 0));
  }
  return tiles;
}

TEST_F(NavMeshTiles, ABakeOnEveryCoreIsTheSameBytesAsOneOnOneThread) {
  Build();
  for (float x = -21; x <= 21; x += 6) {
    for (float z = -21; z <= 21; z += 6) AddObstacle({x, 1, z}, {2, 2, 2});
  }
  // The same shapes again, with no earlier bake to take tiles over from.
  const auto bakeAfresh = [this](int threads) {
    SetBakeThreads(threads);
    NavMeshSource::ForgetBakes();
    wall->SetEnabled(false);
    wall->SetEnabled(true);
    return NavMeshSource::SceneMesh();
  };
  const std::shared_ptr<BakedMesh> alone = bakeAfresh(1);
  const std::shared_ptr<BakedMesh> together = bakeAfresh(0);
  ASSERT_NE(alone, together);
  EXPECT_EQ(together->bakedTileCount(), alone->bakedTileCount());
  EXPECT_GT(alone->bakedTileCount(), 16);
  EXPECT_EQ(LinkedTiles(*together), LinkedTiles(*alone));

  NavMeshPath paths[2];
  for (const int i : {0, 1}) {
    BakedMesh& mesh = i == 0 ? *alone : *together;
    const BakedMesh::Place from = *mesh.Nearest({-28, 0, -28}, 1);
    const BakedMesh::Place to = *mesh.Nearest({27, 0, 28}, 1);
    mesh.FindPath(from.point, mesh.FindCorridor(from, to), paths[i]);
  }
  EXPECT_EQ(paths[0].status, NavMeshPathStatus::Complete);
  EXPECT_GT(paths[0].corners.size(), 3) << "round the pillars and the wall";
  EXPECT_EQ(paths[1].corners, paths[0].corners);
}

/// A path is worked out in full only when its first corner or what lies beyond it changed; every
/// step of a walk must still give the very path that a search from scratch gives.
TEST_F(NavMeshTiles, PathsAlongAWalkAreThoseWorkedOutAfresh) {
  AddWalkable({0, -0.5f, 0}, {60, 1, 60});
  for (float x = -21; x <= 21; x += 6) {
    for (float z = -21; z <= 21; z += 6) AddObstacle({x, 1, z}, {2, 2, 2});
  }
  AddObstacle({0, 1, 9}, {24, 2, 1});
  BakedMesh& mesh = *NavMeshSource::SceneMesh();

  // A small generator of our own, so that every library walks the same ways.
  std::uint32_t seed = 12345;
  const auto next = [&seed](float low, float high) {
    seed = seed * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  int steps = 0;
  int turns = 0;
  for (int walk = 0; walk < 30; ++walk) {
    std::optional<BakedMesh::Place> place = mesh.Nearest({next(-28, 28), 0, next(-28, 28)}, 2);
    const std::optional<BakedMesh::Place> goal = mesh.Nearest({next(-28, 28), 0, next(-28, 28)}, 2);
    if (!place || !goal) continue;
    BakedMesh::Corridor corridor = mesh.FindCorridor(*place, *goal);
    NavMeshPath walked;
    NavMeshPath afresh;
    for (int step = 0; step < 400; ++step) {
      mesh.FindPath(place->point, corridor, walked);
      BakedMesh::Corridor unknown{corridor.polygons, corridor.end, corridor.complete, {}, {}};
      mesh.FindPath(place->point, unknown, afresh);
      ASSERT_EQ(walked.corners, afresh.corners) << "walk " << walk << ", step " << step;
      if (walked.corners.size() < 2 || Distance(place->point, corridor.end) < 0.05f) break;
      ++steps;
      turns += walked.corners.size() > 2;
      // Mostly on along the line, as steering goes, at times any way at all, so that the corners
      // are seen from new angles and the corridor grows at its start as well as shrinks.
      const Vector3 toward = walked.corners[1] - place->point;
      const float length = std::max(Length(toward), 1e-3f);
      const Vector3 ahead = toward * (std::min(length, 0.4f) / length);
      const Vector3 astray(next(-1.5f, 1.5f), 0, next(-1.5f, 1.5f));
      mesh.Slide(*place, place->point + (step % 5 == 4 ? astray : ahead), corridor);
    }
  }
  EXPECT_GT(steps, 1500);
  EXPECT_GT(turns, 500) << "ways round the pillars";
}

/// What a path kept from before may stand for: the same first corner, the same polygons from the
/// one that corner leads into, and the same end.
TEST_F(NavMeshTiles, AKeptPathServesOnlyTheSameCornerAndWayBeyond) {
  AddWalkable({0, -0.5f, 0}, {20, 1, 20});
  AddObstacle({-5.5f, 1, 0}, {9, 2, 0.4f});
  AddObstacle({5.5f, 1, 0}, {9, 2, 0.4f});
  BakedMesh& mesh = *NavMeshSource::SceneMesh();
  const auto place = [&](Vector3 point) { return *mesh.Nearest(point, 1); };
  const BakedMesh::Place goal = place({0, 0, 6});
  const BakedMesh::Place left = place({-7, 0, -1.5f});
  const BakedMesh::Place right = place({7, 0, -1.5f});

  const BakedMesh::Corridor fromLeft = mesh.FindCorridor(left, goal);
  // Two polygons short of the goal, the way beyond the door no longer turns round its far jamb.
  BakedMesh::Corridor shortened = fromLeft;
  shortened.polygons.resize(shortened.polygons.size() - 2);
  const struct {
    const char* change;
    Vector3 from;
    BakedMesh::Corridor corridor;
  } cases[] = {
      {"the other jamb of the door", right.point, mesh.FindCorridor(right, goal)},
      {"a corridor that stops short", left.point, shortened},
  };
  for (const auto& [change, from, corridor] : cases) {
    // The rest of a path is kept from the second time one is asked for on.
    NavMeshPath kept;
    mesh.FindPath(left.point, fromLeft, kept);
    mesh.FindPath(left.point, fromLeft, kept);
    ASSERT_TRUE(fromLeft.rest.known);
    ASSERT_GE(kept.corners.size(), 3) << "round the jamb";

    BakedMesh::Corridor changed = corridor;
    changed.rest = fromLeft.rest;
    NavMeshPath walked;
    mesh.FindPath(from, changed, walked);
    BakedMesh::Corridor unknown{corridor.polygons, corridor.end, corridor.complete, {}, {}};
    NavMeshPath afresh;
    mesh.FindPath(from, unknown, afresh);
    EXPECT_EQ(walked.corners, afresh.corners) << change;
    EXPECT_NE(walked.corners, kept.corners) << change;
  }
}

}  // namespace
