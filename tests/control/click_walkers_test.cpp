/*
 * Clicks on a ground box through a simulated mouse and camera and checks how three kinds of
 * click-driven walker choose targets, change state and feed the animator. A click becomes a screen
 * point, then a ray onto the ground, then a target for the walker. The animator graphs here move
 * nothing, so tests place the model on its target by hand to bring about an arrival. Animation
 * events are either called directly on the relay or fired by a graph that names them.
 */
#include "control/click_walkers.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;

// The single state has no events and no transitions, so stop steps come from the test alone and a
// trigger once set can still be read afterwards.
constexpr std::string_view kWalkerGraph = R"({
  "parameters": [{"name": "Walk", "type": "bool"}, {"name": "StopA", "type": "trigger"},
                 {"name": "StopB", "type": "trigger"}, {"name": "Speed", "type": "float"}],
  "states": [{"name": "Stand"}]})";

/// A camera high over the floor looking down, and ground that the pointer ray hits.
class ClickWalkerTest : public CharacterTest {
 protected:
  ClickWalkerTest() {
    Screen::SetResolution({800, 600});
    const auto camera = GameObject::Create("Camera");
    camera->tag = std::string(kMainCameraTag);
    // From 20 up and pitched 90 degrees, the camera sees the floor square on, so a floor point and
    // its screen point match one to one.
    camera->transform().localPosition = {0, 20, 0};
    camera->transform().localRotation = Euler({90, 0, 0});
    camera->AddComponent<Camera>();
    const auto ground = GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y 0, the height that ClickAt
    // aims for.
    ground->transform().localPosition = {0, -0.5f, 0};
    ground->AddComponent<BoxCollider>([](BoxCollider& box) { box.size = {1000, 1, 1000}; });
    model = GameObject::Create("Walker");
    model->transform().localPosition = {-4, 0, 0};
    agent = model->AddComponent<NavMeshAgent>();
    animator = model->AddComponent<Animator>();
    animator->controller = MakeController(kWalkerGraph);
  }
  // Takes two frames, one with the button down and one after its release, so a walker has already
  // advanced a little when this returns.
  void ClickAt(float x, float z) {
    InputDevice::MoveMouse(Vector2(Camera::main()->WorldToScreenPoint({x, 0, z})));
    InputDevice::Press(Key::Mouse0);
    Step();
    InputDevice::Release(Key::Mouse0);
    Step();
  }
  Ref<GameObject> model;
  Ref<NavMeshAgent> agent;
  Ref<Animator> animator;
};

class ClickMoveCharacterTest : public ClickWalkerTest {
 protected:
  ClickMoveCharacterTest() {
    mover = Spawn<ClickMoveCharacter>("Mover", [&](ClickMoveCharacter& m) {
      m.character = model;
      m.agent = agent;
      m.animator = animator;
      m.layerMask = LayerMask::All();
    });
    // The relay sits on the animated model while the mover is an object of its own; events called
    // on the model reach the mover through it.
    relay = model->AddComponent<AnimationEventRelay>([&](AnimationEventRelay& r) { r.mover = mover; });
    Step();
  }
  Ref<ClickMoveCharacter> mover;
  Ref<AnimationEventRelay> relay;
};

TEST_F(ClickMoveCharacterTest, WalksToAClickRetargetsAndStopsOnlyAtAStopStep) {
  EXPECT_EQ(mover->StateName(), "Idle");
  EXPECT_TRUE(agent->isStopped) << "it only plans";
  // The model stands at x -4, so this click is 0.05 away.
  ClickAt(-4.05f, 0);
  EXPECT_EQ(mover->StateName(), "Idle") << "closer than the arrival distance";

  ClickAt(-4, 4);
  EXPECT_EQ(mover->StateName(), "Walk");
  EXPECT_TRUE(animator->GetBool("Walk"));
  ClickAt(0, 4);
  EXPECT_EQ(mover->StateName(), "Walk");
  EXPECT_THAT(mover->target, IsAt(0, 0, 4, 0.05f)) << "retargeted while walking";
  StepSeconds(0.5f);
  EXPECT_GT(model->transform().forward().x, 0.3f) << "turning towards the new target";

  // A stop step comes round in ordinary walking as well, so it must do nothing until a stop has
  // been requested.
  relay->OnStopStepA();
  EXPECT_EQ(mover->StateName(), "Walk") << "no stop was asked for";
  // Arrival requests the stop without changing state. The walk lasts until the next stop step, and
  // which of the two steps comes decides which trigger is set.
  model->transform().SetPosition(mover->target);
  Step();
  EXPECT_TRUE(mover->stopRequested);
  StepSeconds(0.5f);
  EXPECT_EQ(mover->StateName(), "Walk") << "waits for the walk's stop step";
  relay->OnStopStepB();
  EXPECT_EQ(mover->StateName(), "Stop");
  EXPECT_TRUE(animator->IsTriggerSet("StopB"));
  EXPECT_FALSE(animator->IsTriggerSet("StopA"));
  relay->OnStopEnd();
  EXPECT_EQ(mover->StateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("Walk"));
}

TEST_F(ClickMoveCharacterTest, AnimationEventsReachTheRelayByName) {
  // This graph has a state with events at 0 and 0.25 seconds, so the animator itself makes the
  // calls that the test above made by hand.
  animator->controller = MakeController(R"({
    "parameters": [{"name": "Walk", "type": "bool"}, {"name": "StopA", "type": "trigger"}],
    "states": [{"name": "Stop", "events": [{"at": 0, "call": "OnStopStepA"}, {"at": 0.25, "call": "OnStopEnd"}]}]})");
  mover->stopRequested = true;
  // Paused before the first step, because the event at time 0 would otherwise fire at once.
  Time::SetTimeScale(0);
  Step();
  EXPECT_TRUE(mover->stopRequested) << "a paused animation reaches no event";
  Time::SetTimeScale(1);
  Step();
  EXPECT_EQ(mover->StateName(), "Stop");
  StepSeconds(0.25f);
  EXPECT_EQ(mover->StateName(), "Idle");
  const int idles = log.Count("Mover is idle");
  // Runs well past both event times; a repeated OnStopEnd would add another idle line to the log.
  StepSeconds(0.5f);
  EXPECT_EQ(log.Count("Mover is idle"), idles) << "an event fires once per play of its state";
}

TEST_F(ClickWalkerTest, TheSimpleWalkerBlendsItsSpeedWithinTheUnitRange) {
  const auto simple = Spawn<ClickMoveSimple>("Simple", [&](ClickMoveSimple& m) {
    m.character = model;
    m.agent = agent;
    m.animator = animator;
    m.layerMask = LayerMask::All();
    // At 4 per second the full range takes a quarter of a second. One second of walking would
    // reach 4 without the limit at 1.
    m.speedBlendRate = 4;
  });
  Step();
  ClickAt(-4, 6);
  StepSeconds(1);
  EXPECT_EQ(animator->GetFloat("Speed"), 1) << "held at the top";
  model->transform().SetPosition(simple->target);
  // Four steps of 1/16 second are 0.25 seconds, and times 4 that is exactly the fall from 1 to 0.
  // The extra step after it would go below zero if nothing held it.
  Step(4, 1.0f / 16);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0) << "down at the blend rate";
  Step();
  EXPECT_EQ(simple->speed, 0) << "held at the bottom";
}

TEST_F(ClickWalkerTest, NavWalkerKeepsItsTargetForAClickOffTheMeshAndIgnoresAPausedMove) {
  const auto walker = model->AddComponent<NavWalker>([&](NavWalker& w) {
    w.agent = agent;
    w.animator = animator;
  });
  Step();
  ClickAt(-4, 5);
  EXPECT_THAT(walker->target, IsAt(-4, 0, 5, 0.1f));
  // The ground box reaches 500 each way, so the ray still hits it; what is lacking is walkable
  // mesh near the hit.
  ClickAt(200, 200);
  EXPECT_THAT(walker->target, IsAt(-4, 0, 5, 0.1f)) << "no mesh within 100";
  EXPECT_THAT(agent->destination(), IsAt(-4, 0, 5, 0.1f));

  // A velocity set by hand makes any write by the walker visible while time stands still.
  agent->SetVelocity({0, 0, 2});
  Time::SetTimeScale(0);
  Step();
  EXPECT_THAT(agent->velocity(), IsAt(0, 0, 2)) << "nothing applied while paused";
  Time::SetTimeScale(1);
}

}  // namespace
