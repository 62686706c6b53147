#include "engine/maths/random.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/runtime/run_static.h"

namespace engine {
namespace {

// The standard fixes the generator's output but not that of its distributions, so none is used.
auto& generator = RunStatic<std::mt19937_64>();

}  // namespace

void Random::Seed(std::uint64_t seed) {
  generator.seed(seed);
}

std::int64_t Random::RangeInt(std::int64_t min, std::int64_t maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto first = static_cast<std::uint64_t>(min);
  const std::uint64_t count = static_cast<std::uint64_t>(maxExclusive) - first;
  return static_cast<std::int64_t>(first + generator() % count);
}

float Random::Range(float min, float max) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return std::lerp(min, max, static_cast<float>(generator() & kSteps) / kSteps);
}

Quaternion Random::Rotation() {
  // Shoemake's method: evenly spread points on the unit sphere of four dimensions.
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const float u1 = Range(0, 1);
  const float u2 = Range(0, 1);
  const float u3 = Range(0, 1);
  const float a = std::sqrt(1 - u1);
  const float b = std::sqrt(u1);
  return glm::normalize(Quaternion(b * std::cos(kTurn * u3), a * std::sin(kTurn * u2),
                                   a * std::cos(kTurn * u2), b * std::sin(kTurn * u3)));
}

}  // namespace engine
