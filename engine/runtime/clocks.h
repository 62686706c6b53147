#pragma once

#include <cstdint>
#include <optional>

#include "engine/runtime/run_static.h"

namespace engine {

/// A date and time of day on the device's local clock.
struct LocalTime {
  std::int32_t year = 2000;
  std::int32_t month = 1;
  std::int32_t day = 1;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;

  auto operator<=>(const LocalTime&) const = default;
};

/// The device's clocks, which tests may set.
class Clocks {
 public:
  /// The local wall-clock time: the set one, else the system's.
  [[nodiscard]] static LocalTime LocalNow();
  /// Seconds since 1970-01-01 00:00:00 UTC, with their fraction: the set time, else the system's.
  [[nodiscard]] static double UtcNow();
  /// Seconds on a clock that never goes back, whatever is done to the wall clock: the system's
  /// monotonic clock, or the unscaled time of the frames while `steadyFollowsFrames` is set, plus
  /// the offset.
  [[nodiscard]] static double SteadySeconds();

  static inline std::optional<LocalTime>& localTime = RunStatic<std::optional<LocalTime>>();
  static inline std::optional<double>& utcTime = RunStatic<std::optional<double>>();
  /// Added to the steady clock, so that a test can let seconds pass.
  static inline double& steadyOffset = RunStatic(0.0);
  /// Makes the steady clock advance with the frames, so that two runs of one script measure the
  /// same durations.
  static inline bool& steadyFollowsFrames = RunStatic(false);
};

/// What the memory allocator holds, in bytes.
struct MemoryCounters {
  std::int64_t totalAllocated = 0;
  std::int64_t totalReserved = 0;
  std::int64_t unusedReserved = 0;
};

/// The profiler's memory counters.
class Profiler {
 public:
  /// The set counters, else the allocator's own.
  [[nodiscard]] static MemoryCounters memory();

  static inline std::optional<MemoryCounters>& memoryOverride = RunStatic<std::optional<MemoryCounters>>();
};

}  // namespace engine
