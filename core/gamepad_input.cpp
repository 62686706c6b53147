/*
 * Turns one pad's named inputs into a state per frame and keeps the state before it, so that a
 * press can be told from a hold. Setup builds the names from the pad's number and must run before
 * Poll, which Start sees to. Each Update then polls once: the current state becomes the previous
 * one, and four steps refill the current one.
 */
#include "core/gamepad_input.h"

#include <fmt/format.h>

#include <set>

#include "core/config.h"
#include "core/platform_input.h"
#include "engine/input/input.h"

namespace {

const engine::Register<GamepadInput> registerGamepadInput{
    "One pad's sticks, triggers and buttons, read through the engine's named axes and keys."};

// Shared by all pads, so a missing name is reported once however many of them ask for it.
auto& reportedKeys = engine::RunStatic<std::set<std::string, std::less<>>>();

std::string Name(std::string_view prefix, std::int32_t number, std::string_view suffix) {
  return fmt::format("{}{}{}", prefix, number, suffix);
}

/// A key of that name, else a defined axis of it, else nothing (reported once).
bool Held(const std::string& name) {
  // The key comes first, so a name that is both a key and an axis is read as the key.
  if (const auto key = engine::FindKey(name)) return engine::Input::GetKey(*key);
  if (engine::InputDevice::HasAxis(name)) return engine::Input::GetButton(name);
  // The insertion succeeds only for a new name; without this test the warning would repeat with
  // every poll.
  if (reportedKeys.emplace(name).second) engine::Log::Warning("\"{}\" is neither a key nor an input", name);
  return false;
}

}  // namespace

void GamepadInput::Describe(engine::TypeInfo& type) {
  type.Field("joystickIndex", &GamepadInput::joystickIndex);
  type.Operation("Setup", &GamepadInput::Setup);
  type.Operation("SetOptionFlag", &GamepadInput::SetOptionFlag);
}

void GamepadInput::Setup() {
  // An index of -1 gives 0, and 0 gives 1. A later change of index has no effect until Setup runs
  // again.
  joystickNumber = joystickIndex + 1;
  optionFlag = false;
  const std::int32_t n = joystickNumber;
  using namespace config;
  startKey = Name(kPadButtonPrefix, n, kPadStartSuffix);
  leftStickX = Name(kPadStickPrefix, n, kPadLeftXSuffix);
  leftStickY = Name(kPadStickPrefix, n, kPadLeftYSuffix);
  rightStickX = Name(kPadStickPrefix, n, kPadRightXSuffix);
  rightStickY = Name(kPadStickPrefix, n, kPadRightYSuffix);
  button5Key = Name(kPadButtonPrefix, n, kPadButton5Suffix);
  button6Key = Name(kPadButtonPrefix, n, kPadButton6Suffix);
  trigger1Axis = Name(kPadTriggerPrefix, n, kPadTriggerSuffix);
  trigger2Axis = Name(kPadTriggerPrefix, n, kPadTriggerSuffix);
  button7Key = Name(kPadButtonPrefix, n, kPadButton7Suffix);
  button8Key = Name(kPadButtonPrefix, n, kPadButton8Suffix);
  for (std::size_t face = 0; face < faceKeys.size(); ++face)
    faceKeys[face] = Name(kPadButtonPrefix, n, kPadFaceSuffixes[face]);
  padRightAxis = padLeftAxis = Name(kPadDirectionPrefix, n, kPadHorizontalSuffix);
  padUpAxis = padDownAxis = Name(kPadDirectionPrefix, n, kPadVerticalSuffix);
}

void GamepadInput::Start() {
  Setup();
}

void GamepadInput::Update() {
  Poll();
}

void GamepadInput::Poll() {
  // Must precede the reads, or both states would match and no press would show. A second poll in
  // the same frame hides presses in the same way.
  previous = current;
  PollSticks();
  PollFaceButtons();
  PollPad();
  PollTriggers();
}

void GamepadInput::PollSticks() {
  current.leftStick = {AxisOrZero(leftStickX), AxisOrZero(leftStickY)};
  current.rightStick = {AxisOrZero(rightStickX), AxisOrZero(rightStickY)};
  current.button7 = Held(button7Key);
  current.button8 = Held(button8Key);
}

void GamepadInput::PollFaceButtons() {
  // The order of the configured suffixes decides which button each flag stands for.
  current.face1 = Held(faceKeys[0]);
  current.face2 = Held(faceKeys[1]);
  current.face3 = Held(faceKeys[2]);
  current.face4 = Held(faceKeys[3]);
}

void GamepadInput::PollPad() {
  // Right and left share an axis and differ by sign: -0.4 sets only left, and 0 sets neither.
  current.padRight = AxisOrZero(padRightAxis) > 0;
  current.padLeft = AxisOrZero(padLeftAxis) < 0;
  current.padUp = AxisOrZero(padUpAxis) > 0;
  current.padDown = AxisOrZero(padDownAxis) < 0;
}

void GamepadInput::PollTriggers() {
  // There is no threshold here: a reading of either sign other than 0 counts as held.
  current.trigger1 = AxisOrZero(trigger1Axis) != 0;
  current.trigger2 = AxisOrZero(trigger2Axis) != 0;
  current.button5 = Held(button5Key);
  current.button6 = Held(button6Key);
}

bool GamepadInput::AnyInput() const {
  // Looks at the current state alone, so it stays true for as long as something is held.
  const GamepadState& s = current;
  return s.face1 || s.face2 || s.face3 || s.face4 || s.padDown || s.padRight || s.padUp || s.padLeft ||
         s.button5 || s.trigger1 || s.button7 || s.button6 || s.trigger2 || s.button8 ||
         engine::Length(engine::Vector3(s.leftStick, 0)) != 0 || engine::Length(engine::Vector3(s.rightStick, 0)) != 0;
}

void GamepadInput::SetGamepadEnabled(bool value) {
  // The flag starts out true, so a first call with true changes nothing and the level stays 0
  // until gamepad use goes off and on again. Polling does not consult the flag.
  if (value == enabled) return;
  enabled = value;
  if (value) enabledLevel = 1.0f;
}
