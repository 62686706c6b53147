#pragma once

#include <string_view>

/// Ordinal and case-sensitive.
[[nodiscard]] constexpr bool ContainsText(std::string_view text, std::string_view fragment) {
  return text.find(fragment) != std::string_view::npos;
}
