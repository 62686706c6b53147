#pragma once

#include <cstdint>

#include "engine/runtime/run_static.h"

namespace engine {

enum class ShadowQuality : std::int32_t { Off, HardOnly, All };

class QualitySettings {
 public:
  static inline ShadowQuality& shadows = RunStatic(ShadowQuality::All);
  /// How many lights may shine on an object pixel by pixel.
  static inline std::int32_t& pixelLightCount = RunStatic<std::int32_t>(2);
};

}  // namespace engine
