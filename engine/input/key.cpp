/*
 * Finds the `Key` for a name, a mouse button or a pad's button, and gives an empty result where
 * there is none. It relies on order: the names and the enumerators come from one list, so a
 * position among the names is the value of the key.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<Key> FindKey(std::string_view name) {
  const auto sameLetters = [name](std::string_view candidate) {
    return std::ranges::equal(name, candidate, [](char a, char b) {
      // `std::tolower` is undefined for negative values other than EOF, which a plain `char` can
      // hold, hence the casts.
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  const auto* found = std::ranges::find_if(kKeyNames, sameLetters);
  if (found == std::end(kKeyNames)) return std::nullopt;
  return static_cast<Key>(found - kKeyNames);
}

std::optional<Key> MouseButtonKey(int button) {
  constexpr Key kButtons[] = {Key::Mouse0, Key::Mouse1, Key::Mouse2};
  if (button < 0 || button >= std::ssize(kButtons)) return std::nullopt;
  return kButtons[button];
}

std::optional<Key> PadButtonKey(int pad, int button) {
  if (pad < 0 || pad > kPads || button < 0 || button >= kPadButtons) return std::nullopt;
  // The pads' buttons follow one another, 20 to a pad: button 3 of pad 2 lies 2 * 20 + 3 = 43 past
  // `Joystick0Button0`.
  return static_cast<Key>(static_cast<int>(Key::Joystick0Button0) + pad * kPadButtons + button);
}

}  // namespace engine
