/*
 * Tests the flock controller, which spawns its members and in each Tick gives them a heading, a
 * velocity and a turn. The fixture builds a player, an inactive member prefab and a controller; a
 * test then calls SpawnMembers, places the members by hand and calls Tick directly, so that a
 * step's result can be worked out on paper. Tick sets velocities and rotations, while the
 * positions change later, when physics steps the bodies.
 */
#include "scene/flock.h"

#include "engine/maths/random.h"
#include "engine/physics/collider.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class FlockTest : public WorldTest {
 protected:
  // Layer 1 is the ground for the members' mask, and the floor in the vertical velocity test must
  // be put on that same layer. The player's position is taken from the Body object, so playerBody
  // is what the tests move, not the Player object itself.
  FlockTest() {
    Layers::names = {"Default", "Ground"};
    const Ref<CharacterNavigator> player =
        Spawn<CharacterNavigator>("Player", [](CharacterNavigator& navigator) {
          navigator.locked = true;
          navigator.character = GameObject::Create("Body");
        });
    playerBody = &player->character->transform();
    const Ref<FlockMember> prefab =
        GameObject::Create("Bird")->AddComponent<FlockMember>([](FlockMember& member) {
          member.gameObject().AddComponent<Rigidbody>();
          member.groundMask = LayerMask::Of(1);
        });
    prefab->gameObject().SetActive(false);
    flock = Spawn<FlockController>("Flock", [&](FlockController& controller) {
      controller.memberPrefab = &prefab->gameObject();
      controller.target = &GameObject::Create("Perch")->transform();
      controller.player = player;
    });
  }

  /// Spawns the members, before the first fixed step.
  void SpawnMembers(int count, float spread = 0) {
    // Count and spread must be set before the Step, because the controller spawns from them in it.
    // The prefab is inactive, so the new members are switched on afterwards.
    flock->memberCount = count;
    flock->spawnSpread = spread;
    Step();
    for (const Ref<FlockMember>& member : flock->members) member->gameObject().SetActive(true);
  }
  static Vector3 Velocity(const Ref<FlockMember>& member) {
    return member->GetComponent<Rigidbody>()->velocity;
  }

  Ref<FlockController> flock;
  Ref<Transform> playerBody;
};

TEST_F(FlockTest, SpawnsFiveAboveTheTargetWithinTheSpreadWithRandomRotations) {
  // With a spread of 0 the members share one exact spot, the target's (1, 2, 3) raised by 5, and
  // differ in rotation alone.
  flock->target->SetPosition({1, 2, 3});
  SpawnMembers(3);
  ASSERT_EQ(flock->members.size(), 3);
  for (const Ref<FlockMember>& member : flock->members) {
    EXPECT_THAT(member->transform().position(), IsAt(1, 7, 3));
    EXPECT_EQ(member->target, flock->target);
    EXPECT_EQ(member->controller, flock);
  }
  EXPECT_NE(flock->members[0]->transform().rotation(), flock->members[1]->transform().rotation());
}

TEST_F(FlockTest, AStepMatchesTheHandWorkedPushesHeadingsAndTurns) {
  SpawnMembers(2);
  const std::array<Ref<FlockMember>, 2> members{flock->members[0], flock->members[1]};
  members[0]->transform().SetPosition({0, 5, 0});
  members[1]->transform().SetPosition({1, 5, 0});
  flock->target->SetPosition({0, 0, 10});
  playerBody->SetPosition({3, 0, -10});
  const std::array<Quaternion, 2> startRotations{members[0]->transform().rotation(),
                                                 members[1]->transform().rotation()};

  // Draws the numbers Tick will use, then seeds again so that Tick gets the same ones. This relies
  // on its order: x, y and z of the first member, then of the second, with no other draw in
  // between.
  Random::Seed(11);
  std::array<Vector3, 2> jitter;
  for (Vector3& draws : jitter) {
    for (int axis = 0; axis < 3; ++axis) draws[axis] = Random::Range(-0.01f, 0.01f);
  }
  Random::Seed(11);
  flock->Tick();

  // Apart by 0.01 each; both pushed by 0.02 from the controller at the origin towards the centre (0.5, 5, 0).
  const Vector3 centring{0.0019901f, 0.0199007f, 0};
  // The pull to the target has a fixed length of 0.05. For the first member the way is (0, -5, 10)
  // with length 11.18, so y = -5 / 11.18 × 0.05 = -0.02236.
  const std::array<Vector3, 2> toTarget{Vector3{0, -0.0223607f, 0.0447214f},
                                        Vector3{-0.0044544f, -0.0222718f, 0.0445435f}};
  const std::array<Vector3, 2> apart{Vector3{-0.01f, 0, 0}, Vector3{0.01f, 0, 0}};
  EXPECT_THAT(flock->flockCentre, IsAt(0.5f, 5, 0));
  for (std::size_t i = 0; i < 2; ++i) {
    const Vector3 heading = Normalized(toTarget[i] + jitter[i] + apart[i] + centring);
    EXPECT_THAT(members[i]->heading, IsNear(heading, 1e-5f)) << i;
    EXPECT_THAT(Velocity(members[i]), IsNear(heading, 1e-5f)) << i;
    const Vector3 position = members[i]->transform().position();
    // A climbing member turns a fifth of the way to its heading, any other a tenth of the way to
    // the player, seen at the member's own height of 5. The pulls nearly cancel in y, -0.0224 +
    // 0.0199, so the jitter decides which branch applies.
    const Quaternion expected =
        heading.y > 0 ? Nlerp(startRotations[i], LookRotation(heading), 0.2f)
                      : Nlerp(startRotations[i], LookRotation(Vector3{3, 5, -10} - position), 0.1f);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_LT(1 - std::abs(glm::dot(members[i]->transform().rotation(), expected)), 1e-6f) << i;
    EXPECT_EQ(members[i]->separation, Vector3{}) << i;
  }
}

TEST_F(FlockTest, EnergyAndGroundSetTheVerticalVelocity) {
  struct Case {
    float speed;
    bool ground;
    float extraClimb;  // Beyond the heading's own, times the speed.
  };
  SpawnMembers(1);
  const Ref<FlockMember> member = flock->members[0];
  const Ref<BoxCollider> floor = GameObject::Create("Floor")->AddComponent<BoxCollider>([](BoxCollider& box) {
    box.size = {100, 1, 100};
    box.gameObject().SetLayer(1);
  });
  // The expected climbs fit 4 × (speed - 1), plus 2 × speed over ground. At half speed over ground
  // that is -2 + 1 = -1.
  for (const Case& test : {Case{1, false, 0}, Case{1, true, 2}, Case{0, false, -4}, Case{0.5f, true, -1}}) {
    member->transform().SetPosition({0, test.ground ? 2.0f : 3.0f, 0});
    floor->SetEnabled(test.ground);
    flock->flockSpeed = test.speed;
    flock->Tick();
    EXPECT_FLOAT_EQ(member->speed, test.speed);
    const Vector3 expected = member->heading * test.speed + Vector3{0, test.extraClimb, 0};
    EXPECT_THAT(Velocity(member), IsNear(expected, 1e-5f)) << test.speed << ", ground " << test.ground;
  }

  flock->flockSpeed = 0;
  playerBody->SetPosition({5, -20, 0});
  member->transform().SetPosition({0, 3, 0});
  floor->SetEnabled(false);
  // Without speed, just the sinking of 4 is left of the velocity. The heading points down in every
  // tick, at most -0.05 + 0.02 + 0.01 = -0.02 in y, so the member keeps turning to the player by a
  // tenth of the rest, which 200 ticks reduce to almost nothing.
  for (int i = 0; i < 200; ++i) flock->Tick();
  EXPECT_THAT(Velocity(member), IsAt(0, -4, 0)) << "sinks straight down";
  EXPECT_THAT(member->transform().forward(), IsNear(kRight, 1e-3f))
      << "and faces the player at its own height";

  const Vector3 before = member->transform().position();
  Step(2);
  EXPECT_LT(member->transform().position().y, before.y) << "the body moves by its velocity in fixed steps";
}

TEST_F(FlockTest, StepsOnlyTheLiveMembersAndLogsTheShortfallOnce) {
  SpawnMembers(3);
  flock->members[0]->transform().SetPosition({0, 0, 0});
  flock->members[1]->transform().SetPosition({4, 0, 0});
  flock->members[2]->transform().SetPosition({8, 0, 0});
  DestroyImmediate(&flock->members[1]->gameObject());
  // Raising the count after the spawn adds no members. The centre must be divided by the two that
  // live, (0 + 8) / 2 = 4; divided by the count it would be 1.6.
  flock->memberCount = 5;
  flock->Tick();
  EXPECT_THAT(flock->flockCentre, IsAt(4, 0, 0));
  flock->Tick();
  EXPECT_EQ(log.Count("Flock steps 2 of its 5 members"), 1);

  DestroyImmediate(&flock->members[0]->gameObject());
  // The list keeps its slots when members are destroyed, so the third is still at index 2.
  DestroyImmediate(&flock->members[2]->gameObject());
  flock->Tick();
  EXPECT_THAT(flock->flockCentre, IsAt(4, 0, 0)) << "no centre without members";
  Step(3);
}

}  // namespace
