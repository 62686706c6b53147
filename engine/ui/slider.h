#pragma once

#include "engine/objects/behaviour.h"

namespace engine {
class TypeInfo;
}

namespace engine::ui {

/// A value between two bounds that the player drags, or the game sets. It never leaves its range.
class Slider : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  [[nodiscard]] float value() const { return value_; }
  /// Clamped to the range.
  void SetValue(float value);
  /// Each keeps the value within the new range.
  void SetMinValue(float value);
  void SetMaxValue(float value);

  float minValue = 0;
  float maxValue = 1;

 private:
  void Awake() override { SetValue(value_); }

  float value_ = 0;
};

}  // namespace engine::ui
