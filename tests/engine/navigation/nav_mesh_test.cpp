/*
 * Checks point samples, rays and paths on the ready-made ground of CharacterTest, then bakes
 * meshes from boxes and triangles of its own. No test asks for a bake: sources are added, switched
 * or loaded with a scene, and the next query must already answer for them. Wild input has to miss,
 * and bad geometry has to end in one error and no mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include <limits>

#include "tests/support/character_test.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::Optional;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

using NavMeshQueries = CharacterTest;
using NavMeshBake = WorldTest;

TEST_F(NavMeshQueries, SamplesOnlyWithinTheRadius) {
  // The point is 0.09 above the floor and the radius is 0.1; at 0.11 the same query misses.
  EXPECT_THAT(NavMesh::SamplePosition({2, 0.09f, -3}, 0.1f), Optional(Vector3(2, 0, -3)));
  EXPECT_THAT(NavMesh::SamplePosition({2, 0, -3}, 0), Optional(Vector3(2, 0, -3)));
  EXPECT_FALSE(NavMesh::SamplePosition({2, 0.11f, -3}, 0.1f));
  EXPECT_FALSE(NavMesh::SamplePosition(kObstacle, 1));
  // An infinite radius is allowed and finds the nearest edge, however far off the point is.
  EXPECT_THAT(NavMesh::SamplePosition({0, 0, -500}, kInfinity), Optional(IsAt(0, 0, -7.6f, 0.1f)));
}

TEST_F(NavMeshQueries, RayStopsAtTheFirstEdge) {
  // The ray runs along the surface, so the target's height of 3 is dropped from the hit.
  const NavMeshHit clear = NavMesh::Raycast({}, {5, 3, -5});
  EXPECT_FALSE(clear.blocked);
  EXPECT_THAT(clear.position, IsAt(5, 0, -5));

  const NavMeshHit blocked = NavMesh::Raycast({}, kBehindObstacle);
  EXPECT_TRUE(blocked.blocked);
  EXPECT_THAT(blocked.position, IsAt(0, 0, 1.65f, 0.15f));
}

TEST_F(NavMeshQueries, PathIsCompletePartialOrInvalid) {
  const NavMeshPath around = NavMesh::CalculatePath({}, kBehindObstacle);
  EXPECT_EQ(around.status, NavMeshPathStatus::Complete);
  EXPECT_THAT(around.corners.back(), IsNear(kBehindObstacle, 0.0f));
  EXPECT_NEAR(around.Length(), 6.9f, 0.3f);

  const NavMeshPath partial = NavMesh::CalculatePath({-5, 0, 5}, kIsland);
  EXPECT_EQ(partial.status, NavMeshPathStatus::Partial);
  EXPECT_THAT(partial.corners.back(), IsNear(kShore, 0.1f));

  // An end with no mesh near it gives no corners at all, unlike an island, which still gives the
  // way to the shore.
  const NavMeshPath invalid = NavMesh::CalculatePath({}, {50, 0, 0});
  EXPECT_EQ(invalid.status, NavMeshPathStatus::Invalid);
  EXPECT_TRUE(invalid.corners.empty());
}

TEST_F(NavMeshQueries, WildPointsMiss) {
  // 1e30 is finite, so testing for infinity and NaN alone would let it through.
  for (const float wild : {kNan, kInfinity, -kInfinity, 1e30f}) {
    const Vector3 point(0, 0, wild);
    EXPECT_FALSE(NavMesh::SamplePosition(point, kInfinity));
    EXPECT_TRUE(NavMesh::Raycast({}, point).blocked);
    EXPECT_TRUE(NavMesh::Raycast(point, {}).blocked);
    EXPECT_EQ(NavMesh::CalculatePath({}, point).status, NavMeshPathStatus::Invalid);
    EXPECT_FALSE(navigator->agent->SetDestination(point));
    walker->SetEnabled(false);
    const auto agent = walker->character->GetComponent<NavMeshAgent>();
    agent->SetVelocity(point);
    Step();
    // A tolerance of 0: the wild velocity may not move the character in the least.
    EXPECT_THAT(WalkerPosition(), IsNear(kWalkerStart, 0.0f));
  }
  // The origin lies on the mesh, so these miss because of their radius alone.
  EXPECT_FALSE(NavMesh::SamplePosition({}, kNan));
  EXPECT_FALSE(NavMesh::SamplePosition({}, -1));
}

TEST_F(NavMeshBake, HeightsAreThoseOfTheGeometryOnStepsRampsAndStoreys) {
  // Boxes are given by centre and size, so this floor's top is at 0, the step's at 0.23 and the
  // upper storey's at 2.9 + 0.1 = 3.
  AddWalkable({0, -0.5f, 0}, {20, 1, 10});
  AddWalkable({-7, 0, 0}, {3, 0.46f, 3});
  AddWalkable({6, 2.9f, 0}, {4, 0.2f, 4});
  Spawn<NavMeshTriangles>("Ramp", [](NavMeshTriangles& ramp) {
    ramp.vertices = {{-2, 0, -1}, {-2, 0, 1}, {4, 3, 1}, {4, 3, -1}};
    // The two triangles wind opposite ways, and both must count as ground.
    ramp.indices = {0, 1, 2, 0, 3, 2};
  });

  // The step ends at x = -7 + 1.5 = -5.5, so the first two points lie 0.05 to either side of its
  // edge. The ramp climbs 3 over 6, which makes 1.5 at x = 1.
  for (const Vector3& point :
       {Vector3(-5.45f, 0, 0), {-5.55f, 0.23f, 0}, {1, 1.5f, 0}, {6, 3, 0}, {6, 0, 0}}) {
    EXPECT_THAT(NavMesh::SamplePosition(point, 0.1f), Optional(IsNear(point, 1e-5f)));
    EXPECT_EQ(NavMesh::CalculatePath({-4, 0, 3}, point).status, NavMeshPathStatus::Complete);
  }
  // The two points are only 3 apart, one above the other, but the way between them goes back to
  // the foot of the ramp.
  EXPECT_GT(NavMesh::CalculatePath({6, 0, 0}, {6, 3, 0}).Length(), 12);
}

TEST_F(NavMeshBake, FlatObstacleBlocksAndSwitchingItOffOpensTheWay) {
  AddWalkable({0, -0.5f, 0}, {10, 1, 4});
  // Only 0.1 high, low enough to step over, yet an obstacle blocks whatever its height.
  const auto stream = AddObstacle({0, 0.05f, 0}, {1, 0.1f, 100});
  EXPECT_TRUE(NavMesh::Raycast({-3, 0, 0}, {3, 0, 0}).blocked);
  stream->SetEnabled(false);
  EXPECT_FALSE(NavMesh::Raycast({-3, 0, 0}, {3, 0, 0}).blocked);
}

TEST_F(NavMeshBake, MeshComesAndGoesWithTheSceneWhateverTheOrderOfItsObjects) {
  // One agent is spawned before the floor exists and one after it; both must end up on its top at
  // -0.5.
  Ref<NavMeshAgent> early;
  Ref<NavMeshAgent> late;
  LoadScene("Low", [&] {
    early = Spawn<NavMeshAgent>();
    AddWalkable({0, -1, 0}, {4, 1, 4});
    late = Spawn<NavMeshAgent>();
  });
  EXPECT_THAT(early->transform().position(), IsAt(0, -0.5f, 0));
  EXPECT_THAT(late->transform().position(), IsAt(0, -0.5f, 0));

  // Takes the agent through a scene without a mesh, where a destination is refused, and on to one
  // with a new mesh.
  early->gameObject().KeepAcrossSceneLoads();
  LoadScene("Empty");
  EXPECT_FALSE(NavMesh::SamplePosition({}, 100));
  EXPECT_FALSE(early->SetDestination({1, 0, 0}));

  LoadScene("High", [] { AddWalkable({}, {4, 1, 4}); });
  // The agent that was kept is set on the new floor, with its top at 0.5, by the time a frame has
  // passed.
  Step();
  EXPECT_THAT(early->transform().position(), IsAt(0, 0.5f, 0));
}

TEST_F(NavMeshBake, BadGeometryIsAnErrorAndNoMesh) {
  const auto triangles = [](std::vector<std::int32_t> indices) {
    Spawn<NavMeshTriangles>("Mesh", [&](NavMeshTriangles& mesh) {
      mesh.vertices = {{0, 0, 0}, {150, 0, 0}, {0, 0, 150}};
      mesh.indices = indices;
    });
  };
  // Each case pairs a scene's contents with a phrase from the error it must cause.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] {
         AddWalkable({}, {1e30f, 1, 1e30f});
       },
       "too far from the origin"},
      {[] {
         // NaN compares false with every limit, yet it must be refused just like a size that is
         // too large.
         AddWalkable({}, {kNan, 1, 1});
       },
       "too far from the origin"},
      {[] {
         AddWalkable({}, {5000, 1, 5000});
       },
       "spans more than"},
      {[] { AddWalkable({}, {}); }, "nowhere to stand"},
      {[&] {
         // Two corners are the same, so the triangle has no area.
         triangles({0, 1, 1});
       },
       "nowhere to stand"},
      {[&] {
         triangles({0, 1});
       },
       "threes"},
      {[&] {
         triangles({0, 1, -1});
       },
       "no vertex -1"},
      {[&] {
         // A single one of these triangles is not the fault; a hundred in the same place are.
         for (int i = 0; i < 100; ++i) triangles({0, 1, 2});
       },
       "too intricate"},
  };
  for (const auto& [build, message] : cases) {
    // Emptied for each case, so that the check below proves exactly one error, not repeated by the
    // frame or the query that follow the load.
    log.errors.clear();
    LoadScene("Bad", build);
    Step();
    EXPECT_FALSE(NavMesh::SamplePosition({}, 100));
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr(message)));
  }
}

}  // namespace
