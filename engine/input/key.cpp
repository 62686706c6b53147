#include "engine/input/key.h"

#include <algorithm>

namespace engine {

std::optional<Key> FindKey(std::string_view name) {
  const auto* found = std::ranges::find(kKeyNames, name);
  if (found == std::end(kKeyNames)) return std::nullopt;
  return static_cast<Key>(found - kKeyNames);
}

std::optional<Key> MouseButtonKey(int button) {
  constexpr Key kButtons[] = {Key::Mouse0, Key::Mouse1, Key::Mouse2};
  if (button < 0 || button >= std::ssize(kButtons)) return std::nullopt;
  return kButtons[button];
}

}  // namespace engine
