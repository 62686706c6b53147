/*
 * Checks tweens by advancing the world by known times and comparing the target with values worked
 * out by hand. Play takes a single step or a sequence, which can carry a completion callback and a
 * choice of clock. The fixture's target starts at the origin, unrotated and at scale 1, and its
 * counter shows how often a sequence completed.
 */
#include "engine/tween/tween.h"

#include "tests/support/world_test.h"

namespace {

using namespace engine;
using tween::Ease;

class Tweens : public WorldTest {
 protected:
  Ref<Transform> target = &GameObject::Create("Target")->transform();
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweens, EasesShapeTheWayAndEndExactly) {
  // At a quarter of the time OutQuad gives 1 - 0.75 * 0.75 = 0.4375, InOutCubic 4 * 0.25 * 0.25 *
  // 0.25 = 0.0625 and InOutQuad 2 * 0.25 * 0.25 = 0.125.
  const std::pair<Ease, float> atAQuarter[] = {{Ease::Linear, 0.25f},
                                               {Ease::OutQuad, 0.4375f},
                                               {Ease::InOutCubic, 0.0625f},
                                               {Ease::InOutFlash, 0.125f},
                                               {Ease::InOutQuad, 0.125f}};
  for (const auto& [ease, progress] : atAQuarter) {
    target->localPosition = {};
    tween::Play(tween::Move(target, kRight, 1, ease));
    StepSeconds(0.25f);
    EXPECT_THAT(target->position(), IsAt(progress, 0, 0));
    StepSeconds(0.75f);
    EXPECT_EQ(target->position(), kRight);
    EXPECT_EQ(tween::PlayingCount(target), 0);
  }
}

TEST_F(Tweens, SequenceCarriesValueAndTimeFromStepToStep) {
  tween::Play({{tween::Scale(target, {3, 3, 3}, 0.5f), tween::Scale(target, {5, 5, 5}, 0),
                tween::Scale(target, {1, 1, 1}, 1, Ease::Linear)},
               count});
  // The first step uses 0.5 of the 0.75 seconds, the second none and the third the 0.25 left over.
  // The third starts from 5, so it stands at 5 - 4 * 0.25 = 4.
  Step(1, 0.75f);
  EXPECT_THAT(target->localScale, IsAt(4, 4, 4));
  EXPECT_EQ(completions, 0);
  Step(3, 0.75f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OnlyUnscaledOnesRunDuringAPause) {
  Time::SetTimeScale(0);
  tween::Play(tween::Move(target, kUp, 1));
  tween::Play({.steps = {tween::Rotate(target, Euler({0, 90, 0}), 1)}, .unscaledTime = true});
  StepSeconds(1);
  EXPECT_THAT(target->position(), IsAt(0, 0, 0));
  EXPECT_THAT(target->forward(), IsAt(1, 0, 0));
}

TEST_F(Tweens, KilledOrOrphanedOnesStopWithoutCompleting) {
  tween::Play({{tween::Move(target, kRight, 1, Ease::Linear)}, count});
  StepSeconds(0.5f);
  tween::Kill(target);
  StepSeconds(1);
  EXPECT_THAT(target->position(), IsAt(0.5f, 0, 0));

  tween::Play({{tween::Move(target, kUp, 1)}, count});
  Destroy(&target->gameObject());
  StepSeconds(2);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, ConstrainedLookAtStaysLevelAndIgnoresAPointOverhead) {
  // The constraint ignores height, so the first point gives the direction (-1, 0, 0). The second
  // leaves no direction at all, and the target keeps the facing the first one gave it, so the
  // order of the points matters.
  for (const Vector3& point : {Vector3(-1, 5, 0), Vector3(0, 5, 0)}) {
    tween::Play(tween::LookAt(target, point, 0.25f, tween::AxisConstraint::Y));
    StepSeconds(0.25f);
    EXPECT_THAT(target->forward(), IsAt(-1, 0, 0));
  }
}

TEST_F(Tweens, AxisMovesLeaveTheOtherAxesToOthersAndColoursBlend) {
  target->localPosition = {1, 2, 3};
  tween::Play(tween::MoveZ(target, 7, 1, Ease::Linear));
  StepSeconds(0.5f);
  EXPECT_THAT(target->position(), IsAt(1, 2, 5));
  // Changed while the tween runs: MoveZ writes z alone, so the 9 survives.
  target->localPosition.x = 9;
  StepSeconds(0.5f);
  EXPECT_THAT(target->position(), IsAt(9, 2, 7));
  tween::Play(tween::MoveX(target, 0, 0));
  Step();
  EXPECT_THAT(target->position(), IsAt(0, 2, 7));

  const Ref<Material> paint = CreateAsset<Material>();
  paint->color = {0, 0, 0, 1};
  tween::Play(tween::MaterialColor(paint, {1, 0.5f, 0, 0}, 1, Ease::Linear));
  StepSeconds(0.25f);
  EXPECT_EQ(paint->color, (Color{0.25f, 0.125f, 0, 0.75f}));
  // This makes 1.25 seconds in all; the colour stops at its end value and does not overshoot.
  StepSeconds(1);
  EXPECT_EQ(paint->color, (Color{1, 0.5f, 0, 0}));
}

}  // namespace
