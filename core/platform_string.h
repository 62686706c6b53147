#pragma once

#include <cstdint>
#include <string>

/// The platform's text of a type: its prefix, the shared middle text and its suffix.
[[nodiscard]] std::string GetPlatformString(std::int32_t type);
