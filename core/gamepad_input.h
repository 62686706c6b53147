#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/input/key.h"

/// What one pad held in one frame.
struct GamepadState {
  engine::Vector2 leftStick;
  engine::Vector2 rightStick;
  bool face1 = false;
  bool face2 = false;
  bool face4 = false;
  bool face3 = false;
  bool padDown = false;
  bool padRight = false;
  bool padUp = false;
  bool padLeft = false;
  bool button5 = false;
  bool trigger1 = false;
  bool button7 = false;
  bool button6 = false;
  bool trigger2 = false;
  bool button8 = false;
};

/// One pad's sticks, triggers and buttons, read through the engine's named axes and keys whose names
/// carry the pad's number (0 for any pad). A name that is neither an axis nor a key is reported once
/// and reads as 0.
class GamepadInput : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Builds the names from the joystick index; before the first poll.
  void Setup();
  /// Keeps this frame's state as the last one, then polls afresh.
  void Poll();
  void PollSticks();
  void PollFaceButtons();
  void PollPad();
  void PollTriggers();

  [[nodiscard]] engine::Vector2 LeftStick() const { return current.leftStick; }
  [[nodiscard]] engine::Vector2 RightStick() const { return current.rightStick; }
  // Held this frame and not the last.
  [[nodiscard]] bool Face1Pressed() const { return current.face1 && !previous.face1; }
  [[nodiscard]] bool Face2Pressed() const { return current.face2 && !previous.face2; }
  [[nodiscard]] bool Face3Pressed() const { return current.face3 && !previous.face3; }
  [[nodiscard]] bool Face4Pressed() const { return current.face4 && !previous.face4; }
  [[nodiscard]] bool PadDownPressed() const { return current.padDown && !previous.padDown; }
  [[nodiscard]] bool PadRightPressed() const { return current.padRight && !previous.padRight; }
  [[nodiscard]] bool PadUpPressed() const { return current.padUp && !previous.padUp; }
  [[nodiscard]] bool PadLeftPressed() const { return current.padLeft && !previous.padLeft; }
  [[nodiscard]] bool Button8Pressed() const { return current.button8 && !previous.button8; }
  /// A held flag, or a stick off rest.
  [[nodiscard]] bool AnyInput() const;
  void SetOptionFlag(bool value) { optionFlag = value; }
  [[nodiscard]] bool IsEnabled() const { return true; }

  static void SetGamepadEnabled(bool value);
  [[nodiscard]] static bool GamepadEnabled() { return enabled; }

  GamepadState previous;
  GamepadState current;
  std::int32_t joystickIndex = -1;

  // Working state, built by `Setup`.
  std::int32_t joystickNumber = 0;
  /// Nothing reads it.
  bool optionFlag = false;
  /// Nothing reads it.
  std::string startKey;
  std::string leftStickX, leftStickY;
  std::string rightStickX, rightStickY;
  std::string button5Key, button6Key;
  /// Built from the same texts, so both read one axis.
  std::string trigger1Axis, trigger2Axis;
  std::string button7Key, button8Key;
  std::array<std::string, 4> faceKeys;
  /// Right and left read the horizontal pad axis, up and down the vertical one.
  std::string padRightAxis, padLeftAxis, padUpAxis, padDownAxis;

  /// The pad the console's user slots compare their users' with; nothing here sets it.
  static inline engine::Ref<GamepadInput>& currentGamepad = engine::RunStatic<engine::Ref<GamepadInput>>();
  static inline bool& enabled = engine::RunStatic(true);
  /// Set to 1 whenever gamepad use is switched on; nothing reads it.
  static inline float& enabledLevel = engine::RunStatic(0.0f);

 private:
  void Start() override;
  void Update() override;
};
