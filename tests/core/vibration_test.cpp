/*
 * Checks when a handheld device vibrates and what a controller's motors are sent, read back from
 * Handheld and ControllerRumble. The trigger test compares a counter before and after the calls.
 * The rumble tests spawn a timed component on the desktop platform and step frames until it has
 * run out, been paused or been destroyed.
 */
#include "core/vibration.h"

#include "core/persistence/game_settings.h"
#include "engine/input/rumble.h"
#include "engine/runtime/application.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using Vibration = WorldTest;

TEST_F(Vibration, TheTriggerVibratesOnlyWhenAllowed) {
  const Ref<VibrationTrigger> trigger = Spawn<VibrationTrigger>("Trigger");
  const Ref<VibrationTriggerAlt> twin = Spawn<VibrationTriggerAlt>("Twin");
  struct Case {
    bool vibration;
    float timeScale;
    bool muted;
    int expected;
  };
  for (const Case& c : {Case{true, 1, false, 1}, Case{false, 1, false, 0}, Case{true, 0, false, 0},
                        Case{true, 1, true, 0}}) {
    GameSettings::vibration = c.vibration;
    Time::SetTimeScale(c.timeScale);
    Step();
    trigger->muted = twin->muted = c.muted;
    const int before = Handheld::vibrations;
    trigger->Vibrate();
    twin->Vibrate();
    // Both kinds of trigger obey the same conditions, so an allowed case adds one vibration for
    // each of the two.
    EXPECT_EQ(Handheld::vibrations - before, 2 * c.expected);
  }
  Application::platform = Platform::Windows;
  Time::SetTimeScale(1);
  GameSettings::vibration = true;
  // The last case left the trigger muted; unless that is undone, the platform would not be what
  // keeps the counter still.
  trigger->muted = false;
  Step();
  const int before = Handheld::vibrations;
  trigger->Vibrate();
  EXPECT_EQ(Handheld::vibrations, before);  // No device to shake.
}

class ControllerRumbleTest : public Vibration {
 protected:
  ControllerRumbleTest() { Application::platform = Platform::Windows; }

  Ref<ControllerVibration> Rumble(std::function<void(ControllerVibration&)> configure) {
    return Spawn<ControllerVibration>("Rumble", configure);
  }
};

TEST_F(ControllerRumbleTest, IntensityIsClampedAndStopsAtTheEnd) {
  for (const auto& [given, sent] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}}) {
    // The loop variable is a structured binding, which lambdas could not capture before C++20, so
    // its value is copied first.
    const float asked = given;
    const Ref<ControllerVibration> rumble = Rumble([asked](ControllerVibration& v) {
      v.duration = 0.25f;
      v.intensity = asked;
    });
    Step();
    EXPECT_EQ(ControllerRumble::levels().intensity, sent);
    EXPECT_TRUE(rumble);
    StepSeconds(0.3f);
    // The component removes itself once its 0.25 seconds are over, and the Ref then reads false,
    // since it does not keep its target alive.
    EXPECT_FALSE(rumble);
    EXPECT_EQ(ControllerRumble::levels(), ControllerRumble::Levels{});
  }
}

TEST_F(ControllerRumbleTest, NoDurationSendsNothingButTheStop) {
  const Ref<ControllerVibration> rumble = Rumble([](ControllerVibration& v) { v.intensity = 1; });
  Step();
  // The one call is the stop with intensity 0; the requested 1 is not sent.
  EXPECT_EQ(ControllerRumble::calls(), 1);
  EXPECT_EQ(ControllerRumble::levels().intensity, 0.0f);
  Step();
  EXPECT_FALSE(rumble);
}

TEST_F(ControllerRumbleTest, MotorsRampInWithTheirParametersKept) {
  Rumble([](ControllerVibration& v) {
    v.duration = 2;
    v.twoMotors = true;
    v.motorALevel = 0.6f;
    v.motorBLevel = 0.3f;
    v.ease = 0;
  });
  // Starts below any expected level, so that a first frame at 0 passes the rising check.
  float lastA = -1;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    const auto& levels = ControllerRumble::levels();
    ASSERT_GE(levels.motorA, lastA);
    ASSERT_LE(levels.motorA, 0.6f);
    ASSERT_LE(levels.motorB, 0.3f);
    ASSERT_EQ(levels.motorAParameter, 80.0f);
    ASSERT_EQ(levels.motorBParameter, 170.0f);
    lastA = levels.motorA;
  }
  EXPECT_GT(lastA, 0.5f);
}

TEST_F(ControllerRumbleTest, TakenAwayMidRumbleItStopsTheMotorsAndAPauseHoldsTheRamp) {
  const Ref<ControllerVibration> rumble = Rumble([](ControllerVibration& v) {
    v.duration = 1;
    v.twoMotors = true;
    v.motorALevel = 1;
    v.motorBLevel = 1;
    v.rampOut = true;
  });
  Step(8);
  const float before = rumble->currentA;
  Time::SetTimeScale(0);
  // A pause freezes the ramp but leaves the motors running at their level; destroying the object
  // must then silence them at once, with no frame in between.
  Step(30);
  EXPECT_EQ(rumble->currentA, before);
  EXPECT_GT(ControllerRumble::levels().motorA, 0.0f);
  DestroyImmediate(Ref(&rumble->gameObject()));
  EXPECT_EQ(ControllerRumble::levels().motorA, 0.0f);
}

}  // namespace
