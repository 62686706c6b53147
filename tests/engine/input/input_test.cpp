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

  InputDevice::Press(Key::Mouse1);
  InputDevice::Release(Key::Mouse1);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1) && Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1) || Input::GetMouseButton(99));
}

TEST_F(PlayerInput, NamedAxesCombineKeysAndSticks) {
  InputDevice::DefineAxis({"Horizontal", {Key::D}, {Key::A}});
  InputDevice::SetAxis("Horizontal", 0.25f);
  InputDevice::Press(Key::A);
  Step();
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
  EXPECT_EQ(Input::touches()[1].phase, Touch::Phase::Ended);

  InputDevice::Lift(3);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touches().size(), 1u);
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
  InputDevice::MoveMouse({100, 100});
  Step();
  InputDevice::MoveMouse({80, 130});
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), -10);
  EXPECT_EQ(Input::GetAxisRaw("Mouse Y"), 30);
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);

  InputDevice::TouchAt(0, {80, 120});
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse Y"), -10);
  InputDevice::TouchAt(1, {500, 500});
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse Y"), 0);
}

}  // namespace
