/*
 * Spaces out attempts at a failing write: each failure sets the earliest next try and doubles the
 * following wait up to a limit, and a success resets both.
 */
#include "core/persistence/write_retry.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace {

auto& toldOfFailingDisk = engine::RunStatic(false);

}  // namespace

bool WriteRetry::IsDue() const {
  return engine::Time::time() >= nextTry_;
}

void WriteRetry::Failed(std::string_view what, const std::exception& error) {
  ++failures_;
  nextTry_ = engine::Time::time() + delay_;
  // The flag is shared by all writers and outlasts a success, so one failure is logged as an error
  // and later ones as warnings.
  if (!std::exchange(toldOfFailingDisk, true)) {
    engine::Log::Error(
        "Writing {} failed (attempt {}), trying again in {} s: {}. The game goes on, and what it could not "
        "write is kept until it can",
        what, failures_, delay_, error.what());
  } else {
    engine::Log::Warning("Writing {} failed (attempt {}), trying again in {} s: {}", what, failures_, delay_,
                         error.what());
  }
  delay_ = std::min(delay_ * 2, config::kLongestWriteRetryDelay);
}

void WriteRetry::Succeeded() {
  nextTry_ = 0;
  delay_ = config::kFirstWriteRetryDelay;
  failures_ = 0;
}
