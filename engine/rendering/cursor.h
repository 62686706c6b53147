#pragma once

#include "engine/maths/maths.h"
#include "engine/rendering/assets.h"
#include "engine/runtime/run_static.h"

namespace engine {

/// The hardware cursor.
class Cursor {
 public:
  static inline bool& visible = RunStatic(true);
  /// None is the system's own cursor.
  static inline Ref<Texture>& texture = RunStatic<Ref<Texture>>();
  /// The point of the picture that clicks, in its pixels.
  static inline Vector2& hotSpot = RunStatic<Vector2>();

  /// The system's own cursor again: no picture, hot spot (0, 0).
  static void ResetToSystem() {
    texture = nullptr;
    hotSpot = {};
  }
};

}  // namespace engine
