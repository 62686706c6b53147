#pragma once

#include <string_view>

namespace config {

inline constexpr std::string_view kLoadingIndicatorObjectName = "LoadingIndicator";

}  // namespace config
