/*
 * Checks how a rail object follows a player in each of its modes, by moving marker transforms,
 * stepping the world and reading the rail's position, rotation or flags. The tests revolve around
 * a start phase: during it some rails are placed directly, and after it they glide, drift or
 * tween. A test of the later behaviour therefore has to let that phase pass first. The anchor
 * tests build on the general fixture and add two anchors and a divider.
 */
#include "scene/rail_follower.h"

#include "core/events.h"
#include "engine/tween/tween.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class RailFollowerTest : public WorldTest {
 protected:
  static Ref<Transform> Marker(Vector3 position, Quaternion rotation = {}) {
    const Ref<Transform> marker = &GameObject::Create("Marker")->transform();
    marker->SetPosition(position);
    marker->SetRotation(rotation);
    return marker;
  }

  Ref<RailFollower> Follower(RailMode mode, RailAxis axis, Vector3 start = {}) {
    const Ref<RailFollower> follower = Spawn<RailFollower>("Rail", [&](RailFollower& rail) {
      rail.mode = mode;
      rail.axis = axis;
      rail.target = player;
      rail.transform().SetPosition(start);
    });
    return follower;
  }

  // Half a second outlasts the start phase; a test that skips this call sees direct placement
  // instead of gliding.
  void FinishStartPhase() { StepSeconds(0.5f); }

  Ref<Transform> player = Marker({});
};

TEST_F(RailFollowerTest, ClampedAxisJumpsDuringTheStartPhaseThenGlidesWithinItsBounds) {
  player->SetPosition({15, 3, 7});
  const Ref<RailFollower> rail = Follower(RailMode::ClampedAxis, RailAxis::X, {1, 2, 3});
  rail->maxX = 10;
  Step();
  EXPECT_THAT(rail->transform().position(), IsAt(10, 2, 3));

  player->SetPosition({4, 0, 0});
  Step();
  EXPECT_THAT(rail->transform().position(), IsAt(4, 2, 3)) << "still placed directly";

  FinishStartPhase();
  // The target -5 is clamped to the lower bound 0, so one frame covers a tenth of the 4 units
  // left: 4 - 0.4 = 3.6. Each frame keeps 0.9 of the rest, which leaves nothing measurable after 3
  // s.
  player->SetPosition({-5, 0, 0});
  Step();
  EXPECT_THAT(rail->transform().position(), IsAt(3.6f, 2, 3)) << "a tenth of the way to 0 each frame";
  StepSeconds(3);
  EXPECT_THAT(rail->transform().position(), IsAt(0, 2, 3));
}

TEST_F(RailFollowerTest, AZRailIsNotPlacedButCatchesUpOnItsOwnBounds) {
  player->SetPosition({9, 9, 20});
  const Ref<RailFollower> rail = Follower(RailMode::ClampedAxis, RailAxis::Z, {1, 2, 3});
  rail->minZ = -4;
  rail->maxZ = 4;
  // Ten frames are still within the start phase, and a Z rail stays put there. Afterwards it
  // glides to 4, its upper bound, although the player stands at 20.
  Step(10);
  EXPECT_THAT(rail->transform().position(), IsAt(1, 2, 3));
  FinishStartPhase();
  StepSeconds(3);
  EXPECT_THAT(rail->transform().position(), IsAt(1, 2, 4));
}

TEST_F(RailFollowerTest, FaceTargetSmoothsItsLookPointAtItsOwnHeight) {
  player->SetPosition({0, 5, 10});
  const Ref<RailFollower> rail = Follower(RailMode::FaceTarget, RailAxis::X, {0, 1, 0});
  // With smoothing 1 the look point jumps all the way to the player, which gives the next step a
  // known starting point.
  rail->smoothing = 1;
  FinishStartPhase();
  Step();
  EXPECT_THAT(rail->transform().forward(), IsAt(0, 0, 1));
  player->SetPosition({10, 0, 0});
  rail->smoothing = 0.5f;
  Step();
  // Half smoothing puts the look point midway between (0, 1, 10) and (10, 1, 0), at (5, 1, 5).
  // Seen from the rail at height 1 that is the direction (5, 0, 5).
  EXPECT_THAT(rail->transform().forward(), IsNear(Normalized({5, 0, 5}), 1e-4f));
}

class AnchorSwitchTest : public RailFollowerTest {
 protected:
  AnchorSwitchTest() {
    player->SetPosition({0, 0, -1});
    rail = Follower(RailMode::AnchorSwitch, RailAxis::X, {0, 1, 0});
    rail->anchors = {Marker({-6, 0, 0}), Marker({6, 0, 0})};
    rail->divider = Marker({0, 0, 0});
  }
  float X() const { return rail->transform().position().x; }
  // The order is at first, moving to first, at second, moving to second; the expected arrays below
  // rely on it.
  std::array<bool, 4> Flags() const {
    return {rail->atFirst, rail->movingToFirst, rail->atSecond, rail->movingToSecond};
  }

  Ref<RailFollower> rail;
};

TEST_F(AnchorSwitchTest, PlacementDecidesByTheAxisAndCountsTheDividerAsTheSecondSide) {
  Step();
  EXPECT_EQ(X(), 6) << "x 0 is not beyond the divider's 0";
  EXPECT_EQ(Flags(), (std::array{false, false, true, false}));

  // The event is handled within Raise, so no step is needed, and the move is a placement without a
  // tween.
  EventBus<OnSpawnPoint>::Raise({0.5f, 0, -9});
  EXPECT_EQ(X(), -6) << "decided by x, whatever the z";
  EXPECT_EQ(Flags(), (std::array{true, false, false, false}));
  EXPECT_EQ(tween::PlayingCount(&rail->transform()), 0);

  rail->SetEnabled(false);
  EventBus<OnSpawnPoint>::Raise({-1, 0, 0});
  EXPECT_EQ(X(), -6) << "not listening while disabled";
}

TEST_F(AnchorSwitchTest, TheStepDecidesByZAndAKilledSwitchBlocksTheWayBackUntilTheNextCompletes) {
  FinishStartPhase();
  ASSERT_EQ(X(), 6);
  player->SetPosition({0, 0, 0});
  Step();
  // The at flag changes when the switch begins, not when it arrives, so both first-side flags are
  // set while the rail is still near 6.
  EXPECT_EQ(Flags(), (std::array{true, true, false, false}))
      << "the divider's own z counts as the first side";
  EXPECT_EQ(log.Count("Rail switches to Marker"), 1);

  StepSeconds(1.5f);
  // A switch takes 3 s, so half of it brings x from 6 to about 0. The new y and z must survive the
  // next tweened frame.
  rail->transform().SetPosition({X(), 7, 8});
  Step();
  EXPECT_NEAR(X(), 0, 0.2f) << "in-out: halfway at half time";
  EXPECT_THAT(rail->transform().position().z, 8) << "only the switched axis is tweened";

  player->SetPosition({0, 0, -1});
  Step();
  const float reversedFrom = X();
  // Turning back kills the running tween, and movingToFirst is cleared on completion alone, so it
  // stays set and blocks a new switch to the first side.
  EXPECT_EQ(Flags(), (std::array{false, true, true, true})) << "the killed switch never completed";
  player->SetPosition({0, 0, 1});
  Step();
  EXPECT_EQ(Flags(), (std::array{false, true, true, true})) << "no way back while moving to the first";
  EXPECT_EQ(tween::PlayingCount(&rail->transform()), 1);

  StepSeconds(3);
  EXPECT_NEAR(X(), 6, 0.01f) << "from " << reversedFrom;
  EXPECT_EQ(Flags(), (std::array{true, true, false, false}))
      << "completion cleared both, then it switched back";
}

TEST_F(AnchorSwitchTest, ANewTargetLetsTheSwitchFinishAndAReenableRestartsTheStartPhase) {
  FinishStartPhase();
  player->SetPosition({0, 0, 2});
  Step();
  const Ref<Transform> other = Marker({0, 0, 5});
  rail->SetTarget(other);
  // The new target also stands on the first side, so nothing turns the switch round before it
  // arrives.
  StepSeconds(3);
  EXPECT_EQ(X(), -6) << "the switch under way finished";
  EXPECT_EQ(Flags(), (std::array{true, false, false, false}));
  other->SetPosition({0, 0, -3});
  Step();
  EXPECT_EQ(Flags(), (std::array{false, false, true, true})) << "the new target decides";

  rail->SetEnabled(false);
  rail->SetEnabled(true);
  // By z 0 and by x 9 alike the first side is chosen, so the rail has to stay at -6.
  other->SetPosition({9, 0, 0});
  Step();
  EXPECT_EQ(X(), -6) << "placed again, by x";
}

TEST_F(AnchorSwitchTest, FewerThanTwoAnchorsAreLoggedOnceAndMoveNothing) {
  rail->anchors.pop_back();
  FinishStartPhase();
  player->SetPosition({0, 0, 1});
  Step(3);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(log.Count("Rail needs two anchors"), 1);
}

TEST_F(RailFollowerTest, RangeBlendPlacesByTheInverseLerpAndDriftsPerSecond) {
  const Ref<RailFollower> rail = Follower(RailMode::RangeBlend, RailAxis::Y);
  rail->poseA = Marker({0, 0, 0}, Euler({0, 0, 0}));
  rail->poseB = Marker({10, 0, 0}, Euler({0, 90, 0}));
  rail->rangeStart = Marker({0, 2, 0});
  rail->rangeEnd = Marker({0, 6, 0});
  player->SetPosition({0, 3, 0});
  Step();
  // The player's height 3 in the range 2 to 6 gives (3 - 2) / (6 - 2) = 0.25, and a quarter of the
  // way from x 0 to 10 is 2.5.
  EXPECT_EQ(rail->blend, 0.25f);
  EXPECT_THAT(rail->transform().position(), IsAt(2.5f, 0, 0));
  EXPECT_THAT(rail->transform().rotation(), Nlerp(Euler({}), Euler({0, 90, 0}), 0.25f));

  player->SetPosition({0, 9, 0});
  rail->SnapToTarget();
  EXPECT_EQ(rail->blend, 0.25f) << "a snap on Y keeps the blend";

  FinishStartPhase();
  const Vector3 before = rail->transform().position();
  Step();
  // Height 9 would give 1.75, so the blend is clamped to 1. The pose follows at 0.1 per second,
  // which is 0.1 / 64 of the remaining way in one frame.
  EXPECT_EQ(rail->blend, 1);
  EXPECT_THAT(rail->transform().position(), IsNear(Lerp(before, {10, 0, 0}, 0.1f * kFrameTime), 1e-5f));

  // Equal ends leave a range of zero length, which must give 0 and not a division by zero.
  rail->rangeEnd->SetPosition({0, 2, 0});
  Step();
  EXPECT_EQ(rail->blend, 0) << "equal ends";
}

}  // namespace
