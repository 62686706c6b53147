/*
 * Joins three pieces of configured text, choosing the outer two by type.
 */
#include "core/platform_string.h"

#include <iterator>

#include "core/config.h"

std::string GetPlatformString(std::int32_t type) {
  // A negative type or one past the table's end takes the common parts.
  const config::PlatformStringParts parts =
      type >= 0 && type < static_cast<std::int32_t>(std::size(config::kPlatformStringParts))
          ? config::kPlatformStringParts[type]
          : config::kPlatformStringCommon;
  std::string text(parts.prefix);
  text += config::kPlatformStringMiddle;
  text += parts.suffix;
  return text;
}
