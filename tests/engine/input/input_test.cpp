/*
 * Checks the path from raw device events to what game code reads. InputDevice collects presses,
 * moves, touches and pad changes, and Step turns them into the state that Input reports for that
 * frame. Down and up edges therefore last one frame, and a change made between frames stays unseen
 * until the next one begins.
 */
#include "engine/input/input.h"

#include "tests/support/world_test.h"

namespace {

using namespace engine;
using PlayerInput = WorldTest;

TEST_F(PlayerInput, EdgesLastOneFrameAndAQuickTapKeepsBoth) {
  InputDevice::Press(Key::I);
  EXPECT_FALSE(Input::GetKey(Key::I));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::I) && Input::anyKeyDown());
  Step();
  EXPECT_TRUE(Input::GetKey(Key::I) && Input::anyKey());
  EXPECT_FALSE(Input::GetKeyDown(Key::I) || Input::anyKeyDown());

  // Press and release fall between the same two frames. Both edges must be reported or a quick tap
  // would be lost, though the button does not count as held.
  InputDevice::Press(Key::Mouse1);
  InputDevice::Release(Key::Mouse1);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1) && Input::GetMouseButtonUp(1));
  // An unknown button number such as 99 reads as not pressed and does not throw.
  EXPECT_FALSE(Input::GetMouseButton(1) || Input::GetMouseButton(99));
}

TEST_F(PlayerInput, NamedAxesCombineKeysAndSticks) {
  InputDevice::DefineAxis({"Horizontal", {Key::D}, {Key::A}});
  InputDevice::SetAxis("Horizontal", 0.25f);
  InputDevice::Press(Key::A);
  Step();
  // The stick's 0.25 and the negative key's -1 are added, which gives -0.75.
  EXPECT_EQ(Input::GetAxis("Horizontal"), -0.75f);
  EXPECT_TRUE(Input::GetButtonDown("Horizontal"));

  InputDevice::SetAxis("Horizontal", 0);
  InputDevice::Release(Key::A);
  Step();
  EXPECT_TRUE(Input::GetButtonUp("Horizontal"));
  EXPECT_THROW(Input::GetAxis("Sideways"), std::invalid_argument);
}

TEST_F(PlayerInput, FirstTouchIsTheMouse) {
  InputDevice::TouchAt(3, {10, 20});
  InputDevice::TouchAt(4, {70, 80});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));

  InputDevice::Lift(4);
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  // A lifted touch stays in the list for one more frame so that its end can be seen. That is why
  // one entry is left after the next Step: touch 4 is gone and touch 3 is now the ended one.
  EXPECT_EQ(Input::touches()[1].phase, Touch::Phase::Ended);

  InputDevice::Lift(3);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touches().size(), 1u);

  // Without the emulation a touch is only a touch.
  Input::simulateMouseWithTouches = false;
  InputDevice::TouchAt(5, {30, 40});
  Step();
  EXPECT_EQ(Input::touches().size(), 1u);
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The mouse keeps the place where the emulation last left it.
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
}

}  // namespace

namespace {

using namespace engine;

TEST_F(PlayerInput, PointerAxesReadTheMoveOfTheFrameFromMouseOrFirstTouch) {
  InputDevice::DefineAxis({.name = "Mouse X",
                           .positive = {},
                           .negative = {},
                           .pointer = InputAxis::Pointer::X,
                           .sensitivity = 0.5f});
  InputDevice::DefineAxis(
      {.name = "Mouse Y", .positive = {}, .negative = {}, .pointer = InputAxis::Pointer::Y});
  // Sets a known starting point; the frame after it is the first one measured.
  InputDevice::MoveMouse({100, 100});
  Step();
  InputDevice::MoveMouse({80, 130});
  Step();
  // The move is (-20, 30): x is halved by the sensitivity to -10, and y stays 30.
  EXPECT_EQ(Input::GetAxis("Mouse X"), -10);
  EXPECT_EQ(Input::GetAxisRaw("Mouse Y"), 30);
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);

  InputDevice::TouchAt(0, {80, 120});
  Step();
  // The touch is measured from the last pointer position, so going from row 130 to 120 gives -10.
  EXPECT_EQ(Input::GetAxis("Mouse Y"), -10);
  // Only the first touch moves the pointer; this distant second one must not cause a jump.
  InputDevice::TouchAt(1, {500, 500});
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse Y"), 0);
}

TEST_F(PlayerInput, PadAxesHaveADeadZoneAndAnyPadTakesTheFurthestPush) {
  InputAxis own{"Own", {}, {}};
  own.padAxis = 2;
  own.joystick = 2;
  own.deadZone = 0.2f;
  InputDevice::DefineAxis(own);
  // Leaves the joystick at its default, which reads every connected pad, while "Own" is bound to
  // pad 2.
  InputAxis any{"Any", {}, {}};
  any.padAxis = 2;
  InputDevice::DefineAxis(any);
  InputDevice::ConnectPad(1);
  InputDevice::ConnectPad(2);
  InputDevice::SetPadAxis(1, 2, -0.6f);
  InputDevice::SetPadAxis(2, 2, 0.19f);
  Step();
  EXPECT_EQ(Input::GetAxis("Own"), 0.0f);  // Inside the dead zone: exactly 0.
  EXPECT_EQ(Input::GetAxis("Any"), -0.6f);
  EXPECT_TRUE(Input::GetButtonDown("Any"));
  // There are eight places, and pads count from 1, so pad 1 comes first. Places without a pad have
  // an empty name.
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Gamepad", "Gamepad", "", "", "", "", "", ""}));

  InputDevice::SetPadAxis(2, 2, 0.5f);
  InputDevice::SetPadAxis(3, 2, 1.0f);  // Not connected: ignored.
  Step();
  // Beyond the dead zone the value passes unchanged: 0.5 is not rescaled to the remaining range.
  EXPECT_EQ(Input::GetAxis("Own"), 0.5f);
  // The furthest push is judged by size and keeps its sign, so -0.6 beats 0.5. Had pad 3 counted,
  // its 1.0 would have won.
  EXPECT_EQ(Input::GetAxis("Any"), -0.6f);
}

TEST_F(PlayerInput, PadButtonsAreKeysPerPadAndForAnyPad) {
  // Key names are matched without regard to case.
  EXPECT_EQ(FindKey("joystick3button7"), Key::Joystick3Button7);
  EXPECT_EQ(FindKey("SPACE"), Key::Space);
  // Pad 0 stands for any pad. Buttons run from 0 to 19, and a pad or button out of range gives no
  // key.
  EXPECT_EQ(PadButtonKey(0, 19), Key::Joystick0Button19);
  EXPECT_FALSE(PadButtonKey(9, 0) || PadButtonKey(1, 20));

  InputDevice::ConnectPad(1);
  InputDevice::ConnectPad(4);
  InputDevice::PressPadButton(1, 3);
  InputDevice::PressPadButton(4, 3);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Joystick1Button3) && Input::GetKeyDown(Key::Joystick4Button3));
  EXPECT_TRUE(Input::GetKeyDown(Key::Joystick0Button3));

  InputDevice::ReleasePadButton(1, 3);
  Step();
  EXPECT_TRUE(Input::GetKey(Key::Joystick0Button3));  // Pad 4 still holds it.
  EXPECT_FALSE(Input::GetKeyUp(Key::Joystick0Button3));
}

TEST_F(PlayerInput, ADisconnectedPadReadsAtRestFromTheNextFrame) {
  InputAxis stick{"Stick", {}, {}};
  stick.padAxis = 0;
  stick.joystick = 1;
  InputDevice::DefineAxis(stick);
  InputDevice::ConnectPad(1);
  InputDevice::SetPadAxis(1, 0, 1);
  InputDevice::PressPadButton(1, 0);
  Step();
  ASSERT_TRUE(Input::IsPadConnected(1));
  ASSERT_EQ(Input::GetAxis("Stick"), 1.0f);

  InputDevice::DisconnectPad(1);
  EXPECT_EQ(Input::GetAxis("Stick"), 1.0f);  // Until the frame begins.
  Step();
  EXPECT_FALSE(Input::IsPadConnected(1));
  EXPECT_EQ(Input::GetAxis("Stick"), 0.0f);
  // The pad never sent a release, so the disconnection itself must produce the up edges. Otherwise
  // a game would go on seeing the button held.
  EXPECT_TRUE(Input::GetKeyUp(Key::Joystick1Button0) && Input::GetKeyUp(Key::Joystick0Button0));
  EXPECT_TRUE(Input::GetButtonUp("Stick"));

  // A press on a pad that is valid but not connected is ignored, while connecting a pad number out
  // of range throws.
  InputDevice::PressPadButton(1, 0);
  Step();
  EXPECT_FALSE(Input::GetKey(Key::Joystick1Button0));
  EXPECT_THROW(InputDevice::ConnectPad(9), std::invalid_argument);
}

}  // namespace
