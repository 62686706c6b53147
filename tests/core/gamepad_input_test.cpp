/*
 * Checks how a gamepad component turns raw axes and buttons into directions, triggers and presses.
 * It finds its axes by names built from the joystick index, so PadOne defines those names and
 * connects the pad before it spawns the component. The tests then set raw values by pad and axis
 * number and read the result after a Step.
 */
#include "core/gamepad_input.h"

#include "engine/input/input.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using GamepadInputTest = WorldTest;

void DefinePadAxis(std::string name, int padAxis, int joystick) {
  InputAxis axis{std::move(name), {}, {}};
  axis.padAxis = padAxis;
  axis.joystick = joystick;
  InputDevice::DefineAxis(axis);
}

/// Pad 1's axes, as the game data of joystick index 0 would name them.
class PadOne : public GamepadInputTest {
 protected:
  PadOne() {
    DefinePadAxis("Stick1LeftX", 0, 1);
    DefinePadAxis("Stick1LeftY", 1, 1);
    DefinePadAxis("Stick1RightX", 3, 1);
    DefinePadAxis("Stick1RightY", 4, 1);
    DefinePadAxis("Trigger1Axis", 2, 1);
    DefinePadAxis("Dpad1X", 5, 1);
    DefinePadAxis("Dpad1Y", 6, 1);
    InputDevice::ConnectPad(1);
    pad = Spawn<GamepadInput>("Pad", [](GamepadInput& input) { input.joystickIndex = 0; });
    Step();  // Start sets it up.
  }

  Ref<GamepadInput> pad;
};

TEST_F(GamepadInputTest, NamesCarryTheJoystickIndexPlusOne) {
  // Index -1 gives names with 0, and index 1 gives names with 2.
  for (const auto& [index, stick, key] : {std::tuple{-1, "Stick0LeftX", "Joystick0Button0"},
                                          std::tuple{1, "Stick2LeftX", "Joystick2Button0"}}) {
    const int joystick = index;
    const Ref<GamepadInput> pad = Spawn<GamepadInput>("Pad", [joystick](GamepadInput& input) { input.joystickIndex = joystick; });
    pad->Setup();
    EXPECT_EQ(pad->leftStickX, stick);
    EXPECT_EQ(pad->faceKeys[0], key);
    EXPECT_EQ(pad->trigger1Axis, pad->trigger2Axis);
  }
}

TEST_F(PadOne, PadDirectionsTriggersAndPresses) {
  InputDevice::SetPadAxis(1, 5, 1);
  InputDevice::SetPadAxis(1, 6, 1);
  // Both triggers read this one axis, so a single value of -0.5 sets them both.
  InputDevice::SetPadAxis(1, 2, -0.5f);
  InputDevice::PressPadButton(1, 0);
  Step();
  EXPECT_TRUE(pad->current.padUp && pad->current.padRight);
  EXPECT_FALSE(pad->current.padDown || pad->current.padLeft);
  EXPECT_TRUE(pad->current.trigger1 && pad->current.trigger2);
  EXPECT_TRUE(pad->Face1Pressed() && pad->PadUpPressed() && pad->AnyInput());

  InputDevice::SetPadAxis(1, 6, 0);
  // The button stays down, so its state remains true while the press, which belongs to the frame
  // it went down in, is over.
  Step(2);
  EXPECT_TRUE(pad->current.face1);
  EXPECT_FALSE(pad->Face1Pressed() || pad->current.padUp || pad->current.padDown);
}

TEST_F(PadOne, AnyInputSeesTheSmallestStickAndNothingAtRest) {
  Step();
  EXPECT_FALSE(pad->AnyInput());
  // Axis 4 is the right stick's Y, and a value of 0.2 must come through unchanged.
  InputDevice::SetPadAxis(1, 4, 0.2f);
  Step();
  EXPECT_TRUE(pad->AnyInput());
  EXPECT_EQ(pad->RightStick(), Vector2(0, 0.2f));

  InputDevice::DisconnectPad(1);
  Step();
  EXPECT_FALSE(pad->AnyInput());
}

TEST_F(GamepadInputTest, AnUnknownNameIsReportedOnceAndReadsZero) {
  const Ref<GamepadInput> pad = Spawn<GamepadInput>("Pad");
  // No axes are defined here, so three frames look up a missing name but log it once.
  Step(3);
  EXPECT_EQ(log.Count("Stick0LeftX"), 1);
  EXPECT_FALSE(pad->AnyInput());
}

TEST_F(GamepadInputTest, SwitchingGamepadUseOnSetsTheLevel) {
  // This first call leaves the level at 0; the change from off to on below sets it to 1.
  GamepadInput::SetGamepadEnabled(true);
  EXPECT_EQ(GamepadInput::enabledLevel, 0.0f);
  GamepadInput::SetGamepadEnabled(false);
  GamepadInput::SetGamepadEnabled(true);
  EXPECT_TRUE(GamepadInput::GamepadEnabled());
  EXPECT_EQ(GamepadInput::enabledLevel, 1.0f);
}

}  // namespace
