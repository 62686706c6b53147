#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/data/type_registry.h"

namespace engine::ui {
namespace {
const Register<ScrollRect> registerScrollRect;
}

void ScrollRect::Describe(TypeInfo& type) {
  type.Field("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition_);
  type.Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  verticalNormalizedPosition_ = std::isnan(position) ? 0 : std::clamp(position, 0.0f, 1.0f);
}

}  // namespace engine::ui
