#pragma once

#include <exception>
#include <string_view>

#include "core/config.h"

/// When to try again a write of the player's data that failed: after `config::kFirstWriteRetryDelay` of
/// scaled time, and twice as long after each further failure, up to `config::kLongestWriteRetryDelay`.
/// Each failure is logged; the first of a run, of whichever file, as an error that tells the player the
/// game goes on, the others as warnings.
class WriteRetry {
 public:
  [[nodiscard]] bool IsDue() const;
  /// `what` names the file, as in "the save file".
  void Failed(std::string_view what, const std::exception& error);
  void Succeeded();

 private:
  /// Scaled time before which the write is not tried again.
  float nextTry_ = 0;
  float delay_ = config::kFirstWriteRetryDelay;
  int failures_ = 0;
};
