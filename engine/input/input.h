#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/maths/maths.h"
#include "engine/runtime/run_static.h"

namespace engine {

/// A named input: an axis from -1 to 1, which is also a button that is held while it is not 0.
struct InputAxis {
  /// What moves an axis besides its keys.
  enum class Pointer { None, X, Y };

  std::string name;
  std::vector<Key> positive;
  std::vector<Key> negative;
  /// The pointer's move in the frame along this direction, in pixels times `sensitivity`; right and
  /// up are positive. Not clamped.
  Pointer pointer = Pointer::None;
  float sensitivity = 1;
  /// A pad's axis by number (0 to kPadAxes - 1) that moves this one, of pad `joystick` (1 to 8), or of
  /// any pad (0: the one pushed furthest, the lower number on a tie).
  std::optional<int> padAxis = std::nullopt;
  int joystick = 0;
  /// A pad axis inside it reads exactly 0; outside it reads as it stands.
  float deadZone = 0.19f;
};

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  int finger;
  Vector2 position;
  Phase phase;
};

/// What the game reads. Constant during a frame; "down" and "up" hold for the frame of the change.
class Input {
 public:
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKey();
  static bool anyKeyDown();

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// In pixels from the bottom left corner of the screen.
  static Vector2 mousePosition();
  static std::span<const Touch> touches();
  /// The characters typed in this frame, in UTF-8. Return, Backspace and the other keys that type no
  /// character are read as keys.
  static const std::string& inputString();

  // These throw for a name that is not defined.
  static float GetAxis(std::string_view name);
  /// Nothing is smoothed, so this is `GetAxis`.
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  /// Pads 1 to 8.
  static bool IsPadConnected(int pad);
  /// One name for each pad slot, empty for one that is not connected.
  static std::vector<std::string> GetJoystickNames();

  /// Whether the first finger down is also the mouse and its button 0.
  static inline bool& simulateMouseWithTouches = RunStatic(true);
};

/// What a test or the runner writes. Changes become current, in order, when the next frame begins.
class InputDevice {
 public:
  static void DefineAxis(InputAxis axis);
  [[nodiscard]] static bool HasAxis(std::string_view name);

  static void Press(Key key);
  static void Release(Key key);
  static void MoveMouse(Vector2 position);
  /// Holds a defined axis at a value, as a stick would; its keys add to that.
  static void SetAxis(std::string_view name, float value);

  /// Puts a finger down or moves it. The first finger down is also the mouse and its button 0, while
  /// `Input::simulateMouseWithTouches` is set.
  static void TouchAt(int finger, Vector2 position);
  static void Lift(int finger);
  /// Types the characters, as a keyboard does, in the frame they become current. Keys are pressed on
  /// their own.
  static void Type(std::string text);

  /// Pads 1 to 8. A pad that is not connected ignores what it is given; one that is disconnected reads at
  /// rest from the next frame on (its buttons come up then).
  static void ConnectPad(int pad, std::string name = "Gamepad");
  static void DisconnectPad(int pad);
  /// Holds a pad's axis (0 to kPadAxes - 1) at a value from -1 to 1.
  static void SetPadAxis(int pad, int axis, float value);
  static void PressPadButton(int pad, int button);
  static void ReleasePadButton(int pad, int button);

 private:
  friend class World;

  static void BeginFrame();
};

}  // namespace engine
