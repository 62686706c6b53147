/*
 * Tests menu navigation by setting axes, keys and the mouse, stepping frames, and reading the
 * current item, the highlights and the recorded events. The fixture links a small chain of
 * counting items and gives the navigator the first one; the navigator stays asleep until the
 * gamepad's vertical axis wakes it, so most tests call Activate first. Selection events and the
 * mouse raycaster are checked at the end. Input, time scale, platform and the open-list owner are
 * global state that tests change directly.
 */
#include "frontend/menu_navigation.h"

#include <gmock/gmock.h>

#include "core/options_panel.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/camera.h"
#include "engine/runtime/application.h"
#include "interaction/highlight_target.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

/// Counts its highlights.
class CountingItem : public HighlightTargetBase {
 public:
  static void Describe(TypeInfo& type) { HighlightTargetBase::Describe(type); }
  void Highlight() override {
    highlighted = true;
    ++highlights;
  }
  void Unhighlight() override { highlighted = false; }
  // Counts calls, not changes: highlighting an item that is already lit adds one too.
  int highlights = 0;
};
const Register<CountingItem> registerCountingItem{"A menu item that counts what it hears."};

// The axis has no keys, so it moves only when a test sets it. Only the Windows name is filled in,
// which ties these bindings to the platform the fixture sets.
Ref<PlatformInput> Binding(const std::string& name) {
  InputDevice::DefineAxis({name, {}, {}});
  const auto binding = CreateAsset<PlatformInput>();
  binding->windowsName = name;
  return binding;
}

class MenuNavigatorTest : public WorldTest {
 protected:
  MenuNavigatorTest() {
    Application::platform = Platform::Windows;
    InputDevice::DefineAxis({"Vertical", {}, {}});
    InputDevice::DefineAxis({"Horizontal", {}, {}});
    InputDevice::DefineAxis({"Submit", {Key::Return}, {}});
    InputDevice::DefineAxis({"Back", {Key::Backspace}, {}});
    for (const char* name : {"Top", "Middle", "Bottom", "Hidden", "Fallback"}) items[name] = Spawn<CountingItem>(name);
    // Link 0 is vertical-minus and link 1 vertical-plus. The chain runs Top, Middle, Bottom and
    // then Hidden, which is inactive; Bottom has no link back.
    items["Top"]->links[1] = items["Middle"];
    items["Middle"]->links[0] = items["Top"];
    items["Middle"]->links[1] = items["Bottom"];
    items["Bottom"]->links[1] = items["Hidden"];
    items["Hidden"]->gameObject().SetActive(false);
    navigator = Spawn<MenuNavigator>("Navigator", [&](MenuNavigator& n) {
      n.verticalAxis = Binding("PadVertical");
      n.horizontalAxis = Binding("PadHorizontal");
      // Built by hand because Binding would define the axis again without the Return and Backspace
      // keys given above.
      n.submitButton = CreateAsset<PlatformInput>();
      n.submitButton->windowsName = "Submit";
      n.backButton = CreateAsset<PlatformInput>();
      n.backButton->windowsName = "Back";
      n.currentItem = items["Top"];
    });
    Step();
  }

  /// Wakes the navigator with a small push that moves nothing.
  void Activate() {
    // 0.15 lies above the waking threshold of 0.1 but below the moving threshold of 0.2.
    InputDevice::SetAxis("PadVertical", 0.15f);
    Step();
    InputDevice::SetAxis("PadVertical", 0);
    // Clears any wait, so that the first real push in a test moves at once.
    navigator->repeatTimer = 0;
  }

  std::map<std::string, Ref<CountingItem>> items;
  Ref<MenuNavigator> navigator;
};

// A full push on the engine's vertical axis or the pad's horizontal one leaves the navigator
// asleep. On the pad's vertical axis 0.1 is still too little and 0.11 is enough.
TEST_F(MenuNavigatorTest, OnlyTheGamepadsVerticalAxisActivates) {
  InputDevice::SetAxis("Vertical", -1);
  InputDevice::SetAxis("PadHorizontal", 1);
  Step(3);
  EXPECT_FALSE(navigator->activated);
  EXPECT_EQ(items["Top"]->highlights, 0);
  InputDevice::SetAxis("PadVertical", 0.1f);  // not above 0.1
  Step();
  EXPECT_FALSE(navigator->activated);
  InputDevice::SetAxis("PadVertical", 0.11f);
  Step();
  EXPECT_TRUE(navigator->activated);
}

// The two vertical axes have opposite signs: -0.5 on the pad and 0.5 on the engine axis both
// follow link 1, from Top to Middle.
TEST_F(MenuNavigatorTest, LinksFollowTheAxesInOppositeSenses) {
  Activate();
  const struct {
    const char* axis;
    float value;
    const char* from;
    const char* to;
  } cases[] = {
      {"PadVertical", -0.5f, "Top", "Middle"},     // gamepad down: vertical-plus
      {"Vertical", 0.5f, "Top", "Middle"},         // engine up: vertical-plus
      {"PadVertical", 0.5f, "Middle", "Top"},      // vertical-minus
      {"Vertical", -0.5f, "Middle", "Top"},        //
      {"Vertical", 0.2f, "Top", "Top"},            // exactly at the threshold: no move
      {"Vertical", 0.5f, "Bottom", "Bottom"},      // inactive link, no fallback: stays
      {"PadHorizontal", 0.5f, "Top", "Top"},       // empty link
  };
  for (const auto& c : cases) {
    // Item, timer and axis are set back for each case; a leftover wait would swallow the next
    // move, and a held axis would add one.
    navigator->currentItem = items[c.from];
    navigator->repeatTimer = 0;
    InputDevice::SetAxis(c.axis, c.value);
    Step();
    InputDevice::SetAxis(c.axis, 0);
    EXPECT_EQ(navigator->currentItem, items[c.to]) << c.axis << " " << c.value << " from " << c.from;
    EXPECT_TRUE(items[c.to]->highlighted);
  }
}

// Link 1 of Bottom is inactive and so is its fallback. The frame then ends before the submit is
// handled, so Return, pressed in the same frame, raises nothing.
TEST_F(MenuNavigatorTest, AnInactiveFallbackEndsTheFrameWithNothingHighlighted) {
  Activate();
  items["Bottom"]->fallbackLinks[1] = items["Fallback"];
  items["Fallback"]->gameObject().SetActive(false);
  navigator->currentItem = items["Bottom"];
  EventRecorder<OnMenuSubmit> submits;
  InputDevice::SetAxis("Vertical", 1);
  InputDevice::Press(Key::Return);
  Step();
  EXPECT_FALSE(items["Bottom"]->highlighted);
  EXPECT_EQ(submits.count(), 0);

  // The axis is still held at 1 and a single frame is enough to move, so the failed attempt
  // started no half-second wait.
  items["Fallback"]->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(navigator->currentItem, items["Fallback"]);
}

TEST_F(MenuNavigatorTest, AHeldDirectionRepeatsEveryHalfSecondOfRealTimeAlsoWhilePaused) {
  Activate();
  Time::SetTimeScale(0);
  // Closes the chain into a ring, so that a held direction always has somewhere to go.
  items["Bottom"]->links[1] = items["Top"];
  items["Top"]->links[0] = items["Bottom"];
  std::vector<std::string> visited;
  InputDevice::SetAxis("Vertical", 1);
  // The bound is inclusive because moves fall on frames 0, 32 and 64: Middle at once, Bottom after
  // half a second, Top after a full one. With 64 frames the third would be missed.
  for (int frame = 0; frame <= 64; ++frame) {  // one second
    const auto before = navigator->currentItem;
    Step();
    if (navigator->currentItem != before) visited.push_back(navigator->currentItem->gameObject().name());
  }
  EXPECT_THAT(visited, testing::ElementsAre("Middle", "Bottom", "Top"));
  Time::SetTimeScale(1);
}

TEST_F(MenuNavigatorTest, SubmitsNeedMoreThanThreeTenthsOfASecondBetweenThem) {
  Activate();
  StepSeconds(0.5f);
  EventRecorder<OnMenuSubmit> submits;
  const auto press = [&] {
    InputDevice::Press(Key::Return);
    Step();
    // The key must go up again, or the next call would not be a new press.
    InputDevice::Release(Key::Return);
  };
  press();
  StepSeconds(0.2f);
  press();
  EXPECT_EQ(submits.count(), 1);
  StepSeconds(0.35f);
  press();
  EXPECT_EQ(submits.count(), 2);
}

TEST_F(MenuNavigatorTest, BackComesBeforeTheBlockAndAnOpenListHoldsTheHighlight) {
  Activate();
  navigator->blockingObject = GameObject::Create("Blocker");
  EventRecorder<OnMenuBack> backs;
  InputDevice::Press(Key::Backspace);
  // Activate has already lit Top, so the count starts again from zero here.
  items["Top"]->highlights = 0;
  Step();
  EXPECT_EQ(backs.count(), 1);
  EXPECT_EQ(items["Top"]->highlights, 0);

  navigator->blockingObject->SetActive(false);
  // An owner being set is what marks a list as open; this one is inactive and still holds the
  // highlight back. Once it is cleared, the next frame highlights Top again.
  OpenDropdownOwner::object = navigator->blockingObject;
  Step();
  EXPECT_EQ(items["Top"]->highlights, 0);
  OpenDropdownOwner::object = nullptr;
  Step();
  EXPECT_EQ(items["Top"]->highlights, 1);
}

TEST_F(MenuNavigatorTest, OffTheDesktopsItNeverWakesNorGoesBack) {
  Application::platform = Platform::Ios;
  EventRecorder<OnMenuBack> backs;
  InputDevice::SetAxis("PadVertical", 1);
  InputDevice::Press(Key::Backspace);
  Step(3);
  EXPECT_FALSE(navigator->activated);
  EXPECT_EQ(backs.count(), 0);
}

TEST_F(MenuNavigatorTest, SelectionFollowsTheEventOnlyOnceActive) {
  // Still asleep, the navigator ignores the event. Once awake it takes the new item during the
  // raise itself, without a frame in between.
  EventBus<OnSelectUiObject>::Raise(items["Bottom"]);
  EXPECT_EQ(navigator->currentItem, items["Top"]);
  Activate();
  EventBus<OnSelectUiObject>::Raise(items["Bottom"]);
  EXPECT_EQ(navigator->currentItem, items["Bottom"]);
  const auto tracker = Spawn<SelectionTracker>("Tracker");
  Step();
  EventBus<OnSelectUiObject>::Raise(items["Middle"]);
  EXPECT_EQ(tracker->currentItem, items["Middle"]);
}

TEST_F(MenuNavigatorTest, TheRaycasterHighlightsTheItemOnTheParentOfWhatTheMouseIsOver) {
  const auto camera = GameObject::Create("Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  const auto item = Spawn<CountingItem>("Lever");
  // The collider sits on the child and the item on its parent, so the raycaster has to look
  // upwards from what it hits.
  const auto handle = GameObject::Create("Handle", &item->gameObject().transform());
  handle->transform().SetPosition({0, 0, 5});
  handle->AddComponent<BoxCollider>();
  const auto raycaster = Spawn<HoverClickRaycaster>("Raycaster", [](HoverClickRaycaster& r) { r.layerMask = LayerMask::All(); });
  EventRecorder<OnMenuSubmit> submits;
  // The handle lies 5 units straight ahead of the camera, so a ray through this point meets it,
  // while one through the corner at 0, 0 misses.
  const Vector2 centre{960, 540};
  InputDevice::MoveMouse(centre);
  Step();
  EXPECT_TRUE(item->highlighted);
  InputDevice::Press(Key::Mouse0);
  Step();
  EXPECT_THAT(submits.payloads, testing::ElementsAre(Ref<HighlightTargetBase>(item)));
  InputDevice::MoveMouse({0, 0});
  Step();
  EXPECT_FALSE(item->highlighted);
  EXPECT_FALSE(raycaster->currentTarget);
}

}  // namespace
