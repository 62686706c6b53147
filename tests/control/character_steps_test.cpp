/*
 * Runs interaction steps to their end on a navigator or a walker and checks the frames taken, the
 * resting place, the busy events and the logged errors. A step gets its mover as a game object and
 * its target as a transform, either of which may be missing or unsuitable. One frame is the count
 * for a step that ends at once, so larger counts show that the chain really waited.
 */
#include "control/character_steps.h"

#include "interaction/speaker_profile.h"
#include "tests/support/chain_test.h"
#include "tests/support/character_test.h"

namespace {

using engine::Animator;
using engine::Ref;
using engine::Vector3;

class CharacterSteps : public ChainTestIn<CharacterTest> {
 protected:
  template <class T>
  static Ref<T> Order(Ref<engine::Component> mover, Ref<engine::Transform> target) {
    // The step receives the game object and not the component, so one helper serves a navigator, a
    // walker and even an object that can move nothing.
    const auto step = MakeStep<T>();
    step->character = &mover->gameObject();
    step->target = target;
    return step;
  }
  int FramesToWalk(Ref<engine::Component> mover, Ref<engine::Transform> target) {
    return FramesToRun(Order<WalkToTargetInteraction>(mover, target));
  }
};

TEST_F(CharacterSteps, WalkEndsAQuarterMetreFromItsTargetForEitherMover) {
  FramesToWalk(navigator, Marker(kBehindObstacle));
  // The allowed range is 0.2 to 0.25, so stopping too early fails as well as walking on too far.
  EXPECT_NEAR(engine::Distance(navigator->GetPosition(), kBehindObstacle), 0.225f, 0.025f);
  EXPECT_EQ(TakeBusy(), "++-");

  FramesToWalk(walker, Marker({4, 0, 3}));
  EXPECT_NEAR(engine::Distance(WalkerPosition(), {4, 0, 3}), 0.225f, 0.025f);
}

TEST_F(CharacterSteps, WalkWithNowhereToGoEndsAtOnce) {
  // 0.24 is just inside the quarter metre, so the step ends without giving an order.
  EXPECT_EQ(FramesToWalk(navigator, Marker({0.24f, 0, 0})), 1);
  EXPECT_EQ(FramesToWalk(walker, Marker(kWalkerStart + Vector3(0.24f, 0, 0))), 1);
  EXPECT_EQ(FramesToWalk(walker, nullptr), 1);
  EXPECT_FALSE(navigator->IsWalking() || walker->IsWalking());
  EXPECT_THAT(log.errors, testing::IsEmpty());

  // A hotspot is no mover, and the chain below has neither characters nor targets. Each run still
  // ends in one frame, and the four steps leave four errors instead of blocking the chain.
  EXPECT_EQ(FramesToWalk(hotspot, Marker(kShore)), 1);
  EXPECT_EQ(FramesToRun(MakeStep<WalkToTargetInteraction>(
                MakeStep<TurnToTargetStep>(MakeStep<AnimatorParameterStep>()))),
            1);
  EXPECT_EQ(log.errors.size(), 4u);
}

TEST_F(CharacterSteps, WalkDoesNotHangOnATargetThatCannotBeReached) {
  // The point hangs 1.5 above the floor and can never be touched; the walk ends on the floor
  // beneath it.
  FramesToWalk(navigator, Marker({2, 1.5f, 0}));
  EXPECT_THAT(navigator->GetPosition(), IsAt(2, 0, 0, 0.1f));
  FramesToWalk(navigator, Marker(kIsland));
  EXPECT_THAT(navigator->GetPosition(), IsNear(kShore, 0.25f));
  FramesToWalk(walker, Marker(kIsland));
  EXPECT_THAT(WalkerPosition(), IsNear(kShore, 0.35f));
}

TEST_F(CharacterSteps, SilentWalkGoesToTheStepItselfUnannounced) {
  const auto step = Order<WalkToTargetInteraction>(navigator, nullptr);
  // With no target, the navigator is sent to the step's own position. A walker with no target ends
  // at once instead.
  step->transform().localPosition = {2, 0, 0};
  hotspot->silent = true;
  FramesToRun(step);
  EXPECT_THAT(navigator->GetPosition(), IsAt(2, 0, 0, 0.25f));
  EXPECT_FALSE(GlobalGameState::currentStep);
  EXPECT_EQ(TakeBusy(), "");
}

TEST_F(CharacterSteps, TurnPicksItsSideAndWaitsUnlessTheTargetIsAhead) {
  // The third point is slightly left of straight behind, about 174 degrees round, and still turns
  // right, so the side is not simply the sign of x. The fourth is about 6 degrees off ahead and
  // sets no trigger.
  const std::pair<Vector3, std::string> cases[] = {
      {{5, 0, 1}, "TurnRight"}, {{-5, 0, -1}, "TurnLeft"}, {{-0.5f, 0, -5}, "TurnRight"}, {{0.5f, 0, 5}, ""}};
  hotspot->silent = true;
  for (const auto& [point, trigger] : cases) {
    navigator->PlaceAt(Marker({}));
    // Triggers stay set between cases, so they are cleared before the next side is checked.
    navigator->animator->Rebind();
    EXPECT_EQ(FramesToRun(Order<TurnToTargetStep>(navigator, Marker(point))), trigger.empty() ? 1 : 48);
    EXPECT_EQ(TakeBusy(), "+-");
    for (const char* side : {"TurnLeft", "TurnRight"}) {
      EXPECT_EQ(navigator->animator->IsTriggerSet(side), trigger == side) << trigger;
    }
    // For the point ahead the step ends after one frame while the character is still turning, so
    // the exact facing needs this extra time.
    StepSeconds(1);
    EXPECT_THAT(navigator->GetTransform()->forward(), IsNear(engine::Normalized(point), 1e-3f));
  }
}

TEST_F(CharacterSteps, TurnTowardsAMoverFacesTheCharacterItMoves) {
  // Puts the walker object behind the navigator, away from the character it moves. Facing {-1, 0,
  // 0} below then proves that the character's place was used, since the object's own place would
  // give {0, 0, -1}.
  walker->transform().localPosition = {0, 0, -5};
  FramesToRun(Order<TurnToTargetStep>(navigator, &walker->transform()));
  EXPECT_EQ(FramesToRun(Order<TurnToTargetStep>(walker, &navigator->transform())), 1);
  StepSeconds(0.25f);
  EXPECT_THAT(navigator->GetTransform()->forward(), IsAt(-1, 0, 0));
  EXPECT_THAT(walker->character->transform().forward(), IsAt(1, 0, 0));
}

TEST_F(CharacterSteps, AnimatorStepSetsEachKindOnThePreferredAnimator) {
  using Kind = AnimatorParameterStep::Kind;
  const auto step = MakeStep<AnimatorParameterStep>();
  step->target = &walker->gameObject();
  step->boolValue = true;
  const auto set = [&](Kind kind, std::string name, float number = 0) {
    step->kind = kind;
    step->parameterName = std::move(name);
    step->number = number;
    return FramesToRun(step);
  };

  const Ref<Animator> own = walker->GetAnimator();
  // The fraction is cut off, so 2.9 is stored as 2. That 2 is still there at the end, which also
  // shows that the unknown kind 7 did not write its 5.
  EXPECT_EQ(set(Kind::Integer, "Mood", 2.9f), 1);
  set(Kind::Bool, "Run");
  set(Kind::Trigger, "SignalA");
  set(Kind::Float, "Blend", 0.5f);
  set(Kind{7}, "Mood", 5);
  EXPECT_TRUE(own->GetBool("Run") && own->IsTriggerSet("SignalA"));
  EXPECT_EQ(own->GetFloat("Blend"), 0.5f);

  // Once the target has a profile with a model, the model's animator is used in place of the
  // walker's own.
  const auto model = step->target->AddComponent<SpeakerProfile>()->model = MakeModel("Face", {});
  step->duration = 0.25f;
  // 1e20 does not fit a 32-bit integer and is held at the largest one. The duration of 0.25
  // seconds makes the step last 16 frames.
  EXPECT_EQ(set(Kind::Integer, "Mood", 1e20f), 16);
  EXPECT_EQ(model->GetComponent<Animator>()->GetInteger("Mood"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(own->GetInteger("Mood"), 2);
}

}  // namespace
