/*
 * Reads input by name and guards against names the game data lacks. The free functions check a
 * name with `IsDefined` before they ask the engine; the `PlatformInput` methods first pick a name
 * with `Name` and then go through those functions, so they share the guard. The functions that
 * take a reference add one more test in front, for an input left unset.
 */
#include "core/platform_input.h"

#include <set>

#include "engine/input/input.h"
#include "engine/runtime/application.h"

namespace {

const engine::Register<PlatformInput> registerPlatformInput{
    "One logical input named for the two desktop platforms, whose input tables differ."};

// `emplace` tells whether a name is new to this set, so an undefined input that is polled each
// frame warns only the first time.
auto& reportedNames = engine::RunStatic<std::set<std::string, std::less<>>>();

bool IsDefined(std::string_view name) {
  // Axes and buttons share this one test, so a button name too is read only if `HasAxis` knows it.
  if (engine::InputDevice::HasAxis(name)) return true;
  if (reportedNames.emplace(name).second) engine::Log::Warning("The game defines no input \"{}\"", name);
  return false;
}

}  // namespace

float AxisOrZero(std::string_view name) {
  return IsDefined(name) ? engine::Input::GetAxis(name) : 0;
}

bool ButtonOrFalse(std::string_view name) {
  return IsDefined(name) && engine::Input::GetButton(name);
}

bool ButtonDownOrFalse(std::string_view name) {
  return IsDefined(name) && engine::Input::GetButtonDown(name);
}

bool ButtonUpOrFalse(std::string_view name) {
  return IsDefined(name) && engine::Input::GetButtonUp(name);
}

void PlatformInput::Describe(engine::TypeInfo& type) {
  type.Field("windowsName", &PlatformInput::windowsName);
  type.Field("macName", &PlatformInput::macName);
}

// An empty optional differs from an empty string: a Windows or macOS name left blank is still
// returned and looked up.
std::optional<std::string> PlatformInput::Name() const {
  switch (engine::Application::platform) {
    case engine::Platform::Windows:
      return windowsName;
    case engine::Platform::MacOs:
      return macName;
    default:
      return std::nullopt;
  }
}

bool PlatformInput::GetButton() const {
  const auto name = Name();
  return name && ButtonOrFalse(*name);
}

bool PlatformInput::GetButtonDown() const {
  const auto name = Name();
  return name && ButtonDownOrFalse(*name);
}

bool PlatformInput::GetButtonUp() const {
  const auto name = Name();
  return name && ButtonUpOrFalse(*name);
}

float PlatformInput::GetAxis() const {
  const auto name = Name();
  return name ? AxisOrZero(*name) : 0;
}

float PlatformInput::GetAxisRaw() const {
  const auto name = Name();
  // The engine smooths nothing, so raw and smoothed readings agree.
  return name ? AxisOrZero(*name) : 0;
}

float AxisOf(const engine::Ref<PlatformInput>& input) {
  return input ? input->GetAxis() : 0;
}

bool ButtonOf(const engine::Ref<PlatformInput>& input) {
  return input && input->GetButton();
}

bool ButtonDownOf(const engine::Ref<PlatformInput>& input) {
  return input && input->GetButtonDown();
}
