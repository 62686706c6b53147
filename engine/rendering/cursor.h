#pragma once

#include "engine/runtime/run_static.h"

namespace engine {

/// The hardware cursor.
class Cursor {
 public:
  static inline bool& visible = RunStatic(true);
};

}  // namespace engine
