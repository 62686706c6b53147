#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
#define ENGINE_KEYS(KEY) \
  KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) \
  KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) \
  KEY(Digit0) KEY(Digit1) KEY(Digit2) KEY(Digit3) KEY(Digit4) \
  KEY(Digit5) KEY(Digit6) KEY(Digit7) KEY(Digit8) KEY(Digit9) \
  KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4) \
  KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9) \
  KEY(KeypadPlus) KEY(KeypadMinus) KEY(KeypadEnter) \
  KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12) \
  KEY(Space) KEY(Return) KEY(Escape) KEY(Tab) KEY(Backspace) KEY(Up) KEY(Down) KEY(Left) KEY(Right) \
  KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt) \
  KEY(Mouse0) KEY(Mouse1) KEY(Mouse2) \
  ENGINE_PAD_BUTTONS(KEY, Joystick0) ENGINE_PAD_BUTTONS(KEY, Joystick1) ENGINE_PAD_BUTTONS(KEY, Joystick2) \
  ENGINE_PAD_BUTTONS(KEY, Joystick3) ENGINE_PAD_BUTTONS(KEY, Joystick4) ENGINE_PAD_BUTTONS(KEY, Joystick5) \
  ENGINE_PAD_BUTTONS(KEY, Joystick6) ENGINE_PAD_BUTTONS(KEY, Joystick7) ENGINE_PAD_BUTTONS(KEY, Joystick8)
// Joystick0 stands for any pad, Joystick1 to Joystick8 for one.
#define ENGINE_PAD_BUTTONS(KEY, pad) \
  KEY(pad##Button0) KEY(pad##Button1) KEY(pad##Button2) KEY(pad##Button3) KEY(pad##Button4) \
  KEY(pad##Button5) KEY(pad##Button6) KEY(pad##Button7) KEY(pad##Button8) KEY(pad##Button9) \
  KEY(pad##Button10) KEY(pad##Button11) KEY(pad##Button12) KEY(pad##Button13) KEY(pad##Button14) \
  KEY(pad##Button15) KEY(pad##Button16) KEY(pad##Button17) KEY(pad##Button18) KEY(pad##Button19)
// clang-format on

/// The keys, and the mouse buttons, which count as keys.
enum class Key {
#define ENGINE_KEY_ENUMERATOR(name) name,
  ENGINE_KEYS(ENGINE_KEY_ENUMERATOR)
#undef ENGINE_KEY_ENUMERATOR
};

/// As game data and input scripts spell them, in the order of `Key`.
inline constexpr std::string_view kKeyNames[] = {
#define ENGINE_KEY_NAME(name) #name,
    ENGINE_KEYS(ENGINE_KEY_NAME)
#undef ENGINE_KEY_NAME
};

#undef ENGINE_KEYS
#undef ENGINE_PAD_BUTTONS

/// Pads 1 to 8; pad 0 in a key or an axis stands for any of them.
inline constexpr int kPads = 8;
inline constexpr int kPadButtons = 20;
/// Sticks, triggers and the directional pad, by number.
inline constexpr int kPadAxes = 10;

/// Case is ignored.
[[nodiscard]] std::optional<Key> FindKey(std::string_view name);
/// Button 0 to 19 of pad 1 to 8, or of any pad (0).
[[nodiscard]] std::optional<Key> PadButtonKey(int pad, int button);
[[nodiscard]] std::optional<Key> MouseButtonKey(int button);

}  // namespace engine
