/*
 * Checks that an input binding uses the name set for the current desktop platform and reads as
 * idle on mobile ones.
 */
#include "core/platform_input.h"

#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using PlatformInputTest = WorldTest;

TEST_F(PlatformInputTest, ReadsTheNameOfItsDesktopAndNothingElsewhere) {
  InputDevice::DefineAxis({"WinFire", {Key::F}, {}});
  InputDevice::DefineAxis({"MacFire", {Key::G}, {}});
  const auto binding = CreateAsset<PlatformInput>();
  binding->windowsName = "WinFire";
  binding->macName = "MacFire";
  // F stays held for all four cases. On macOS the binding reads the axis of G, which is not
  // pressed, so it gives false there although a name is set.
  InputDevice::Press(Key::F);
  Step();
  const struct {
    Platform platform;
    bool down;
  } cases[] = {{Platform::Windows, true},
               {Platform::MacOs, false},
               {Platform::Ios, false},
               {Platform::Android, false}};
  for (const auto& c : cases) {
    Application::platform = c.platform;
    EXPECT_EQ(binding->GetButtonDown(), c.down);
    EXPECT_EQ(binding->GetButton(), c.down);
    EXPECT_EQ(binding->GetAxis(), c.down ? 1 : 0);
    EXPECT_EQ(binding->GetAxisRaw(), c.down ? 1 : 0);
  }
}

TEST_F(PlatformInputTest, AnUndefinedNameReadsAsZeroAndIsLoggedOnce) {
  Application::platform = Platform::Windows;
  const auto binding = CreateAsset<PlatformInput>();
  binding->windowsName = "Nowhere";
  // GetButton returns false, so the second call is evaluated too. With GetAxis that makes three
  // reads of the unknown name, but one log line.
  EXPECT_FALSE(binding->GetButton() || binding->GetButtonUp());
  EXPECT_EQ(binding->GetAxis(), 0);
  EXPECT_EQ(log.Count("The game defines no input \"Nowhere\""), 1);
}

}  // namespace
