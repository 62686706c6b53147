#include "engine/input/input.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/runtime/run_static.h"

namespace engine {
namespace {

/// Keeps both edges, so a press and a release within one frame are not lost.
struct Button {
  void Set(bool pressed) {
    if (std::exchange(held, pressed) != pressed) (pressed ? down : up) = true;
  }
  void ClearEdges() { down = up = false; }

  bool held = false;
  bool down = false;
  bool up = false;
};

struct Axis {
  InputAxis definition;
  float analogue = 0;
  Button button{};
};

struct State {
  std::array<Button, std::size(kKeyNames)> keys;
  std::vector<Axis> axes;
  std::vector<Touch> touches;
  Vector2 mousePosition;
  /// How far the pointer moved in this frame.
  Vector2 mouseMove;
  std::optional<int> mouseFinger;
  std::vector<std::function<void()>> queuedChanges;
};
auto& state = RunStatic<State>();

Button& KeyState(Key key) {
  return state.keys.at(static_cast<std::size_t>(key));
}

Button MouseButtonState(int button) {
  const std::optional<Key> key = MouseButtonKey(button);
  return key ? KeyState(*key) : Button{};
}

Axis* FindAxis(std::string_view name) {
  for (Axis& axis : state.axes) {
    if (axis.definition.name == name) return &axis;
  }
  return nullptr;
}

Axis& GetDefinedAxis(std::string_view name) {
  if (Axis* axis = FindAxis(name)) return *axis;
  throw std::invalid_argument(fmt::format("the input axis \"{}\" is not defined", name));
}

float Value(const Axis& axis) {
  const auto push = [](const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, Input::GetKey) ? 1.f : 0.f;
  };
  const float keys =
      Clamp(axis.analogue + push(axis.definition.positive) - push(axis.definition.negative), -1, 1);
  switch (axis.definition.pointer) {
    case InputAxis::Pointer::X:
      return keys + state.mouseMove.x * axis.definition.sensitivity;
    case InputAxis::Pointer::Y:
      return keys + state.mouseMove.y * axis.definition.sensitivity;
    case InputAxis::Pointer::None:
      break;
  }
  return keys;
}

Touch* FindLiveTouch(int finger) {
  for (Touch& touch : state.touches) {
    if (touch.finger == finger && touch.phase != Touch::Phase::Ended) return &touch;
  }
  return nullptr;
}

void ApplyTouch(int finger, Vector2 position) {
  if (Touch* touch = FindLiveTouch(finger)) {
    touch->position = position;
    if (touch->phase != Touch::Phase::Began) touch->phase = Touch::Phase::Moved;
  } else {
    state.touches.push_back({finger, position, Touch::Phase::Began});
    if (!state.mouseFinger && Input::simulateMouseWithTouches) state.mouseFinger = finger;
  }
  if (state.mouseFinger == finger) {
    state.mousePosition = position;
    KeyState(Key::Mouse0).Set(true);
  }
}

void ApplyLift(int finger) {
  if (Touch* touch = FindLiveTouch(finger)) touch->phase = Touch::Phase::Ended;
  if (state.mouseFinger == finger) {
    state.mouseFinger.reset();
    KeyState(Key::Mouse0).Set(false);
  }
}

}  // namespace

bool Input::GetKey(Key key) {
  return KeyState(key).held;
}

bool Input::GetKeyDown(Key key) {
  return KeyState(key).down;
}

bool Input::GetKeyUp(Key key) {
  return KeyState(key).up;
}

bool Input::anyKey() {
  return std::ranges::any_of(state.keys, &Button::held);
}

bool Input::anyKeyDown() {
  return std::ranges::any_of(state.keys, &Button::down);
}

bool Input::GetMouseButton(int button) {
  return MouseButtonState(button).held;
}

bool Input::GetMouseButtonDown(int button) {
  return MouseButtonState(button).down;
}

bool Input::GetMouseButtonUp(int button) {
  return MouseButtonState(button).up;
}

Vector2 Input::mousePosition() {
  return state.mousePosition;
}

std::span<const Touch> Input::touches() {
  return state.touches;
}

float Input::GetAxis(std::string_view name) {
  return Value(GetDefinedAxis(name));
}

bool Input::GetButton(std::string_view name) {
  return GetDefinedAxis(name).button.held;
}

bool Input::GetButtonDown(std::string_view name) {
  return GetDefinedAxis(name).button.down;
}

bool Input::GetButtonUp(std::string_view name) {
  return GetDefinedAxis(name).button.up;
}

void InputDevice::DefineAxis(InputAxis axis) {
  state.axes.push_back({std::move(axis)});
}

bool InputDevice::HasAxis(std::string_view name) {
  return FindAxis(name) != nullptr;
}

void InputDevice::Press(Key key) {
  state.queuedChanges.push_back([&button = KeyState(key)] { button.Set(true); });
}

void InputDevice::Release(Key key) {
  state.queuedChanges.push_back([&button = KeyState(key)] { button.Set(false); });
}

void InputDevice::MoveMouse(Vector2 position) {
  state.queuedChanges.push_back([position] { state.mousePosition = position; });
}

void InputDevice::SetAxis(std::string_view name, float value) {
  state.queuedChanges.push_back(
      [defined = GetDefinedAxis(name).definition.name, value] { GetDefinedAxis(defined).analogue = value; });
}

void InputDevice::TouchAt(int finger, Vector2 position) {
  state.queuedChanges.push_back([finger, position] { ApplyTouch(finger, position); });
}

void InputDevice::Lift(int finger) {
  state.queuedChanges.push_back([finger] { ApplyLift(finger); });
}

void InputDevice::BeginFrame() {
  for (Button& key : state.keys) key.ClearEdges();
  for (Axis& axis : state.axes) axis.button.ClearEdges();
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : state.touches) touch.phase = Touch::Phase::Stationary;

  const Vector2 mouseBefore = state.mousePosition;
  state.mouseMove = {};
  for (const auto& change : std::exchange(state.queuedChanges, {})) {
    change();
    state.mouseMove = state.mousePosition - mouseBefore;
    for (Axis& axis : state.axes) axis.button.Set(Value(axis) != 0);
  }
}

}  // namespace engine
