#pragma once

#include <string>
#include <string_view>

/// Ordinal and case-sensitive.
[[nodiscard]] constexpr bool ContainsText(std::string_view text, std::string_view fragment) {
  return text.find(fragment) != std::string_view::npos;
}

/// Every occurrence of `from`, left to right, without rescanning what was put in. An empty `from` changes nothing.
[[nodiscard]] inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}
