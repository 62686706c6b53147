#pragma once

#include <cstdint>

#include "engine/maths/maths.h"

namespace engine {

/// The run's random numbers. A seed gives the same sequence with every compiler and library.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// An integer from `min` up to, but not including, `maxExclusive`; `min` when that range is empty.
  [[nodiscard]] static std::int64_t RangeInt(std::int64_t min, std::int64_t maxExclusive);

  /// A float from `min` to `max`, both included.
  [[nodiscard]] static float Range(float min, float max);

  /// A rotation drawn evenly from all rotations, from three draws of `Range(0, 1)`.
  [[nodiscard]] static Quaternion Rotation();
};

}  // namespace engine
