#include "engine/runtime/guard.h"

#include "engine/runtime/log.h"
#include "engine/runtime/run_static.h"

namespace engine {

namespace {

auto& faults = RunStatic<FaultCounts>();

}  // namespace

void ReportUnhandled(const Object* context, const std::exception& error) {
  ++faults.contained;
  Log::Error("Unhandled error in {}: {}", context ? context->ToString() : "a callback", error.what());
}

void NoteRefusedData() {
  ++faults.refused;
}

FaultCounts CountedFaults() {
  return faults;
}

}  // namespace engine
