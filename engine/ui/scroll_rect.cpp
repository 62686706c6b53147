/*
 * Keeps a scroll position between 0 and 1. The field is registered as the bare member, without the
 * clamp, so `Awake` passes the stored value through the setter again.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/data/type_registry.h"
#include "engine/maths/maths.h"

namespace engine::ui {
namespace {
const Register<ScrollRect> registerScrollRect{
    "A view onto content taller than itself, which scrolls up and down."};
}

void ScrollRect::Describe(TypeInfo& type) {
  type.Field("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition_);
  type.Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  verticalNormalizedPosition_ = Clamp01(position);
}

}  // namespace engine::ui
