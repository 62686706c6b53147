#include "engine/ui/scroll_rect.h"

#include "engine/data/type_registry.h"
#include "engine/maths/maths.h"

namespace engine::ui {
namespace {
const Register<ScrollRect> registerScrollRect;
}

void ScrollRect::Describe(TypeInfo& type) {
  type.Field("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition_);
  type.Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  verticalNormalizedPosition_ = Clamp01(position);
}

}  // namespace engine::ui
