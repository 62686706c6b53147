/*
 * Reads the system's clocks and the allocator's counters, which values and switches held for the
 * run can replace or shift.
 */
#include "engine/runtime/clocks.h"

#include <malloc.h>

#include <chrono>
#include <ctime>

#include "engine/runtime/time.h"

namespace engine {

LocalTime Clocks::LocalNow() {
  if (localTime) return *localTime;
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

double Clocks::UtcNow() {
  if (utcTime) return *utcTime;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

double Clocks::SteadySeconds() {
  if (steadyFollowsFrames) return detail::clock.unscaled + steadyOffset;
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count() + steadyOffset;
}

MemoryCounters Profiler::memory() {
  if (memoryOverride) return *memoryOverride;
  const struct mallinfo2 info = mallinfo2();
  const auto reserved = static_cast<std::int64_t>(info.arena + info.hblkhd);
  const auto allocated = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
  // Mapped blocks (hblkhd) count on both sides and cancel out here: arena 10, uordblks 7 and
  // hblkhd 4 give 11 allocated, 14 reserved and 3 unused.
  return {allocated, reserved, reserved - allocated};
}

}  // namespace engine
