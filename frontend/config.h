#pragma once

#include <string_view>

namespace config {

inline constexpr std::string_view kLoadingIndicatorObjectName = "LoadingIndicator";

/// How long an event's object outlives the event, in seconds.
inline constexpr float kEventLifetimeMargin = 1.0f;

}  // namespace config
