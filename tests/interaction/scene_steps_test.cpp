/*
 * Runs interaction steps in chains on a hotspot and checks what they change and when. Some effects
 * must be there as soon as the chain has started, others only once the hotspot is idle again, so
 * the number of frames stepped before a check matters. Steps that lack a target or a layer must
 * log an error and let the chain go on.
 */
#include "interaction/scene_steps.h"

#include "engine/physics/collider.h"
#include "tests/support/chain_test.h"

namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::HasSubstr;
using SceneSteps = ChainTest;

TEST_F(SceneSteps, LayerToggleHidesAHotspotAfterItsChainAndBringsItBack) {
  engine::Layers::names = {"Default", "Interactable", "Hidden"};
  const auto renderer = hotspot->gameObject().AddComponent<engine::Renderer>();
  // Sits on a child object, so the toggle has to reach below the hotspot itself.
  const auto collider = GameObject::Create("Lid", &hotspot->transform())->AddComponent<engine::BoxCollider>();
  // Keeps the chain running until told otherwise, which separates what the toggle does at once
  // (layer, renderer, collider) from disabling the hotspot, which waits for the chain's end.
  const auto hold = MakeStep<HoldStep>();
  const auto toggle = MakeStep<InteractionLayerToggle>(hold);
  toggle->target = hotspot;
  toggle->disable = toggle->alsoSwitchRenderers = true;

  RunChain(toggle);
  Step(3);
  EXPECT_TRUE(hotspot->enabled());
  EXPECT_EQ(hotspot->gameObject().layer(), 2);
  EXPECT_FALSE(renderer->enabled() || collider->enabled() || hotspot->visible);
  hold->done = true;
  Step(2);
  EXPECT_FALSE(hotspot->enabled());

  toggle->disable = false;
  // Cuts the holding step off, so this run consists of the toggle alone.
  toggle->next = nullptr;
  // The hotspot is disabled by now, so another one has to run the step that brings it back.
  Spawn<Hotspot>("Lever")->RunHotspotSlot(toggle);
  Step(3);
  EXPECT_EQ(hotspot->gameObject().layer(), 1);
  EXPECT_TRUE(hotspot->enabled() && renderer->enabled() && collider->enabled() && hotspot->visible);
}

TEST_F(SceneSteps, UnknownLayerAndMissingTargetsAreReportedAndTheChainGoesOn) {
  const auto toggle =
      MakeStep<InteractionLayerToggle>(MakeStep<InteractionLayerToggle>(MakeStep<InteractionActivator>()));
  toggle->target = hotspot;
  // A layer unlike any the toggle would choose; it must survive the failed lookup. The first
  // toggle has a target but no layer, the two steps after it have no target, which gives the three
  // errors in that order.
  hotspot->gameObject().SetLayer(5);
  EXPECT_EQ(FramesToRun(toggle), 1);
  EXPECT_EQ(hotspot->gameObject().layer(), 5);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no layer"), HasSubstr("no target"), HasSubstr("no target")));
}

TEST_F(SceneSteps, ActivatorSwitchesObjectsAtOnceButHotspotsWhenIdle) {
  const auto step = MakeStep<InteractionActivator>();
  step->target = GameObject::Create("Smoke");
  for (const bool deactivate : {true, false}) {
    step->deactivate = deactivate;
    RunChain(step);
    EXPECT_EQ(step->target->activeSelf(), !deactivate);
  }

  step->target = &hotspot->gameObject();
  step->deactivate = true;
  // The target carries the hotspot that runs the chain, so it is still active right after the
  // start and goes off a frame later.
  RunChain(step);
  EXPECT_TRUE(step->target->activeSelf());
  Step();
  EXPECT_FALSE(step->target->activeSelf());
}

TEST_F(SceneSteps, SceneChangeIsRequestedOnceAfterHalfASecondOfGameTimeAndStaysBusy) {
  EventRecorder<OnSceneChangeRequest> requests;
  const auto step = MakeStep<SceneChangeStep>();
  step->sceneName = "Cellar";
  step->prefab = GameObject::Create("Fader");
  step->spawnPoint = &GameObject::Create("Stairs")->transform();
  step->spawnPoint->localPosition = {1, 2, 3};

  RunChain(step);
  // Starts the same step again while it is busy; the single request at the end shows that this
  // adds nothing.
  hotspot->RunHotspotSlot(step);
  EXPECT_THAT(GlobalGameState::playerPosition, IsAt(1, 2, 3));
  EXPECT_TRUE(GameObject::Find("Fader(Clone)"));
  // A second passes with time stopped and must not count towards the delay. Afterwards 31 frames
  // of 1/64 s fall just short of 0.5 s, and the 32nd completes it.
  engine::Time::SetTimeScale(0);
  StepSeconds(1);
  engine::Time::SetTimeScale(1);
  Step(31);
  EXPECT_EQ(requests.count(), 0);
  Step();
  EXPECT_THAT(requests.payloads, ElementsAre("Cellar"));
  EXPECT_EQ(hotspot->CurrentStep().Get(), step.Get());
}

}  // namespace
