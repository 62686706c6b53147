/*
 * Feeds mouse, touch and key input to the controller and checks the events it raises and the state
 * it ends in. The fixture puts a camera above a ground plane and a hotspot, and a recorder turns
 * each event it listens for into a short string, so that a test can compare a whole frame's events
 * in order. Taps are aimed by projecting ground points to the screen. A pointer that has rested
 * too long is ignored, so tests that let time pass move it again before they tap.
 */
#include "control/point_click_input.h"

#include "control/character_navigator.h"
#include "control/character_steps.h"
#include "control/hotspot_link.h"
#include "control/speech_step.h"
#include "core/global_game_state.h"
#include "core/scene_indicator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "interaction/hotspot.h"
#include "interaction/hotspot_click_relay.h"
#include "interaction/menu_rules.h"
#include "interaction/scene_exit_trigger.h"
#include "interaction/scene_helpers.h"
#include "tests/support/chain_test.h"

namespace {

using namespace engine;

/// The events of a pointer's frames, in the order they came.
class Trace : public Object {
 public:
  // All listeners hang on the one subscription, and each handler appends to the same list, which
  // keeps events of different types in the order they were raised.
  Trace() {
    listening_.Listen<OnHotspotClicked>({this, &Trace::Clicked})
        .Listen<OnWalkTarget>({this, &Trace::WalkTarget})
        .Listen<OnLookTargetSet>({this, &Trace::Look})
        .Listen<OnMoveToPoint>({this, &Trace::Move})
        .Listen<OnClickPoint>({this, &Trace::ClickPoint})
        .Listen<OnHotspotInput>({this, &Trace::Skip})
        .Listen<OnPauseToggle>({this, &Trace::Pause});
  }
  std::vector<std::string> events;

 private:
  // The hotspot is read only when something is selected; an unselecting event is recorded without
  // a name.
  void Clicked(const UseEventPayload& payload) {
    events.push_back(payload.selected ? "clicked " + payload.hotspot->name() : "unselected");
  }
  void WalkTarget(const Vector3&) { events.emplace_back("walk target"); }
  void Look(const Ref<Transform>& at) { events.push_back("look at " + at->gameObject().name()); }
  // Height is left out and x and z are rounded to one decimal, so small errors of projection do
  // not break a comparison.
  void Move(const Vector3& point) {
    events.push_back(fmt::format("move to {:.1f} {:.1f}", point.x, point.z));
  }
  void ClickPoint(const Vector3&) { events.emplace_back("click point"); }
  void Skip() { events.emplace_back("skip"); }
  void Pause() { events.emplace_back("pause"); }

  // Declared after the list, so it is destroyed before the list its handlers write to.
  Subscription listening_;
};

/// A camera high above the origin looking down on a ground plane, a hotspot box at the origin, and
/// the controller, awake.
class PointClickTest : public ChainTest {
 protected:
  // The middle of the 800 by 600 screen, which lies over the hotspot at the origin.
  static constexpr Vector2 kCentre{400, 300};

  PointClickTest() {
    Screen::SetResolution({800, 600});
    // A layer's index is its bit in the mask: Ground is 1 and Interactable is 2, so 0b110 picks
    // both and leaves out Default.
    Layers::names = {"Default", "Ground", "Interactable"};
    InputDevice::DefineAxis(
        {.name = "Mouse X", .positive = {}, .negative = {}, .pointer = InputAxis::Pointer::X});
    InputDevice::DefineAxis(
        {.name = "Mouse Y", .positive = {}, .negative = {}, .pointer = InputAxis::Pointer::Y});
    AddCameraLookingDown();
    const auto ground = GameObject::Create("Ground");
    ground->SetLayer(1);
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height that Above
    // projects from.
    ground->transform().localPosition = {0, -0.5f, 0};
    ground->AddComponent<BoxCollider>([](BoxCollider& box) { box.size = {100, 1, 100}; });
    hotspot->gameObject().SetLayer(2);
    hotspot->gameObject().AddComponent<BoxCollider>();
    input = Spawn<PointClickInput>("Input", [](PointClickInput& p) {
      p.groundLayerName = "Ground";
      p.interactableLayerName = "Interactable";
      p.pickMask = {0b110};
    });
    // The pointer goes to (401, 300) here and one pixel further in Wake, so it ends at (402, 300),
    // already awake.
    InputDevice::MoveMouse(kCentre + Vector2(1, 0));
    Step();
    Wake();
  }

  /// A move right, which the pointer axes read.
  void Wake() {
    InputDevice::MoveMouse(Input::mousePosition() + Vector2(1, 0));
    Step();
  }

  /// The screen point above a point of the ground.
  static Vector2 Above(float x, float z) { return Vector2(Camera::main()->WorldToScreenPoint({x, 0, z})); }

  // Exactly one frame passes, with the button down, so what is recorded belongs to the frame of
  // the press. The release is left for the next frame the test steps.
  void Tap(Vector2 at) {
    InputDevice::MoveMouse(at);
    InputDevice::Press(Key::Mouse0);
    Step();
    InputDevice::Release(Key::Mouse0);
  }

  // Members are built before the constructor's body runs, so the trace also hears the setup
  // frames. Tests that compare the whole list without clearing it rely on those frames recording
  // nothing.
  Ref<PointClickInput> input;
  Trace trace;
};

TEST_F(PointClickTest, ATapOnAPlainHotspotSelectsChoosesAndAimsInOneFrame) {
  Tap(kCentre);
  EXPECT_THAT(trace.events,
              testing::ElementsAre("clicked Hotspot", "unselected", "walk target", "look at Hotspot"));
  // With no exit or relay on the hotspot there is no second tap to wait for, so the choice is made
  // at once.
  EXPECT_EQ(input->state(), PointClickInput::kHotspotChosen);
}

TEST_F(PointClickTest, AShownWaitIndicatorHoldsTheInputBack) {
  const auto picture = GameObject::Create("Picture");
  const auto wait = Spawn<WaitIndicator>("WaitIndicator", [&](WaitIndicator& it) { it.indicatorPrefab = picture; });
  wait->Show();
  Tap(kCentre);
  EXPECT_TRUE(trace.events.empty());
  wait->Clear();
  // The same tap as before, so the cleared indicator is the only thing that lets it through.
  Tap(kCentre);
  EXPECT_THAT(trace.events, testing::Contains("clicked Hotspot"));
}

TEST_F(PointClickTest, ATapWithoutADragWakesThePointerByItsJump) {
  // Longer than the 10 s for which a movement keeps the pointer awake.
  StepSeconds(11);
  ASSERT_EQ(input->activityTimer(), 0);
  trace.events.clear();
  // The touch lands at (395, 300) while the pointer rested at (402, 300); that jump is the only
  // movement in this test.
  InputDevice::TouchAt(0, kCentre - Vector2(5, 0));
  Step();
  InputDevice::Lift(0);
  Step();
  EXPECT_GT(input->activityTimer(), 0);
  EXPECT_THAT(trace.events, testing::Contains("clicked Hotspot"));
}

TEST_F(PointClickTest, GroundTapsWalkAndASecondWithinTheWindowRuns) {
  // Switched off, it only holds the run flag.
  const auto navigator =
      Spawn<CharacterNavigator>("Player", [](CharacterNavigator& n) { n.SetEnabled(false); });
  input->navigator = navigator;
  // The two gaps lie on either side of the double-tap window: 0.1875 s is inside it and 0.3125 s
  // is outside.
  const std::pair<float, bool> gaps[] = {{0.1875f, true}, {0.3125f, false}};
  for (const auto& [gap, runs] : gaps) {
    StepSeconds(1);
    Wake();
    Tap(Above(3, 3));
    // On the second pass the flag is still set from the first, so this also shows that a single
    // tap turns running off again.
    EXPECT_FALSE(navigator->run);
    // Tap steps one frame itself, so that frame is taken off to leave the two presses exactly the
    // gap apart.
    StepSeconds(gap - kFrameTime);
    Tap(Above(3, 3));
    EXPECT_EQ(navigator->run, runs) << gap;
  }
  EXPECT_THAT(trace.events, testing::Contains("move to 3.0 3.0"));

  trace.events.clear();
  const auto step = GameObject::Create("Step");
  step->transform().localPosition = {-3, 0.5f, -3};
  step->AddComponent<BoxCollider>()->gameObject().SetLayer(1);
  // The upper anchor shares x and z with the step, so the recorded move reads the same whichever
  // level is chosen.
  const auto upper = GameObject::Create("Upper");
  upper->transform().localPosition = {-3, 2, -3};
  step->AddComponent<TwoLevelAnchor>([&](TwoLevelAnchor& a) {
    a.UpperAnchor = &upper->transform();
    a.LowerAnchor = &step->transform();
    a.ReferencePoint = &upper->transform();
  });
  StepSeconds(1);
  Tap(Above(-3, -3));
  EXPECT_THAT(trace.events, testing::ElementsAre("move to -3.0 -3.0", "click point"));
}

TEST_F(PointClickTest, OnlyAMovingPointerIsAwakeAndAnyDirectionWakesIt) {
  StepSeconds(10.5f);
  // The tap is made where the pointer already is, so nothing wakes it and the click is dropped.
  Tap(Input::mousePosition());
  EXPECT_TRUE(trace.events.empty());
  EXPECT_EQ(input->activityTimer(), 0);

  InputDevice::MoveMouse(kCentre - Vector2(0, 5));  // down only
  Step();
  EXPECT_EQ(input->activityTimer(), 10);
  InputDevice::Press(Key::Escape);
  Tap(kCentre);
  EXPECT_THAT(trace.events, testing::Contains("clicked Hotspot"));
  EXPECT_THAT(trace.events, testing::Contains("pause"));

  trace.events.clear();
  InputDevice::Release(Key::Escape);
  // While the game is paused not even the pause key is reported, although the pointer moves in the
  // same frame.
  GlobalGameState::paused = true;
  InputDevice::Press(Key::Escape);
  Wake();
  EXPECT_TRUE(trace.events.empty());
}

TEST_F(PointClickTest, ASecondTapOnAnExitFiresItOnceButTheRelayEachTime) {
  const auto exit = GameObject::Create("Door")->AddComponent<SceneExitTrigger>();
  const auto relay = hotspot->gameObject().AddComponent<HotspotClickRelay>();
  hotspot->exitTrigger = exit;
  hotspot->clickRelay = relay;
  hotspot->verb2 = MakeStep<HoldStep>();
  hotspot->silent = true;
  Tap(kCentre);
  EXPECT_EQ(input->state(), PointClickInput::kHotspotSelected);
  Step(5);
  // The first tap only selected. This one and the next each reach the relay, but the exit is
  // triggered once for both.
  Tap(kCentre);
  Step(2);
  Tap(kCentre);
  EXPECT_EQ(log.Count("The exit Door is triggered"), 1);
  EXPECT_EQ(log.Count("Relaying a click to Hotspot"), 2);

  // A second without a tap outlasts the wait, and the controller lets go of the hotspot.
  StepSeconds(1);
  Wake();
  EXPECT_EQ(input->state(), PointClickInput::kFreePointing);
}

TEST_F(PointClickTest, TapsDuringAChainSkipOrChangeTheWalk) {
  // Switched off, the hotspot ticks no step but still hears skips and new walk points.
  hotspot->SetEnabled(false);
  Tap(kCentre);
  const auto speech = MakeStep<SpeechStep>();
  speech->duration = 10;
  hotspot->RunHotspotSlot(speech);
  EXPECT_EQ(input->state(), PointClickInput::kChainRunning);
  trace.events.clear();
  Step();
  Tap(kCentre);
  // A tap during speech is used up by the skip: though it lands on the hotspot, no click is
  // recorded.
  EXPECT_THAT(trace.events, testing::ElementsAre("skip"));

  const auto walk = MakeStep<WalkToTargetInteraction>();
  hotspot->SetCurrentStep(walk);
  trace.events.clear();
  Step();
  Tap(Above(2, 5));
  // Each accepts the move being raised more than once, as long as it goes to the new point.
  EXPECT_THAT(trace.events, testing::Each("move to 2.0 5.0"));
  EXPECT_FALSE(hotspot->CurrentStep());
  EXPECT_EQ(input->state(), PointClickInput::kFreePointing);
}

TEST_F(PointClickTest, ALinkWithoutAHotspotIsNoLinkAndAClosedMenuFlagLetsClicksThrough) {
  const auto post = GameObject::Create("Post");
  post->SetLayer(2);
  // The box is centred on the ground's surface and so rises above it; a ray from the camera meets
  // the post before the ground.
  post->transform().localPosition = {3, 0, 3};
  post->AddComponent<BoxCollider>();
  post->AddComponent<HotspotLink>();
  Tap(Above(3, 3));
  EXPECT_TRUE(trace.events.empty());
  // The link was empty when it was added, and filling it in later is enough for the tap to count
  // as one on the hotspot.
  post->GetComponent<HotspotLink>()->hotspot = hotspot;
  Step();
  Wake();
  Tap(Above(3, 3));
  EXPECT_THAT(trace.events, testing::Contains("clicked Hotspot"));

  trace.events.clear();
  // Drops what the last click left behind, so that only the open menu can hold back the next tap.
  input->ReturnToIdle();
  MenuOpenFlag::open = true;
  Step();
  Wake();
  Tap(Above(3, 3));
  EXPECT_TRUE(trace.events.empty());
}

TEST_F(PointClickTest, BusyEventsMoveTheStatesExceptInTheMShortcut) {
  EventBus<OnOverlayClosed>::Raise();
  EventBus<OnInteractionBusy>::Raise({.busy = true});
  // The states are read with no frame in between, so the events change them directly. Here the
  // busy event must not end the wait for the M key.
  EXPECT_EQ(input->state(), PointClickInput::kShortcutM);
  InputDevice::Press(Key::M);
  Wake();
  EXPECT_EQ(input->state(), PointClickInput::kFreePointing);
  EventBus<OnInteractionBusy>::Raise({.busy = true});
  EXPECT_EQ(input->state(), PointClickInput::kChainRunning);
  EventBus<OnItemChoiceBegan>::Raise();
  EventBus<OnInventoryToggle>::Raise();
  EXPECT_EQ(input->state(), PointClickInput::kItemChoice);
}

}  // namespace
