#pragma once

#include "engine/rendering/assets.h"
#include "engine/runtime/run_static.h"

namespace engine {

/// The hardware cursor.
class Cursor {
 public:
  static inline bool& visible = RunStatic(true);
  /// None is the system's own cursor. The corner (0, 0) of the picture is the point that clicks.
  static inline Ref<Texture>& texture = RunStatic<Ref<Texture>>();
};

}  // namespace engine
