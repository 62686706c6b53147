#pragma once

#include "engine/objects/behaviour.h"

namespace engine {
class TypeInfo;
}

namespace engine::ui {

/// A view onto content taller than itself, which scrolls up and down.
class ScrollRect : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// 0 shows the bottom of the content, 1 its top.
  [[nodiscard]] float verticalNormalizedPosition() const { return verticalNormalizedPosition_; }
  /// Kept within 0 to 1.
  void SetVerticalNormalizedPosition(float position);

 private:
  void Awake() override { SetVerticalNormalizedPosition(verticalNormalizedPosition_); }

  float verticalNormalizedPosition_ = 1;
};

}  // namespace engine::ui
