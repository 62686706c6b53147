/*
 * Gives a CharacterWalker targets and steps time until it stands, then checks where its character
 * rests and what the animator, look-at rig and log show. Walks normally need an animator and a
 * navigation agent on the character, and two tests take these away. The walker is a separate
 * object from the character it moves, so positions are read from the character.
 */
#include "control/character_walker.h"

#include "engine/characters/ik.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;

class CharacterWalkerTest : public CharacterTest {
 protected:
  bool Arrives() {
    return StepUntil([&] { return !walker->IsWalking(); });
  }
};

TEST_F(CharacterWalkerTest, WalksAsNearAsItCanGetAndStandsAgain) {
  // The look-at rig has to be off during a walk and on again afterwards, so its state is checked
  // at both ends.
  const auto lookAt = walker->character->AddComponent<LookAtIk>();
  Animator& animator = *walker->GetAnimator();
  const std::pair<Vector3, Vector3> cases[] = {
      {{2, 0, 4}, {2, 0, 4}}, {{-3, 2, 3}, {-3, 0, 3}}, {kIsland, kShore}};
  // Nothing is reset between cases; each walk starts where the one before came to rest.
  for (const auto& [target, rest] : cases) {
    walker->WalkTo(Marker(target));
    EXPECT_TRUE(animator.GetBool("Walk") && !animator.GetBool("Idle") && !lookAt->enabled());
    ASSERT_TRUE(Arrives());
    StepSeconds(1);
    EXPECT_THAT(WalkerPosition(), IsNear(rest, 0.3f));
    EXPECT_TRUE(!animator.GetBool("Walk") && animator.GetBool("Idle") && lookAt->enabled());
  }
}

TEST_F(CharacterWalkerTest, GetsRoundTheEndOfAThinWallThatItAimsThrough) {
  // Centred at x -4 and turned by 20 degrees, the wall separates the first target from the other
  // two. The walker has to round its end for the second target, and again when the next frame time
  // starts over with the first.
  AddObstacle({-4, 1, -3}, {4, 2, 0.05f})->transform().localRotation = Euler({0, 20, 0});
  for (const float frameTime : {1 / 30.0f, 1 / 60.0f}) {
    for (const Vector3& target : {Vector3(-4, 0, -3.6f), Vector3(-4, 0, -2.4f), Vector3(-3.7f, 0, -2.4f)}) {
      walker->WalkTo(Marker(target));
      // Steps the full six seconds even after arrival, so a walker that drifts off or starts again
      // is caught too.
      for (float time = 0; time < 6; time += frameTime) Step(1, frameTime);
      EXPECT_FALSE(walker->IsWalking());
      EXPECT_THAT(WalkerPosition(), IsNear(target, 0.2f));
    }
  }
}

TEST_F(CharacterWalkerTest, IgnoresATargetThatIsTooCloseAndOrdersItCannotTake) {
  // 0.19 is under the walker's limit and 0.2 is accepted. The log shows the difference: both
  // orders are received, but one walk begins.
  walker->WalkTo(Marker(kWalkerStart + kForward * 0.19f));
  EXPECT_FALSE(walker->IsWalking());
  walker->WalkTo(Marker(kWalkerStart + kForward * 0.2f));
  Step();
  EXPECT_TRUE(walker->IsWalking());
  EXPECT_THAT(log.lines,
              testing::ElementsAre("Walk order received", "Walk order received", "Walking to Marker"));

  // No step follows the spawn, so this walker has not started. Neither its order nor the one to
  // the inactive walker adds a log line.
  const auto unstarted = Spawn<CharacterWalker>();
  unstarted->character = walker->character;
  unstarted->WalkTo(Marker({}));
  walker->gameObject().SetActive(false);
  walker->WalkTo(Marker({}));
  EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(CharacterWalkerTest, WalksByTheAgentsSteeringWithoutAnAnimatorAndNotAtAllWithoutAnAgent) {
  DestroyImmediate(walker->GetAnimator());
  walker->WalkTo(Marker(kBehindObstacle));
  ASSERT_TRUE(Arrives());
  EXPECT_THAT(WalkerPosition(), IsNear(kBehindObstacle, 0.2f));

  walker->WalkTo(Marker({}));
  // The agent vanishes in the middle of a walk. The one error expected below covers both the step
  // without it and the new order.
  DestroyImmediate(walker->character->GetComponent<NavMeshAgent>());
  Step();
  walker->WalkTo(Marker({}));
  EXPECT_FALSE(walker->IsWalking());
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("has no agent")));
}

TEST_F(CharacterWalkerTest, SlideTurnsLevelTowardsTheTarget) {
  // The target is 5 up, but the expected facing has no vertical part.
  walker->SlideTo(Marker({0, 5, 0}));
  StepSeconds(0.25f);
  EXPECT_THAT(walker->character->transform().forward(), IsAt(1, 0, 0));
}

TEST_F(CharacterWalkerTest, HandsItsLinkToTheRigAtStart) {
  const auto carrier = Spawn<CharacterWalker>();
  carrier->character = GameObject::Create("Porter");
  // The link is assigned before the first step, since the walker passes it to the rig when it
  // starts.
  carrier->ikLink = Spawn<IkLink>();
  carrier->ikLink->rightHand = Marker({});
  const auto rig = carrier->character->AddComponent<FullBodyBipedIk>();
  Step();
  EXPECT_EQ(rig->rightHandTarget, carrier->ikLink->rightHand);
}

}  // namespace
