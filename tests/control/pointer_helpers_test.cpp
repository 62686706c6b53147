/*
 * Tests a mouse hold timer, a cursor follower and a click picker with simulated input and
 * hand-driven frames. The fixtures build on one another, starting from a camera that looks down,
 * because Above projects world points through that camera to find where the mouse has to be. The
 * tests set input, run a frame and then read the state, so a check placed before the Step would
 * see the old state. The picker tests also load a scene, and its name decides whether picking is
 * active.
 */
#include "control/pointer_helpers.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

/// A camera 20 m up, looking down at the origin over an 800 by 600 screen.
class PointerHelperTest : public WorldTest {
 protected:
  PointerHelperTest() {
    Screen::SetResolution({800, 600});
    MakeCamera();
  }
  static void MakeCamera() {
    const auto camera = GameObject::Create("Camera");
    // The tag marks this as the main camera, which Above needs for its projection.
    camera->tag = std::string(kMainCameraTag);
    camera->transform().localPosition = {0, 20, 0};
    camera->transform().localRotation = Euler({90, 0, 0});
    camera->AddComponent<Camera>();
  }
  static Ref<GameObject> Block(std::string name, Vector3 at) {
    const auto block = GameObject::Create(std::move(name));
    block->transform().localPosition = at;
    block->AddComponent<BoxCollider>();
    return block;
  }
  // Projects a world point to the screen and drops the depth, so a mouse placed at the result lies
  // over that point. With this camera the origin lands in the middle of the screen, at x 400.
  static Vector2 Above(Vector3 point) { return Vector2(Camera::main()->WorldToScreenPoint(point)); }
};

class MouseHoldTimerTest : public PointerHelperTest {
 protected:
  MouseHoldTimerTest() {
    const auto panel = GameObject::Create("Panel");
    // The timer is handed no reference to the gauge, so the gauge carries the name kGaugeName and
    // is created first, under the panel it shares with the button.
    gauge = GameObject::Create(MouseHoldTimer::kGaugeName, &panel->transform())->AddComponent<ui::Image>();
    timer = GameObject::Create("Button", &panel->transform())->AddComponent<MouseHoldTimer>([&](MouseHoldTimer& t) {
      t.onComplete.Add([this](Ref<Object>) { ++fired; });
    });
    button = timer->gameObject().AddComponent<ui::Image>();
    Time::SetTimeScale(0);  // it works on unscaled time, so also while paused
    Step();
  }
  Ref<ui::Image> gauge, button;
  Ref<MouseHoldTimer> timer;
  int fired = 0;
};

// The fill is the held time over 3 s and shows from 0.3 s, a tenth. So 0.2 s shows nothing, 1.5 s
// gives 0.5 and 3.1 s completes the hold.
TEST_F(MouseHoldTimerTest, FillsAGaugeFromATenthAndFiresOnceAtThreeSeconds) {
  EXPECT_FALSE(gauge->gameObject().activeSelf());
  InputDevice::Press(Key::Mouse0);
  StepSeconds(0.2f);
  EXPECT_FALSE(gauge->gameObject().activeSelf()) << "hidden before 0.3 s";
  InputDevice::Release(Key::Mouse0);
  Step();
  EXPECT_FALSE(gauge->gameObject().activeSelf());

  InputDevice::Press(Key::Mouse0);
  Step();
  StepSeconds(1.5f);
  EXPECT_TRUE(gauge->gameObject().activeSelf());
  // Had the earlier 0.2 s been carried over, the fill would be 1.7 / 3, about 0.57, and miss the
  // tolerance.
  EXPECT_NEAR(gauge->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(button->color.a, 1) << "the active colour while the gauge shows";
  InputDevice::Release(Key::Mouse0);
  Step();
  EXPECT_EQ(gauge->fillAmount(), 0);
  EXPECT_FALSE(gauge->gameObject().activeSelf());

  InputDevice::Press(Key::Mouse0);
  Step();
  StepSeconds(3.1f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer->gameObject().activeSelf()) << "the button hides";
  timer->gameObject().SetActive(true);
  // The mouse button is still down from the last press, so this is another full hold on the
  // reactivated timer.
  StepSeconds(3.5f);
  EXPECT_EQ(fired, 1) << "only once";
  // Undoes the zero scale set in the fixture's constructor.
  Time::SetTimeScale(1);
}

TEST_F(PointerHelperTest, CursorFollowerPrefersTheSecondaryCursorThenThePrimaryThenTheMouse) {
  const auto ground = GameObject::Create("Ground");
  // The box is 1 m high with its centre at -0.5, so its top face lies at y = 0, the height of the
  // expected points.
  ground->transform().localPosition = {0, -0.5f, 0};
  ground->AddComponent<BoxCollider>([](BoxCollider& box) { box.size = {100, 1, 100}; });
  const auto primary = GameObject::Create("Primary");
  // The cursors hold screen positions in pixels, not world positions; the follower has to cast
  // them back onto the ground.
  primary->transform().SetPosition(Vector3(Above({2, 0, 0}), 0));
  const auto secondary = GameObject::Create("Secondary");
  secondary->transform().SetPosition(Vector3(Above({-3, 0, 1}), 0));
  const auto follower = Spawn<RayCursorFollower>("Follower", [&](RayCursorFollower& f) {
    f.primaryCursor = primary;
    f.secondaryCursor = secondary;
    f.layerMask = LayerMask::All();
  });
  InputDevice::MoveMouse(Above({1, 0, -2}));
  struct Case {
    bool primaryOn, secondaryOn;
    Vector3 expected;
  };
  // Switching the cursors off one after the other exposes the next source. The three sources point
  // at different places, so the position tells which one was used.
  for (const Case& c : {Case{true, true, {-3, 0, 1}}, Case{true, false, {2, 0, 0}}, Case{false, false, {1, 0, -2}}}) {
    primary->SetActive(c.primaryOn);
    secondary->SetActive(c.secondaryOn);
    Step();
    EXPECT_THAT(follower->transform().position(), IsNear(c.expected, 0.05f));
  }
}

class PickerTest : public PointerHelperTest {
 protected:
  // Builds the camera, a pickable vase and a plain wall inside the load callback. The tests create
  // the picker before this call and use it afterwards, so it has to outlive the load.
  void Load(std::string scene) {
    LoadScene(std::move(scene), [this] {
      MakeCamera();
      vase = Block("PickableVase", {0, 0, 0});
      vase->AddComponent<PickMarker>();
      vase->AddComponent<Renderer>();
      label = vase->AddComponent<ObjectLabel>([](ObjectLabel& l) {
        const auto prefab = GameObject::Create("Label");
        l.labelPrefab = prefab;
        prefab->AddComponent<FloatingLabel>()->text =
            GameObject::Create("Text", &prefab->transform())->AddComponent<ui::Text>();
      });
      // The wall has a collider but no PickMarker, so a ray can hit it without anything to pick.
      Block("Wall", {3, 0, 0});
    });
  }
  // Leaves the button down, so a second call carries on the same hold unless a Release comes
  // between.
  void HoldAt(Vector3 point) {
    InputDevice::MoveMouse(Above(point));
    InputDevice::Press(Key::Mouse0);
    Step();
  }
  [[nodiscard]] bool Picked() const { return vase->GetComponent<PickMarker>()->picked; }

  Ref<ClickPicker> picker;
  Ref<GameObject> vase;
  Ref<ObjectLabel> label;
};

TEST_F(PickerTest, PicksOneObjectWhileHeldOnItInAPickingScene) {
  picker = GameObject::Create(ClickPicker::kObjectName)->AddComponent<ClickPicker>();
  Load("PickRoom");
  EXPECT_TRUE(picker->ActiveInScene());
  EXPECT_EQ(ClickPicker::Instance(), picker);
  HoldAt({0, 0, 0});
  EXPECT_TRUE(Picked());
  HoldAt({0, 0, 0});
  EXPECT_EQ(picker->pickedObjects.size(), 1u) << "one pick at most";
  // The label gets one more frame to react to the pick before its text and position are read.
  Step();
  ASSERT_TRUE(label->label);
  EXPECT_EQ(label->label->text->text, "Object (picked)");
  EXPECT_NEAR(label->label->text->transform().position().x, 400, 1);

  HoldAt({3, 0, 0});
  EXPECT_FALSE(Picked()) << "a hit on an object that is not pickable clears the pick";
  Step(2);
  EXPECT_FALSE(label->label) << "the label closed itself";
  HoldAt({0, 0, 0});
  InputDevice::Release(Key::Mouse0);
  Step();
  EXPECT_FALSE(Picked()) << "released";
}

TEST_F(PickerTest, ALabelAtTheLeftEdgeKeepsAThirdOfTheWidthClear) {
  picker = GameObject::Create(ClickPicker::kObjectName)->AddComponent<ClickPicker>();
  Load("PickRoom");
  // The depth of 20 is the camera's height, so the result is the world x of the screen's left edge
  // at y = 0.
  const float leftEdge = Camera::main()->ScreenToWorldPoint({0, 300, 20}).x;
  vase->transform().SetPosition({leftEdge + 0.1f, 0, 0});
  HoldAt(vase->transform().position());
  Step();
  ASSERT_TRUE(label->label);
  // The vase projects close to x 0, but the label stops at 0.32 of the width, which is 256.
  EXPECT_FLOAT_EQ(label->label->text->transform().position().x, 800 * 0.32f);
}

TEST_F(PickerTest, OutsidePickingScenesNothingIsPicked) {
  picker = GameObject::Create(ClickPicker::kObjectName)->AddComponent<ClickPicker>();
  Load("Hall");
  EXPECT_FALSE(picker->ActiveInScene());
  HoldAt({0, 0, 0});
  EXPECT_FALSE(Picked());
  // Marked by hand because the picker leaves the vase alone here. The mark is enough to open the
  // label, but without the suffix it gets in PickRoom.
  vase->GetComponent<PickMarker>()->picked = true;
  Step();
  ASSERT_TRUE(label->label);
  EXPECT_EQ(label->label->text->text, "Object") << "no suffix";
}

}  // namespace
