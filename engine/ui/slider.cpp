/*
 * Keeps a value between two bounds, with `SetValue` as the one place that clamps. Both bound
 * setters and `Awake` send the stored value back through it.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/type_registry.h"

namespace engine::ui {
namespace {
const Register<Slider> registerSlider{"A value between two bounds that the player drags, or the game sets."};
}

void Slider::Describe(TypeInfo& type) {
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("value", &Slider::value_);
  type.Operation("SetValue", &Slider::SetValue);
  type.Operation("SetMinValue", &Slider::SetMinValue);
  type.Operation("SetMaxValue", &Slider::SetMaxValue);
}

void Slider::SetMinValue(float value) {
  minValue = value;
  SetValue(value_);
}

void Slider::SetMaxValue(float value) {
  maxValue = value;
  // Narrowing loses the old value: 8 cut to 5 stays 5 when the bound rises again.
  SetValue(value_);
}

void Slider::SetValue(float value) {
  if (std::isnan(value)) value = minValue;
  // `std::clamp` needs its bounds in order, so reversed ones are sorted first.
  value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

}  // namespace engine::ui
