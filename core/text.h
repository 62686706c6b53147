#pragma once

#include <string>
#include <string_view>

/// Ordinal and case-sensitive.
[[nodiscard]] constexpr bool ContainsText(std::string_view text, std::string_view fragment) {
  return text.find(fragment) != std::string_view::npos;
}

/// Every occurrence of `from`, left to right, without rescanning what was put in. An empty `from` changes
/// nothing.
[[nodiscard]] inline std::string ReplaceAll(const std::string& text, std::string_view from,
                                            std::string_view to) {
  if (from.empty()) return text;
  // Built piece by piece: GCC 12 at -O3 warns falsely (-Wstringop-overflow) about `std::string::replace`
  // here.
  std::string result;
  std::size_t done = 0;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
    result.append(text, done, at - done);
    result.append(to);
    done = at + from.size();
  }
  result.append(text, done);
  return result;
}
