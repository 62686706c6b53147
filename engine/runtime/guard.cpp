/*
 * Counts contained errors, which it also logs, and refused data; one mutex guards both counters,
 * since several threads may report.
 */
#include "engine/runtime/guard.h"

#include <mutex>

#include "engine/runtime/log.h"
#include "engine/runtime/run_static.h"

namespace engine {

namespace {

auto& faults = RunStatic<FaultCounts>();

/// Java proxies report from the Java side's thread.
std::mutex& FaultsLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

void ReportUnhandled(const Object* context, const std::exception& error) {
  {
    // Held for the count alone: Log::Error runs the log receivers, and one that called
    // CountedFaults would otherwise lock this mutex a second time.
    const std::scoped_lock hold(FaultsLock());
    ++faults.contained;
  }
  Log::Error("Unhandled error in {}: {}", context ? context->ToString() : "a callback", error.what());
}

void NoteRefusedData() {
  const std::scoped_lock hold(FaultsLock());
  ++faults.refused;
}

FaultCounts CountedFaults() {
  const std::scoped_lock hold(FaultsLock());
  return faults;
}

}  // namespace engine
