#include "engine/runtime/guard.h"

#include "engine/runtime/log.h"

namespace engine {

void ReportUnhandled(const Object* context, const std::exception& error) {
  Log::Error("Unhandled error in {}: {}", context ? context->ToString() : "a callback", error.what());
}

}  // namespace engine
