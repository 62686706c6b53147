/*
 * Turns queued device changes into the state that the game reads during a frame. The writers of
 * `InputDevice` append closures to one queue, `BeginFrame` clears the last frame's edges and then
 * runs the closures in order, and the getters of `Input` read the result. Keys, mouse buttons and
 * pad buttons share one table indexed by `Key`; the value of a named axis is worked out from that
 * table, the pads and the pointer's move each time it is asked for. `DefineAxis` does not go
 * through the queue and takes effect at once.
 */
#include "engine/input/input.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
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
    // An edge is set only when the held state changes, so a repeated press gives no second `down`.
    // A press and a release in one frame leave `held` false with `down` and `up` both true.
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

struct Pad {
  bool connected = false;
  std::string name;
  std::array<float, kPadAxes> axes{};
  std::array<bool, kPadButtons> buttons{};
};

struct State {
  std::array<Pad, kPads> pads;
  std::array<Button, std::size(kKeyNames)> keys;
  std::vector<Axis> axes;
  std::vector<Touch> touches;
  Vector2 mousePosition;
  /// How far the pointer moved in this frame.
  Vector2 mouseMove;
  // The finger that acts as the mouse, if any. It keeps that role until it lifts, so a second
  // finger put down meanwhile does not move the pointer.
  std::optional<int> mouseFinger;
  /// What was typed in this frame.
  std::string typed;
  std::vector<std::function<void()>> queuedChanges;
};
auto& state = RunStatic<State>();

Button& KeyState(Key key) {
  return state.keys.at(static_cast<std::size_t>(key));
}

Button MouseButtonState(int button) {
  const std::optional<Key> key = MouseButtonKey(button);
  // A number without a key reads as a button at rest instead of failing.
  return key ? KeyState(*key) : Button{};
}

Axis* FindAxis(std::string_view name) {
  for (Axis& axis : state.axes) {
    // Names are not checked for duplicates when they are defined; the axis defined first is the
    // one found.
    if (axis.definition.name == name) return &axis;
  }
  return nullptr;
}

Axis& GetDefinedAxis(std::string_view name) {
  if (Axis* axis = FindAxis(name)) return *axis;
  throw std::invalid_argument(fmt::format("the input axis \"{}\" is not defined", name));
}

Pad* FindPad(int pad) {
  // Pads count from 1 and the array from 0: pad 8 is at index 7, while pads 0 and 9 give null.
  return pad >= 1 && pad <= kPads ? &state.pads[static_cast<std::size_t>(pad - 1)] : nullptr;
}

float PadValue(const InputAxis& definition) {
  const auto axis = static_cast<std::size_t>(*definition.padAxis);
  float value = 0;
  if (definition.joystick != 0) {
    const Pad* pad = FindPad(definition.joystick);
    if (pad && pad->connected) value = pad->axes[axis];
  } else {
    for (const Pad& pad : state.pads) {
      // The size decides and the sign is kept: with one pad at 0.5 and another at -0.8 the value
      // is -0.8.
      if (pad.connected && std::abs(pad.axes[axis]) > std::abs(value)) value = pad.axes[axis];
    }
  }
  return std::abs(value) < definition.deadZone ? 0 : value;
}

/// A pad's button key and the any-pad key of the same button.
void SetPadButton(int pad, int button, bool pressed) {
  // `pad` and `button` must be in range here; the public methods check them before they queue the
  // change.
  state.pads[static_cast<std::size_t>(pad - 1)].buttons[static_cast<std::size_t>(button)] = pressed;
  KeyState(*PadButtonKey(pad, button)).Set(pressed);
  // The any-pad key stays held while at least one pad holds the button: with pads 1 and 2 both
  // pressing it, a release on pad 1 leaves it down and makes no `up` edge.
  const bool any = std::ranges::any_of(
      state.pads, [button](const Pad& each) { return each.buttons[static_cast<std::size_t>(button)]; });
  KeyState(*PadButtonKey(0, button)).Set(any);
}

void CheckPad(int pad, std::string_view what) {
  if (!FindPad(pad)) throw std::invalid_argument(fmt::format("{}: there is no pad {}", what, pad));
}

float Value(const Axis& axis) {
  const auto push = [](const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, Input::GetKey) ? 1.f : 0.f;
  };
  const float pad = axis.definition.padAxis ? PadValue(axis.definition) : 0;
  // The sum is clamped before the pointer's move is added: a value of 0.5 from `SetAxis` plus a
  // held positive key is 1.5 and reads 1. A positive and a negative key held together cancel out.
  const float keys =
      Clamp(axis.analogue + pad + push(axis.definition.positive) - push(axis.definition.negative), -1, 1);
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
    // An ended touch stays listed until the next frame, so it is passed over here: a finger that
    // lifts and lands again within one frame gets a second entry.
    if (touch.finger == finger && touch.phase != Touch::Phase::Ended) return &touch;
  }
  return nullptr;
}

void ApplyTouch(int finger, Vector2 position) {
  if (Touch* touch = FindLiveTouch(finger)) {
    touch->position = position;
    // A touch that lands and moves in the same frame stays `Began`, so the game does not miss its
    // start, and carries its latest position.
    if (touch->phase != Touch::Phase::Began) touch->phase = Touch::Phase::Moved;
  } else {
    state.touches.push_back({finger, position, Touch::Phase::Began});
    // The setting is read when the finger lands; switching it off later leaves this finger acting
    // as the mouse until it lifts.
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

const std::string& Input::inputString() {
  return state.typed;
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

bool Input::IsPadConnected(int pad) {
  const Pad* found = FindPad(pad);
  return found && found->connected;
}

std::vector<std::string> Input::GetJoystickNames() {
  std::vector<std::string> names;
  for (const Pad& pad : state.pads) names.push_back(pad.connected ? pad.name : "");
  return names;
}

void InputDevice::ConnectPad(int pad, std::string name) {
  CheckPad(pad, "ConnectPad");
  state.queuedChanges.push_back([pad, name = std::move(name)] {
    Pad& slot = *FindPad(pad);
    slot.connected = true;
    slot.name = name;
  });
}

void InputDevice::DisconnectPad(int pad) {
  CheckPad(pad, "DisconnectPad");
  state.queuedChanges.push_back([pad] {
    Pad& slot = *FindPad(pad);
    slot.connected = false;
    slot.axes = {};
    // Released one by one through `SetPadButton`, so that held buttons get their `up` edge and the
    // any-pad keys are worked out again from the other pads.
    for (int button = 0; button < kPadButtons; ++button) SetPadButton(pad, button, false);
  });
}

void InputDevice::SetPadAxis(int pad, int axis, float value) {
  CheckPad(pad, "SetPadAxis");
  if (axis < 0 || axis >= kPadAxes) throw std::invalid_argument(fmt::format("a pad has no axis {}", axis));
  state.queuedChanges.push_back([pad, axis, value = Clamp(value, -1, 1)] {
    Pad& slot = *FindPad(pad);
    // Asked when the change is applied, not when it is queued, so a `ConnectPad` queued just
    // before already counts.
    if (slot.connected) slot.axes[static_cast<std::size_t>(axis)] = value;
  });
}

void InputDevice::PressPadButton(int pad, int button) {
  CheckPad(pad, "PressPadButton");
  if (!PadButtonKey(pad, button)) throw std::invalid_argument(fmt::format("a pad has no button {}", button));
  state.queuedChanges.push_back([pad, button] {
    if (FindPad(pad)->connected) SetPadButton(pad, button, true);
  });
}

void InputDevice::ReleasePadButton(int pad, int button) {
  CheckPad(pad, "ReleasePadButton");
  if (!PadButtonKey(pad, button)) throw std::invalid_argument(fmt::format("a pad has no button {}", button));
  state.queuedChanges.push_back([pad, button] { SetPadButton(pad, button, false); });
}

void InputDevice::DefineAxis(InputAxis axis) {
  state.axes.push_back({std::move(axis)});
}

bool InputDevice::HasAxis(std::string_view name) {
  return FindAxis(name) != nullptr;
}

void InputDevice::Press(Key key) {
  // The key is looked up now, so one outside the table throws to the caller and not later in
  // `BeginFrame`.
  state.queuedChanges.push_back([&button = KeyState(key)] { button.Set(true); });
}

void InputDevice::Release(Key key) {
  state.queuedChanges.push_back([&button = KeyState(key)] { button.Set(false); });
}

void InputDevice::MoveMouse(Vector2 position) {
  state.queuedChanges.push_back([position] { state.mousePosition = position; });
}

void InputDevice::SetAxis(std::string_view name, float value) {
  // The name is looked up now, so that an undefined axis throws to the caller, and again when the
  // change is applied, since a `DefineAxis` in between can make the vector move its elements.
  state.queuedChanges.push_back(
      [defined = GetDefinedAxis(name).definition.name, value] { GetDefinedAxis(defined).analogue = value; });
}

void InputDevice::TouchAt(int finger, Vector2 position) {
  state.queuedChanges.push_back([finger, position] { ApplyTouch(finger, position); });
}

void InputDevice::Lift(int finger) {
  state.queuedChanges.push_back([finger] { ApplyLift(finger); });
}

void InputDevice::Type(std::string text) {
  state.queuedChanges.push_back([text = std::move(text)] { state.typed += text; });
}

void InputDevice::BeginFrame() {
  state.typed.clear();
  for (Button& key : state.keys) key.ClearEdges();
  for (Axis& axis : state.axes) axis.button.ClearEdges();
  // Ended touches have been readable for one frame and go now; this must come before the phases
  // are reset, or they would be kept as `Stationary`.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : state.touches) touch.phase = Touch::Phase::Stationary;

  const Vector2 mouseBefore = state.mousePosition;
  state.mouseMove = {};
  // The queue is swapped for an empty one first, so the loop walks a list that nothing else can
  // add to.
  for (const auto& change : std::exchange(state.queuedChanges, {})) {
    change();
    state.mouseMove = state.mousePosition - mouseBefore;
    // Refreshed after each change and not once at the end, so that an axis whose key is pressed
    // and released in one frame still gets both edges.
    for (Axis& axis : state.axes) axis.button.Set(Value(axis) != 0);
  }
}

}  // namespace engine
