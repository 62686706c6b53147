/*
 * Moves a NavMeshAgent frame by frame over the ground that CharacterTest provides, and checks its
 * path, its steering, velocities set by script and what happens when the mesh changes. The agent
 * starts at the origin facing +Z, and positions are checked after whole frames.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "tests/support/character_test.h"

namespace {

using namespace engine;

class NavMeshAgentTest : public CharacterTest {
 protected:
  Vector3 Position() const { return agent->transform().position(); }
  // Sets the velocity again before each frame, because one set by script does not carry on: ten
  // frames without it leave a stopped agent in place.
  void PushFor(float seconds, Vector3 velocity) {
    for (float time = 0; time < seconds; time += kFrameTime) {
      agent->SetVelocity(velocity);
      Step();
    }
  }

  Ref<NavMeshAgent> agent = Spawn<NavMeshAgent>();
};

TEST_F(NavMeshAgentTest, DestinationIsSnappedAndItsPathIsThereAtOnce) {
  // The height of 30 is dropped to the floor, and the path can be read without a Step in between.
  ASSERT_TRUE(agent->SetDestination({4, 30, 0}));
  EXPECT_THAT(agent->destination(), IsAt(4, 0, 0));
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 4);
  EXPECT_THAT(agent->SamplePathPosition(1), IsAt(1, 0, 0));
  EXPECT_THAT(agent->SamplePathPosition(9), IsAt(4, 0, 0));
  EXPECT_THAT(agent->desiredVelocity(), IsAt(agent->speed, 0, 0));

  // The island cannot be reached: the destination stays there, while the path ends at the shore.
  ASSERT_TRUE(agent->SetDestination(kIsland));
  EXPECT_THAT(agent->destination(), IsNear(kIsland, 1e-4f));
  EXPECT_THAT(agent->pathEndPosition(), IsNear(kShore, 0.1f));
}

TEST_F(NavMeshAgentTest, SteersItselfWithinItsLimitsAndCanBeStoppedAndResumed) {
  agent->speed = 2;
  agent->acceleration = 4;
  agent->stoppingDistance = 0.5f;
  agent->SetDestination({0, 0, -6});
  StepSeconds(0.25f);
  // An acceleration of 4 for 0.25 seconds gives a speed of 1; a second later it is held at the
  // limit of 2.
  EXPECT_THAT(agent->velocity(), IsAt(0, 0, -1));
  // The agent already moves towards -Z while it has turned only 30 degrees from +Z.
  EXPECT_NEAR(agent->transform().forward().z, std::cos(30 * kDegreesToRadians), 1e-3f);
  StepSeconds(1);
  EXPECT_THAT(agent->velocity(), IsAt(0, 0, -2));

  agent->isStopped = true;
  const Vector3 stoppedAt = Position();
  StepSeconds(1);
  EXPECT_EQ(Position(), stoppedAt);

  agent->isStopped = false;
  StepSeconds(4);
  // The destination outlived the stop, and the agent halts 0.5 short of -6.
  EXPECT_THAT(Position(), IsAt(0, 0, -5.5f));
}

TEST_F(NavMeshAgentTest, ScriptedVelocityMovesAStoppedAgentButNotOffTheMesh) {
  agent->isStopped = true;
  // The upward part of 5 is ignored; a second at 1 along Z moves the agent by 1.
  PushFor(1, {0, 5, 1});
  EXPECT_THAT(Position(), IsAt(0, 0, 1));
  Step(10);
  EXPECT_THAT(Position(), IsAt(0, 0, 1));
  PushFor(1, {0, 0, 1});
  EXPECT_THAT(Position(), IsAt(0, 0, 1.65f, 0.15f));
}

TEST_F(NavMeshAgentTest, KeepsItsDestinationThroughATeleportAndANewBake) {
  agent->SetDestination({6, 0, 6});
  agent->transform().SetPosition({0, 1, 6});
  Step();
  EXPECT_THAT(Position(), IsAt(0, 0, 6, 0.01f));

  // Stands across the straight way from x = 0 to x = 6, so the new path needs a corner.
  AddObstacle({3, 1, 6}, {1, 2, 2});
  Step();
  EXPECT_GT(agent->path().corners.size(), 2u);
  StepSeconds(4);
  EXPECT_THAT(Position(), IsAt(6, 0, 6));
}

// The distance left is kept as the path changes; every way the path can change must keep it.
TEST_F(NavMeshAgentTest, DistanceLeftFollowsThePathThroughEveryChange) {
  // Adds up the path's corners and compares without tolerance, so the kept distance may not drift
  // from the path, not even by rounding.
  const auto expectMeasured = [&](const char* when) {
    const std::vector<Vector3>& corners = agent->path().corners;
    float sum = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += LevelDistance(corners[i - 1], corners[i]);
    EXPECT_EQ(agent->remainingDistance(), sum) << when;
    if (!corners.empty()) {
      EXPECT_EQ(agent->SamplePathPosition(sum + 1), corners.back()) << when;
    }
  };
  agent->SetDestination({6, 0, 6});
  expectMeasured("planned");
  StepSeconds(0.5f);
  expectMeasured("walked");
  agent->transform().SetPosition({0, 1, 6});
  Step();
  expectMeasured("teleported");
  AddObstacle({3, 1, 6}, {1, 2, 2});
  Step();
  expectMeasured("rebaked");
  PushFor(0.5f, {1, 0, 0});
  expectMeasured("pushed");
  agent->SetDestination({-4, 0, 0});
  expectMeasured("replanned");
  agent->SetEnabled(false);
  expectMeasured("disabled");
  EXPECT_EQ(agent->remainingDistance(), 0);
}

}  // namespace
