#pragma once

// Keeps the story's names in a save state from being read at a glance. Text that either function cannot
// make sense of, which only a damaged save holds, is returned as it is.

#include <string>
#include <string_view>

/// The marker, then the name with each of its UTF-16 code units shifted.
[[nodiscard]] std::string EncodeSaveText(std::string_view name);
/// Drops the leading marker, if there is one, and shifts the rest back.
[[nodiscard]] std::string DecodeSaveText(std::string_view text);

[[nodiscard]] bool HasSaveTextMarker(std::string_view text);
