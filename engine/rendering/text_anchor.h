#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

/// Where text sits in its rectangle: interface texts and the immediate-mode GUI share it.
enum class TextAnchor : std::int32_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
constexpr std::array<std::string_view, 9> EnumNames(TextAnchor) {
  return {"UpperLeft",  "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
          "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

}  // namespace engine
