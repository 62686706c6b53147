/*
 * Sends two characters on random trips through random obstacles and checks that both stop walking
 * within a time limit. The navigator must also end near its own arrival point.
 */
#include "control/path_steering.h"

#include "engine/maths/random.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;

class PathSteering : public CharacterTest, public testing::WithParamInterface<unsigned> {};

// Braces evaluate left to right, so the draws go to x, y and z in that order. Equal bounds pin a
// component, as y = 1 does for the walls.
Vector3 RandomIn(Vector3 low, Vector3 high) {
  return {Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
}

TEST_P(PathSteering, EveryWalkThroughClutterEndsInGoodTime) {
  Random::Seed(GetParam());
  for (int i = 0; i < 10; ++i) {
    const auto wall = AddObstacle(RandomIn({-8, 1, -8}, {8, 1, 8}), RandomIn({0.01f, 2, 0.01f}, {5, 3, 1}));
    wall->transform().localRotation = Euler(RandomIn({}, {0, 180, 0}));
    const auto slab =
        AddWalkable(RandomIn({-8, -0.2f, -8}, {8, 1, 8}), RandomIn({1, 0.01f, 1}, {4, 0.5f, 4}));
    slab->transform().localRotation = Euler(RandomIn({}, {30, 180, 0}));
  }
  const auto walkerAgent = walker->character->GetComponent<NavMeshAgent>();

  for (int trip = 0; trip < 24; ++trip) {
    // Cycles through frames of 1/60, 2/60 and 3/60 s.
    const float frameTime = static_cast<float>(1 + trip % 3) / 60;
    const Vector3 target = RandomIn({-9, 0, -9}, {9, 1, 9});
    navigator->run = trip % 2 == 0;
    navigator->WalkTo(target);
    walker->WalkTo(Marker(target));

    const float longest = std::max(navigator->agent->remainingDistance(), walkerAgent->remainingDistance());
    for (float time = 0; navigator->IsWalking() || walker->IsWalking(); time += frameTime) {
      // The limit is 2 s plus 1.3 times the longer path at walking speed: a 10 s walk may take 15
      // s.
      ASSERT_LT(time, 2 + 1.3f * longest / kWalkSpeed) << "trip " << trip;
      Step(1, frameTime);
    }
    EXPECT_THAT(navigator->GetPosition(), IsNear(navigator->arrivalPoint(), 0.2f));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PathSteering, testing::Range(0u, 8u));

}  // namespace
