/*
 * Checks where the on-screen buttons go for an aspect class and how the reveal and inventory
 * buttons behave over time. The fixture puts four buttons under a layout and steps a frame to
 * start it. Tests press by calling the layout, step the clock, and compare the recorded events
 * with the alpha of the pictures. Pause, block and an open choice decide whether a press counts at
 * all.
 */
#include "control/on_screen_controls_layout.h"

#include "control/point_click_input.h"
#include "engine/input/input.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "interaction/inventory_ui_controller.h"
#include "tests/support/event_recorder.h"
#include "tests/support/ui_element.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

/// A layout with its four buttons on a canvas, started.
class LayoutTest : public WorldTest {
 protected:
  LayoutTest() {
    Screen::SetResolution({1920, 1080});
    const auto canvas = Element("Canvas", {});
    canvas->AddComponent<ui::Canvas>();
    layout = Element("Layout", canvas)->AddComponent<OnScreenControlsLayout>([&](OnScreenControlsLayout& l) {
      l.firstLeftButton = Button("First", l.gameObject());
      l.revealButton = Button("Reveal", l.gameObject());
      l.upperRightButton = Button("UpperRight", l.gameObject());
      l.rightButton = Button("Right", l.gameObject());
    });
    Step();
  }

  static Ref<GameObject> Element(std::string name, Ref<GameObject> parent) { return UiElement(std::move(name), parent); }
  static Ref<GameObject> Button(std::string name, GameObject& parent) {
    const auto button = Element(std::move(name), &parent);
    // The 0.5 is there to be replaced: once the layout has started, the first left button must
    // read 0.
    button->AddComponent<ui::Image>([](ui::Image& image) { image.alphaHitTestMinimumThreshold = 0.5f; });
    return button;
  }
  static Vector3 Local(Ref<GameObject> object) { return object->GetComponent<ui::RectTransform>()->localPosition(); }
  static float Alpha(Ref<GameObject> object) { return object->GetComponent<ui::Image>()->color.a; }

  Ref<OnScreenControlsLayout> layout;
  EventRecorder<OnRevealHeld> reveal;
  EventRecorder<OnInventoryToggle> toggles;
  EventRecorder<OnInventoryClose> closes;
};

// The order of the cases matters, since a class moves some buttons and leaves the rest. Class 1
// keeps the left pair at the origin, class 7 changes nothing after class 3, and classes 2 and 4
// enlarge the reveal button to 164 and hide the upper right one.
TEST_F(LayoutTest, PlacesTheButtonsByAspectClass) {
  EXPECT_EQ(layout->firstLeftButton->GetComponent<ui::Image>()->alphaHitTestMinimumThreshold, 0);
  struct Case {
    std::int32_t aspectClass;
    Vector3 left, right, upperRight;
    float leftSize;
    bool upperRightActive;
  };
  // The positions a class leaves alone keep those of the class before.
  const Case cases[] = {{0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 100, true},
                        {1, {0, 0, 0}, {852, -378, 0}, {850, 388, 0}, 100, true},
                        {3, {-884, -378, 0}, {852, -378, 0}, {870, 388, 0}, 100, true},
                        {7, {-884, -378, 0}, {852, -378, 0}, {870, 388, 0}, 100, true},
                        {2, {-716, -506, 0}, {744, -510, 0}, {870, 388, 0}, 164, false},
                        {4, {-716, -530, 0}, {744, -536, 0}, {870, 388, 0}, 164, false}};
  for (const Case& c : cases) {
    layout->Layout(c.aspectClass);
    EXPECT_EQ(layout->aspectClass(), c.aspectClass);
    EXPECT_THAT(Local(layout->firstLeftButton), IsNear(c.left, 1e-3f)) << c.aspectClass;
    EXPECT_THAT(Local(layout->revealButton), IsNear(c.left, 1e-3f)) << c.aspectClass;
    EXPECT_THAT(Local(layout->rightButton), IsNear(c.right, 1e-3f)) << c.aspectClass;
    EXPECT_THAT(Local(layout->upperRightButton), IsNear(c.upperRight, 1e-3f)) << c.aspectClass;
    EXPECT_EQ(layout->revealButton->GetComponent<ui::RectTransform>()->sizeDelta.x, c.leftSize) << c.aspectClass;
    EXPECT_EQ(layout->upperRightButton->activeSelf(), c.upperRightActive) << c.aspectClass;
  }
  EXPECT_EQ(layout->panelWaitsStarted(), 2);
}

// The times fit a minimum of 2.3 s followed by a tail of 2.3 s: the short hold ends at 2.3 + 2.3 =
// 4.6, the long one at 10 + 2.3 = 12.3. In the third case a frame of 5 s starts at 3 s, and the
// end falls into it, at 8.
TEST_F(LayoutTest, TheRevealLastsWhileHeldAndAtLeastItsTimeThenLingersAndFades) {
  struct Case {
    float held;
    /// A frame of this length at 3 s, as a scene load makes.
    float longFrame;
    float endsAfter;
  };
  const Case cases[] = {{0.1f, 0, 4.6f}, {10, 0, 12.3f}, {0.1f, 5, 8}};
  for (const Case& c : cases) {
    StepSeconds(10);
    reveal.payloads.clear();
    const float pressed = Time::time();
    layout->PressReveal();
    // The second press finds the reveal running and must not raise the event again.
    layout->PressReveal();
    ASSERT_THAT(reveal.payloads, testing::ElementsAre(true));
    Step();
    EXPECT_GT(Alpha(layout->revealButton), 0);
    EXPECT_LT(Alpha(layout->revealButton), 1);
    StepSeconds(c.held);
    layout->ReleaseReveal();
    if (c.longFrame > 0) {
      // Brings the clock to 3 s after the press, whatever the frames so far have used.
      StepSeconds(3 - (Time::time() - pressed));
      Step(1, c.longFrame);
    } else {
      // The picture is still full 2 s after the release, which leaves the last 0.3 s for the fade.
      StepSeconds(2);
      EXPECT_EQ(Alpha(layout->revealButton), 1) << c.held;
    }
    ASSERT_TRUE(StepUntil([&] { return reveal.payloads.size() == 2; }, 20)) << c.held;
    EXPECT_FALSE(reveal.payloads[1]);
    EXPECT_NEAR(Time::time() - pressed, c.endsAfter, 0.05f) << c.held << " " << c.longFrame;
    EXPECT_EQ(Alpha(layout->revealButton), 0);
    StepSeconds(5);
    EXPECT_EQ(reveal.count(), 2) << "the end comes once";
  }
}

TEST_F(LayoutTest, TheInventoryClosesItselfAfterThreeSecondsOrAtAReleaseAfterPointSeven) {
  layout->Layout(1);
  layout->PressInventory();
  EXPECT_EQ(toggles.count(), 1);
  EXPECT_FALSE(layout->rightButton->activeSelf());
  StepSeconds(0.3f);
  EXPECT_EQ(Alpha(layout->upperRightButton), 0);
  // Together with the 0.3 s above this makes 2.9 s, just short of the limit; the next 0.2 s pass
  // it.
  StepSeconds(2.6f);
  EXPECT_EQ(closes.count(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(closes.count(), 1);
  EXPECT_TRUE(layout->rightButton->activeSelf());
  StepSeconds(0.5f);
  EXPECT_NEAR(Alpha(layout->upperRightButton), 0.852f, 1e-4f);

  // A release before 0.7 s keeps it open; the first one after closes it.
  layout->PressInventory();
  // The two releases come shortly after 0.5 s and 1 s, on either side of 0.7 s, so the count stays
  // at 1 and then goes to 2.
  for (const int expectedCloses : {1, 2}) {
    StepSeconds(0.5f);
    InputDevice::Press(Key::Mouse0);
    Step();
    InputDevice::Release(Key::Mouse0);
    Step();
    EXPECT_EQ(closes.count(), expectedCloses);
  }
  EXPECT_FALSE(layout->inventoryOpen());
  // A press while open closes it through the event.
  layout->PressInventory();
  layout->PressInventory();
  EXPECT_EQ(closes.count(), 3);
  // A release in the frame that passes 3 s closes it twice over.
  layout->PressInventory();
  StepSeconds(3 - kFrameTime);
  InputDevice::Press(Key::Mouse0);
  Step();
  InputDevice::Release(Key::Mouse0);
  Step();
  // The count goes from 3 to 5 because the timer and the release both raise OnInventoryClose. A
  // listener has to cope with two closes for one opening.
  EXPECT_EQ(closes.count(), 5);
}

// In class 2 the layout hides the upper right button and the press does not fade it, so its alpha
// is still 1 after 0.5 s; in class 1 it is 0 after 0.3 s. The press brings the panel's canvas to
// sort order 3.
TEST_F(LayoutTest, NarrowClassesKeepTheUpperRightButtonAndOpenThePanel) {
  const auto panel = GameObject::Create("Inventory");
  panel->AddComponent<ui::Canvas>();
  panel->AddComponent<InventoryUiController>();
  layout->Layout(2);
  layout->PressInventory();
  StepSeconds(0.5f);
  EXPECT_EQ(Alpha(layout->upperRightButton), 1);
  EXPECT_FALSE(layout->upperRightButton->activeSelf());
  EXPECT_EQ(panel->GetComponent<ui::Canvas>()->sortOrder, 3);
}

// A press during a pause or a block raises no event and leaves ClickLock unset. The lock comes
// with the press that is accepted.
TEST_F(LayoutTest, PressesWaitWhilePausedOrBlockedAndSetTheClickLock) {
  const auto input = Spawn<PointClickInput>("Input");
  Step();
  Time::SetTimeScale(0);
  layout->PressReveal();
  layout->PressInventory();
  Time::SetTimeScale(1);
  layout->SetBlocked(true);
  layout->PressReveal();
  layout->PressInventory();
  EXPECT_EQ(reveal.count() + toggles.count(), 0);
  EXPECT_FALSE(input->ClickLock);
  layout->SetBlocked(false);
  layout->PressReveal();
  EXPECT_TRUE(input->ClickLock);
}

// The pair is hidden by a scale of 0 while its objects stay as they are, and the block goes with
// it. An OnChoiceClosed raised during a pause is lost, so the pair stays hidden until the event
// comes again with the game running.
TEST_F(LayoutTest, AChoiceHidesTheLeftPairUntilItClosesWhileTheGameRuns) {
  EventBus<OnChoiceShown>::Raise({});
  EXPECT_EQ(layout->revealButton->transform().localScale, Vector3(0));
  EXPECT_TRUE(layout->blocked());
  Time::SetTimeScale(0);
  EventBus<OnChoiceClosed>::Raise();
  EXPECT_TRUE(layout->blocked());
  EXPECT_EQ(layout->firstLeftButton->transform().localScale, Vector3(0));
  Time::SetTimeScale(1);
  EventBus<OnChoiceClosed>::Raise();
  EXPECT_FALSE(layout->blocked());
  EXPECT_EQ(layout->firstLeftButton->transform().localScale, Vector3(1));
}

}  // namespace
