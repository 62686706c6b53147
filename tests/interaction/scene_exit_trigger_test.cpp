/*
 * Drives a scene exit in three ways, by a walker entering its trigger volume, by direct calls of
 * Trigger() and by a click event, and watches what comes out. The fixture places one exit at the
 * origin with a cover prefab and an arrival point. Each test then advances frames and counts cover
 * clones, recorded scene requests or log lines. Covers appear at the trigger, while the request
 * comes later, once a countdown in game time has run out, so the tests check the two separately.
 */
#include "interaction/scene_exit_trigger.h"

#include "core/events.h"
#include "core/global_game_state.h"
#include "engine/physics/collider.h"
#include "interaction/empty_step.h"
#include "interaction/hotspot.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;

class ExitZone : public WorldTest {
 protected:
  ExitZone() {
    // The position in this list is the layer number: MakeWalker(1) makes a walker on "Player",
    // MakeWalker(0) one on "Default".
    engine::Layers::names = {"Default", "Player"};
    prefab = engine::GameObject::Create("Cover");
    prefab->SetActive(false);
    exit = MakeExit("Door", {0, 0, 0});
    arrival = engine::GameObject::Create("Arrival");
    arrival->transform().SetPosition({4, 0, 2});
    exit->ArrivalPoint = &arrival->transform();
  }

  // Leaves the arrival point to the caller; the constructor sets one for the fixture's own exit
  // alone.
  Ref<SceneExitTrigger> MakeExit(std::string name, engine::Vector3 at) {
    const auto object = engine::GameObject::Create(std::move(name));
    object->transform().SetPosition(at);
    object->AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) { box.isTrigger = true; });
    return object->AddComponent<SceneExitTrigger>([&](SceneExitTrigger& it) {
      it.TargetScene = "Cellar";
      it.ExitPrefab = prefab;
    });
  }

  Ref<engine::GameObject> MakeWalker(int layer) {
    const auto walker = engine::GameObject::Create("Walker");
    // Ten units from the exit at the origin, so that a walker starts outside the volume and a test
    // chooses when it enters.
    walker->transform().SetPosition({10, 0, 0});
    walker->AddComponent<engine::SphereCollider>();
    walker->SetLayer(layer);
    return walker;
  }

  // Counts by the name that a clone gets, which leaves out the prefab itself, named plain "Cover".
  // Inactive objects are included because the prefab is inactive.
  int Covers() const {
    int count = 0;
    for (const auto& object : engine::GameObject::All(engine::Inactive::Include))
      count += object->name() == "Cover(Clone)";
    return count;
  }

  Ref<engine::GameObject> prefab;
  Ref<SceneExitTrigger> exit;
  Ref<engine::GameObject> arrival;
  EventRecorder<OnSceneChangeRequest> requests;
};

TEST_F(ExitZone, ThePlayerWalkingInTwiceSpawnsTwiceButAsksOnce) {
  const auto other = MakeWalker(0);
  const auto player = MakeWalker(1);
  other->transform().SetPosition({0, 0, 0});
  Step(2);
  EXPECT_EQ(Covers(), 0) << "not on the player layer";

  // Triggers are noticed in fixed steps, which come less often than these frames.
  player->transform().SetPosition({0, 0, 0});
  Step(2);
  player->transform().SetPosition({10, 0, 0});
  Step(2);
  // Moved after the first entry has armed the exit but before the request, so the final position
  // tells when it is read: (5, 0, 5) at the request, (4, 0, 2) at the arming.
  arrival->transform().SetPosition({5, 0, 5});
  player->transform().SetPosition({0, 0, 0});
  Step(2);
  EXPECT_EQ(Covers(), 2);
  EXPECT_TRUE(exit->Armed);
  StepSeconds(1);
  EXPECT_EQ(requests.payloads, std::vector<std::string>{"Cellar"});
  EXPECT_THAT(GlobalGameState::playerPosition, IsAt(5, 0, 5)) << "read at the request";
}

// A delay of 0 falls below zero in the first update and asks in the second; a delay of -1 is below
// zero already and asks in the first.
TEST_F(ExitZone, TheRequestFollowsTheUpdateInWhichTheDelayFellBelowZero) {
  // With 1/64 s frames, 0.5 s runs out in the 32nd update after arming, which leaves it exactly 0: the
  // 33rd takes it below zero and the 34th asks.
  const std::pair<float, int> cases[] = {{0.5f, 34}, {0.0f, 2}, {-1.0f, 1}};
  for (const auto& [delay, updates] : cases) {
    const auto zone = MakeExit("Timed", {20, 0, 0});
    zone->ExitDelay = delay;
    zone->TargetScene = "T" + std::to_string(updates);
    Step();
    zone->Trigger();
    // Stopping one update short and then taking a single step pins the exact frame. For the delay
    // of -1 this runs no frame at all.
    Step(updates - 1);
    EXPECT_EQ(requests.count(), 0) << delay;
    Step();
    EXPECT_EQ(requests.count(), 1) << delay;
    // The recorder is shared by the cases, so each must leave it empty for the next one's count of
    // 0.
    requests.payloads.clear();
    engine::Destroy(&zone->gameObject());
    Step();
  }
}

TEST_F(ExitZone, TriggerIgnoresTheZoneSwitchAndShutsTheVolumeOut) {
  exit->ZoneEnabled = false;
  const auto player = MakeWalker(1);
  Step();
  exit->Trigger();
  EXPECT_TRUE(exit->Clicked);
  EXPECT_EQ(Covers(), 1);
  exit->ZoneEnabled = true;
  // The zone is enabled again and the player is on the right layer, so only the earlier Trigger()
  // can keep a second cover from appearing.
  player->transform().SetPosition({0, 0, 0});
  Step(3);
  EXPECT_EQ(Covers(), 1);
}

TEST_F(ExitZone, APauseHaltsTheCountdown) {
  Step();
  exit->Trigger();
  // Half of the story is here: 0.25 s before the pause and 0.3 s after it make 0.55 s of game
  // time, while the 5 s between them must add nothing.
  StepSeconds(0.25f);
  engine::Time::SetTimeScale(0);
  StepSeconds(5);
  EXPECT_EQ(requests.count(), 0);
  engine::Time::SetTimeScale(1);
  StepSeconds(0.3f);
  EXPECT_EQ(requests.count(), 1);
}

TEST_F(ExitZone, WithoutAnArrivalPointItLogsOnceAndStillLeaves) {
  exit->ArrivalPoint = nullptr;
  // A recognisable position that must still be there after the request, as there is no point to
  // replace it with.
  GlobalGameState::playerPosition = {1, 2, 3};
  Step();
  exit->Trigger();
  StepSeconds(2);
  EXPECT_EQ(requests.count(), 1);
  EXPECT_EQ(log.Count("there is no arrival point"), 1);
  EXPECT_THAT(GlobalGameState::playerPosition, IsAt(1, 2, 3));
}

TEST_F(ExitZone, AClickRunsTheStepOfItsOwnExitOnly) {
  const auto other = MakeExit("Gate", {30, 0, 0});
  const auto owner = Spawn<Hotspot>("Owner", [](Hotspot& hotspot) { hotspot.silent = true; });
  const auto ownStep = owner->gameObject().AddComponent<EmptyStep>();
  const auto otherStep = owner->gameObject().AddComponent<EmptyStep>();
  // Both exits share one owner, so the owner cannot tell them apart; the exit carried by the event
  // decides whose step runs.
  exit->ClickOwner = other->ClickOwner = owner;
  exit->ClickStep = ownStep;
  other->ClickStep = otherStep;
  Step();
  EventBus<OnExitClicked>::Raise(exit);
  EXPECT_EQ(owner->CurrentStep(), ownStep);
  EXPECT_EQ(GlobalGameState::currentStep, ownStep);
  EXPECT_FALSE(exit->Armed) << "a click only runs the step";
}

}  // namespace
