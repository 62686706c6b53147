/*
 * Steps a simulated scene frame by frame and compares a CharacterNavigator's position, facing and
 * animator parameters with exact expectations. An order or a bus event starts a walk or turn,
 * stepping lets it progress, and the walking and idle states tell when it has ended. The scene's
 * floor, obstacle, shore and island supply the reachable and unreachable points. Cases that share
 * one navigator first bring it back to rest, because position, target and run flag carry over from
 * one order to the next.
 */
#include "control/character_navigator.h"

#include "control/character_swap_point.h"
#include "control/root_motion_agent.h"
#include "engine/physics/collider.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;

class CharacterNavigatorTest : public CharacterTest {
 protected:
  // Passes on the result of StepUntil, so callers assert it to tell a finished walk from one that
  // was still going when stepping gave up.
  bool Arrives() {
    return StepUntil([&] { return !navigator->IsWalking(); });
  }
  /// Leaves the character idle, facing +Z.
  void RestAt(Vector3 position) {
    navigator->PlaceAt(Marker(position));
    // A walk to the spot it already stands on replaces any order left from the previous case and
    // is over within the single step below.
    navigator->WalkTo(position);
    Step();
  }
  Animator& animator() { return *navigator->animator; }
  Vector3 Facing() { return navigator->GetTransform()->forward(); }
};

TEST_F(CharacterNavigatorTest, WalksRoundTheObstacleByRootMotion) {
  EventBus<OnMoveToPoint>::Raise(kBehindObstacle);
  EXPECT_TRUE(animator().GetBool("Walk"));
  StepSeconds(0.5f);
  EXPECT_NEAR(navigator->GetSpeed(), kWalkSpeed, 1e-3f);
  // The blend moves by one per second: 0.5 after half a second, 1 while the walk goes on, then
  // down one frame's worth in the frame that turns idle, and 0 well before the extra 1.5 seconds
  // are up.
  EXPECT_EQ(animator().GetFloat("Blend"), 0.5f);

  ASSERT_TRUE(StepUntil([&] {
    // These checks sit inside the condition so that they hold on each frame of the route, not just
    // at its end.
    EXPECT_GT(Distance(navigator->GetPosition(), kObstacle), 1.1f);
    EXPECT_EQ(navigator->GetPosition().y, 0);
    return navigator->IsIdle();
  }));
  EXPECT_EQ(animator().GetFloat("Blend"), 1 - kFrameTime);
  StepSeconds(1.5f);
  EXPECT_THAT(navigator->GetPosition(), IsNear(kBehindObstacle, 0.1f));
  EXPECT_EQ(navigator->follower->position(), navigator->GetPosition());
  EXPECT_FALSE(animator().GetBool("Walk"));
  EXPECT_EQ(animator().GetFloat("Blend"), 0);
  EXPECT_TRUE(navigator->agent->isStopped);
}

TEST_F(CharacterNavigatorTest, NeverCirclesATargetCloseBesideOrBehindIt) {
  for (const float frameTime : {1 / 5.0f, 1 / 30.0f, 1 / 60.0f}) {
    for (const bool run : {false, true}) {
      // Starts just beyond the 0.1 arrival distance and ends at 0.99, giving 23 distances. With 12
      // bearings each, small steps and coarse ones both have to settle instead of orbiting the
      // target.
      for (float distance = 0.11f; distance < 1; distance += 0.04f) {
        for (float degrees = 0; degrees < 360; degrees += 30) {
          RestAt({4, 0, -4});
          // The yaw turns +Z clockwise seen from above, so 90 degrees at 0.11 gives a target at
          // {4.11, 0, -4}.
          const Vector3 target = navigator->GetPosition() + Euler({0, degrees, 0}) * kForward * distance;
          // Must come after RestAt, whose own short walk ends in an arrival, and an arrival clears
          // the run flag.
          navigator->run = run;
          navigator->WalkToPoint(target);
          // The two-second limit, ten steps at the coarsest frame time, turns endless circling
          // into a failed assertion instead of a hang.
          for (float time = 0; time < 2 && navigator->IsWalking(); time += frameTime) Step(1, frameTime);
          ASSERT_TRUE(navigator->IsIdle()) << frameTime << " s, " << distance << " m, " << degrees;
          ASSERT_THAT(navigator->GetPosition(), IsNear(target, run ? 0.2f : 0.1f));
        }
      }
    }
  }
}

TEST_F(CharacterNavigatorTest, ArrivalIncludesItsDistanceDoublesItForARunAndEndsTheRun) {
  // Exactly the arrival distance: far enough for WalkToPoint to accept, where 0.09 is refused, yet
  // near enough to count as arrived on the first step.
  navigator->WalkToPoint({0.1f, 0, 0});
  EXPECT_TRUE(navigator->IsWalking());
  Step();
  EXPECT_TRUE(navigator->IsIdle());
  EXPECT_GT(Facing().x, 0) << "it still turns in the frame of arrival";

  navigator->run = true;
  // 0.2 is beyond the walking arrival distance but within the doubled one, so a run to it also
  // ends in one step.
  navigator->WalkTo({0.2f, 0, 0});
  Step();
  EXPECT_TRUE(navigator->IsIdle());
  EXPECT_FALSE(navigator->run);
  EXPECT_FALSE(animator().GetBool("Run"));
}

TEST_F(CharacterNavigatorTest, EachOrderTakesOnlyThePointsItIsMeantFor) {
  using Order = void (CharacterNavigator::*)(Vector3);
  // The last field tells whether the order starts a walk. ApproachPoint measures its limit of 1 on
  // the level, so {1, 5, 0} passes and {1.0001, 0, 0} does not, while WalkToPoint already refuses
  // a point 0.2 above the floor.
  const std::tuple<Order, Vector3, bool> cases[] = {
      {&CharacterNavigator::WalkToPoint, {0.09f, 0, 0}, false},
      {&CharacterNavigator::WalkToPoint, {2, 0.2f, 0}, false},
      {&CharacterNavigator::WalkToPoint, kObstacle, false},
      {&CharacterNavigator::WalkToPoint, kIsland, false},
      {&CharacterNavigator::ApproachPoint, {1, 5, 0}, true},
      {&CharacterNavigator::ApproachPoint, {1.0001f, 0, 0}, false},
      {&CharacterNavigator::SteerTowards, {3, 1, 0}, true},
      {&CharacterNavigator::SteerTowards, kBehindObstacle, false},
  };
  for (const auto& [order, point, walks] : cases) {
    RestAt({});
    (*navigator.*order)(point);
    EXPECT_EQ(navigator->IsWalking(), walks) << testing::PrintToString(point);
    // An accepted point is flattened, {1, 5, 0} becoming {1, 0, 0}. A refused one leaves the zero
    // target that RestAt set.
    EXPECT_EQ(navigator->target(), walks ? WithY(point, 0) : Vector3());
  }
}

TEST_F(CharacterNavigatorTest, ApproachRefusesAShortPathThatDoesNotGetThere) {
  RestAt(kShore);
  EventBus<OnWalkTarget>::Raise(kIsland);
  // The logged length is below 1, so distance alone would let the order through; it is refused
  // because the path stops short of the island.
  EXPECT_EQ(log.Count("Approach path length: 0."), 1);
  EXPECT_TRUE(navigator->IsIdle());
}

TEST_F(CharacterNavigatorTest, UncheckedWalkComesToRestAsNearAsItCanGet) {
  // Each target is paired with the place where the walk should end: the floor below a raised
  // point, the shore for the island, and the starting point for a target that is not a number.
  const std::pair<Vector3, Vector3> cases[] = {
      {{3, 1.5f, -2}, {3, 0, -2}}, {kIsland, kShore}, {{NAN, 0, 0}, {}}};
  for (const auto& [target, rest] : cases) {
    RestAt({});
    navigator->WalkTo(target);
    EXPECT_THAT(navigator->arrivalPoint(), IsNear(rest, 0.1f));
    ASSERT_TRUE(Arrives());
    StepSeconds(1);
    EXPECT_THAT(navigator->GetPosition(), IsNear(navigator->arrivalPoint(), 0.1f));
  }
}

TEST_F(CharacterNavigatorTest, WalkEndsDespiteBadSettingsOrALostAgent) {
  // No distance can be as small as -1, so the walk has to end by something other than the arrival
  // check.
  navigator->arrivalDistance = -1;
  navigator->WalkTo(kBehindObstacle);
  EXPECT_TRUE(Arrives());

  navigator->WalkTo({});
  Step(10);
  navigator->agent->SetEnabled(false);
  EXPECT_TRUE(Arrives());
}

TEST_F(CharacterNavigatorTest, NeitherStopNorAPauseEndsAWalk) {
  navigator->WalkTo({0, 0, -3});
  StepSeconds(1);
  navigator->Stop();

  Time::SetTimeScale(0);
  const Vector3 pausedAt = navigator->GetPosition();
  Step(5);
  EXPECT_EQ(navigator->GetPosition(), pausedAt);
  // Speed keeps its walking value through the pause although the position stands still, and the
  // same order then resumes without being given again.
  EXPECT_NEAR(navigator->GetSpeed(), kWalkSpeed, 1e-3f);

  Time::SetTimeScale(1);
  ASSERT_TRUE(Arrives());
  EXPECT_THAT(navigator->GetPosition(), IsAt(0, 0, -3, 0.1f));
}

TEST_F(CharacterNavigatorTest, TurnTakesItsDelayAndDurationEvenWithNothingToFace) {
  // The second point is straight overhead and has no level direction, so the facing reached for
  // the first is kept while the turn still takes its full time.
  for (const Vector3& point : {Vector3(5, 2, 0), Vector3(0, 3, 0)}) {
    const Vector3 before = Facing();
    navigator->FacePoint(point);
    Step(15);
    EXPECT_EQ(Facing(), before);
    // 15 and 32 frames make 47 and the turn is still running; the 48th ends it.
    Step(32);
    EXPECT_FALSE(navigator->IsIdle());
    Step();
    EXPECT_TRUE(navigator->IsIdle());
    EXPECT_THAT(Facing(), IsAt(1, 0, 0));
  }
}

TEST_F(CharacterNavigatorTest, LockedNavigatorIgnoresOrdersAndEvents) {
  const auto inert = Spawn<CharacterNavigator>("Locked", [](CharacterNavigator& it) { it.locked = true; });
  Step();
  inert->WalkToPoint({2, 0, 0});
  inert->FacePoint({2, 0, 0});
  EventBus<OnCharacterCommand>::Raise("TurnLeft");
  Step();
  EXPECT_FALSE(inert->IsWalking());
  // The fixture's own navigator is unlocked and takes the same event, which shows that it was
  // delivered.
  EXPECT_TRUE(animator().IsTriggerSet("TurnLeft"));
}

TEST_F(CharacterNavigatorTest, SignalsSetTheirTriggers) {
  for (const int value : {-1, 0, 1, 2, 3}) {
    // Clears the trigger set by the previous value. The values -1 and 3 lie outside the three
    // signals and must set nothing.
    animator().Rebind();
    EventBus<OnCharacterSignal>::Raise(static_cast<CharacterSignal>(value));
    EXPECT_EQ(animator().IsTriggerSet("SignalA"), value == 0);
    EXPECT_EQ(animator().IsTriggerSet("SignalB"), value == 1);
    EXPECT_EQ(animator().IsTriggerSet("SignalC"), value == 2);
  }
}

TEST_F(CharacterNavigatorTest, PlaceAtTeleportsAndSnapToGroundIgnoresTriggers) {
  const auto spot = Marker(kIsland);
  spot->localRotation = Euler({0, 90, 0});
  navigator->PlaceAt(spot);
  // A null marker leaves the character where the call before put it.
  navigator->PlaceAt(nullptr);
  Step();
  EXPECT_THAT(navigator->GetPosition(), IsNear(kIsland, 1e-4f));
  EXPECT_THAT(Facing(), IsAt(1, 0, 0));

  navigator->groundMask = LayerMask::All();
  // The box is centred at -0.75 and its top is half a unit higher, at -0.25, which is the height
  // expected once it is no longer a trigger.
  const auto ground = Marker(WithY(kIsland, -0.75f))->gameObject().AddComponent<BoxCollider>();
  for (const bool isTrigger : {true, false}) {
    ground->isTrigger = isTrigger;
    navigator->SnapToGround();
    EXPECT_FLOAT_EQ(navigator->GetPosition().y, isTrigger ? 0 : -0.25f);
  }
}

TEST_F(CharacterNavigatorTest, SwapPointTakesOverWhereTheOldCharacterStood) {
  const auto old = navigator->character;
  // Built away from the old character, so that finding it at the origin proves the swap moved it.
  const auto model = MakeModel("Disguise", kIsland);
  model->AddComponent<RootMotionAgent>()->navigator = navigator;
  model->AddComponent<CharacterSwapPoint>()->navigator = navigator;
  Step();
  EXPECT_FALSE(old->activeSelf());
  EXPECT_THAT(model->transform().position(), IsAt(0, 0, 0));

  navigator->WalkToPoint(kBehindObstacle);
  ASSERT_TRUE(Arrives());
  EXPECT_THAT(model->transform().position(), IsNear(kBehindObstacle, 0.1f));
}

}  // namespace
