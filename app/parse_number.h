#pragma once

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "engine/data/data_value.h"

/// Reads the whole text as a number from `min` to `max`; throws `std::invalid_argument` otherwise.
template <class Number>
[[nodiscard]] Number ParseNumber(std::string_view text, Number min, Number max) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !(number >= min && number <= max)) {
    throw std::invalid_argument(
        fmt::format("expected a number from {} to {}, found {}", min, max, engine::Quoted(text)));
  }
  return number;
}
