/*
 * Measures in frames how long timed steps hold up a chain, and checks where and how their prefabs
 * are spawned. Frames last 1/64 s, so the expected counts follow from the duration and the time
 * scale.
 */
#include "interaction/timed_steps.h"

#include "tests/support/chain_test.h"

namespace {

using engine::GameObject;
using TimedSteps = ChainTest;

TEST_F(TimedSteps, EndOnlyAfterMoreThanTheirTimeOfScaledTime) {
  // After 64 frames exactly 1 s has passed, which is not yet more than the duration; the 65th ends
  // the step.
  EXPECT_EQ(FramesToRun(MakeStep<InteractionWait>()), 65);

  EventRecorder<OnCharacterCommand> commands;
  const auto shrug = MakeStep<EventAndWaitStep>();
  shrug->command = "Shrug";
  engine::Time::SetTimeScale(0.5f);
  // At half speed a frame adds 1/128 s, so 128 frames reach 1 s and the 129th passes it.
  EXPECT_EQ(FramesToRun(shrug), 129);
  EXPECT_THAT(commands.payloads, testing::ElementsAre("Shrug"));
}

TEST_F(TimedSteps, SpawnNeedsAPointAndTakesItsRotation) {
  const auto step = MakeStep<SpawnOnUseInteraction>();
  step->prefab = GameObject::Create("Smoke");
  step->duration = 0.25f;
  // The wait is kept even though nothing can be spawned: 16 frames make 0.25 s and the 17th
  // exceeds it.
  EXPECT_EQ(FramesToRun(step), 17);
  EXPECT_FALSE(GameObject::Find("Smoke(Clone)"));

  step->spawnPoint = &GameObject::Create("Point")->transform();
  step->spawnPoint->localPosition = {1, 2, 3};
  step->spawnPoint->localRotation = engine::Euler({0, 90, 0});
  RunChain(step);
  EXPECT_THAT(GameObject::Find("Smoke(Clone)")->transform().position(), IsAt(1, 2, 3));
  // A quarter turn about the vertical axis takes forward from (0, 0, 1) to (1, 0, 0).
  EXPECT_THAT(GameObject::Find("Smoke(Clone)")->transform().forward(), IsAt(1, 0, 0));
}

TEST_F(TimedSteps, TimedStepSpawnsUnrotatedAtItselfAndIsBusyEvenWhenSilent) {
  const auto step = MakeStep<TimedStep>();
  step->prefab = GameObject::Create("Smoke");
  step->transform().localPosition = {1, 2, 3};
  // Both the step and the prefab are turned, so a clone that still faces (0, 0, 1) has taken
  // neither rotation.
  step->transform().localRotation = step->prefab->transform().localRotation = engine::Euler({0, 90, 0});
  hotspot->silent = true;
  EXPECT_EQ(FramesToRun(step), 1);
  EXPECT_EQ(TakeBusy(), "+");
  EXPECT_THAT(GameObject::Find("Smoke(Clone)")->transform().position(), IsAt(1, 2, 3));
  EXPECT_THAT(GameObject::Find("Smoke(Clone)")->transform().forward(), IsAt(0, 0, 1));
}

}  // namespace
