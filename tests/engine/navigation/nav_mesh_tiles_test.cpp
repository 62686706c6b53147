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

}  // namespace
