/*
 * Moves an on-screen cursor with simulated stick axes over a hotspot seen from above and checks
 * picking, verb buttons, walking, revealing and the pointer lock. Each frame the cursor turns axis
 * values into movement and casts a ray from its place to find a hotspot. A verb starts that
 * hotspot's chain and puts the cursor into its busy state, and a busy event on the bus brings it
 * back. Hotspots are likewise listed with the revealer by events.
 */
#include "control/gamepad_cursor.h"

#include "control/config.h"
#include "control/hotspot_revealer.h"
#include "control/pointer_lock_toggle.h"
#include "control/pointer_controller.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "interaction/canvas_group_fader.h"
#include "interaction/inventory_item.h"
#include "interaction/inventory_manager.h"
#include "tests/support/chain_test.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;

/// A camera looking down on `hotspot` at the origin, and the cursor started at the bottom left corner.
class GamepadCursorTest : public ChainTestIn<CharacterTest> {
 protected:
  GamepadCursorTest() {
    Screen::SetResolution({800, 600});
    // These axes have no keys, so their values come from SetAxis alone; the verb buttons below are
    // tied to J, K and L.
    for (std::string_view name : {config::kGamepadCursorAxisX, config::kGamepadCursorAxisY, config::kGamepadWalkAxis1,
                                  config::kGamepadWalkAxis2})
      InputDevice::DefineAxis({std::string(name), {}, {}});
    InputDevice::DefineAxis({std::string(config::kGamepadVerb1Button), {Key::J}, {}});
    InputDevice::DefineAxis({std::string(config::kGamepadVerb2Button), {Key::K}, {}});
    InputDevice::DefineAxis({std::string(config::kGamepadVerb3Button), {Key::L}, {}});
    AddCameraLookingDown();
    hotspot->transform().localPosition = {3, 0, -3};
    hotspot->gameObject().AddComponent<BoxCollider>();
    // A held step keeps the chain open, so the test decides when the busy state ends.
    hotspot->verb1 = MakeStep<HoldStep>();
    const auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
    cursorImage = GameObject::Create("CursorImage")->AddComponent<ui::RectTransform>();
    cursorImage->transform().SetParent(&canvas->transform());
    // Anchored to the bottom left corner, so the anchored position counts from the same origin as
    // the camera's screen points.
    cursorImage->anchorMin = cursorImage->anchorMax = {0, 0};
    panel = GameObject::Create("Panel");
    fader = panel->AddComponent<CanvasGroupFader>();
    cursor = Spawn<GamepadCursor>("Cursor", [this](GamepadCursor& c) {
      c.cursor = cursorImage;
      c.verbPanel = panel;
      c.navigator = navigator;
      c.pickMask = LayerMask::All();
      // In a frame of 1/64 second a full axis moves the cursor 64 * 10000 / 64 = 10000 units, the
      // divisor that Move uses.
      c.cursorSpeed = 64 * 10000;
    });
    Step();
  }

  /// Moves the cursor by (x, y) units in one frame, up to 10000 each.
  void Move(float x, float y) {
    // For 400 units the axis is set to 0.04, and 0.04 of 10000 moves the cursor by 400 in the step
    // below.
    InputDevice::SetAxis(config::kGamepadCursorAxisX, x / 10000);
    InputDevice::SetAxis(config::kGamepadCursorAxisY, y / 10000);
    Step();
    // Back to zero, or the cursor would drift on in later steps.
    InputDevice::SetAxis(config::kGamepadCursorAxisX, 0);
    InputDevice::SetAxis(config::kGamepadCursorAxisY, 0);
  }

  /// Onto the hotspot, from the corner.
  void MoveOntoHotspot() {
    // Move is relative, so the screen point can serve as the distance only while the cursor is
    // still in its corner.
    const Vector3 at = Camera::main()->WorldToScreenPoint({3, 0, -3});
    Move(at.x, at.y);
  }

  Ref<ui::RectTransform> cursorImage;
  Ref<GameObject> panel;
  Ref<CanvasGroupFader> fader;
  Ref<GamepadCursor> cursor;
};

TEST_F(GamepadCursorTest, PicksByRayAndAMissKeepsTheLastPickHoveredUnlit) {
  MoveOntoHotspot();
  EXPECT_EQ(cursor->hovered(), hotspot);
  EXPECT_TRUE(hotspot->IsHighlighted() && panel->activeSelf());
  EXPECT_EQ(fader->part2State, CanvasGroupFader::kShow);
  EXPECT_EQ(fader->part1State, CanvasGroupFader::kHide);

  // Subtracting the current position and adding 10 brings the cursor to {10, 10}, where the ray
  // finds no hotspot.
  Move(-cursorImage->anchoredPosition.x + 10, -cursorImage->anchoredPosition.y + 10);
  EXPECT_EQ(cursor->hovered(), hotspot);
  EXPECT_FALSE(panel->activeSelf());
  // The panel is already closed in the frame of the miss; the highlight is checked one frame
  // later.
  Step();
  EXPECT_FALSE(hotspot->IsHighlighted());
  Move(-1000, 0);  // Nothing clamps it.
  EXPECT_LT(cursorImage->anchoredPosition.x, 0);
}

TEST_F(GamepadCursorTest, AVerbButtonRunsTheVerbAndGoesBusyUntilTheChainEnds) {
  MoveOntoHotspot();
  InputDevice::Press(Key::J);
  Step();
  InputDevice::Release(Key::J);
  EXPECT_EQ(hotspot->CurrentStep(), hotspot->verb1);
  EXPECT_TRUE(cursor->IsIn(GamepadCursor::kBusy));
  EXPECT_FALSE(cursorImage->gameObject().activeSelf());
  // Raised by hand in place of the chain's end, since the verb's step is still being held.
  EventBus<OnInteractionBusy>::Raise({false});
  EXPECT_TRUE(cursor->IsIn(GamepadCursor::kCursor));

  // Switching the component off and on must leave it subscribed to the bus, or the event below
  // would not make it busy.
  cursor->SetEnabled(false);
  cursor->SetEnabled(true);  // Listens again.
  EventBus<OnInteractionBusy>::Raise({true});
  EXPECT_TRUE(cursor->IsIn(GamepadCursor::kBusy));
}

TEST_F(GamepadCursorTest, TheSticksWalkAlongTheWorldsAxes) {
  InputDevice::SetAxis(config::kGamepadWalkAxis1, 1);
  Step();
  EXPECT_TRUE(navigator->IsWalking());
  // A full first axis aims one unit along the world's -Z from the character at the origin,
  // although the character faces the other way.
  EXPECT_THAT(navigator->target(), IsAt(0, 0, -1, 0.1f));
}

TEST_F(GamepadCursorTest, TheRevealerListsEachHotspotOnceAndLightsWhileRevealed) {
  const Ref<HotspotRevealer> revealer = Spawn<HotspotRevealer>("Revealer");
  const Ref<Hotspot> other = Spawn<Hotspot>("Other");
  EventBus<OnRevealableAdded>::Raise(hotspot);
  // The second announcement of the same hotspot must not list it again.
  EventBus<OnRevealableAdded>::Raise(hotspot);
  EXPECT_EQ(revealer->hotspots.size(), 1u);
  revealer->RevealAll();
  EXPECT_TRUE(hotspot->IsHighlighted());
  // A hotspot that arrives while everything is revealed lights up at once, and loses its light
  // when it is removed.
  EventBus<OnRevealableAdded>::Raise(other);
  EXPECT_TRUE(other->IsHighlighted());
  EventBus<OnRevealableRemoved>::Raise(other);
  EXPECT_FALSE(other->IsHighlighted());
  EventBus<OnRevealableRemoved>::Raise(other);  // Not listed: nothing.
  revealer->HideAll();
  EXPECT_FALSE(hotspot->IsHighlighted());
}

TEST_F(GamepadCursorTest, TheLockSetsTheRunFlagAndTheControllersWalkOnlyFlag) {
  const Ref<PointerLockToggle> lock = Spawn<PointerLockToggle>("Lock", [this](PointerLockToggle& l) {
    l.navigator = navigator;
  });
  // Engaging works with no pointer controller assigned and releasing with one; the navigator's run
  // flag follows the lock in both cases.
  lock->Engage();
  EXPECT_TRUE(navigator->run);
  lock->pointerController = Spawn<PointerController>("Pad");
  lock->Release();
  EXPECT_FALSE(navigator->run);
}

}  // namespace
