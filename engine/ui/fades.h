#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// Fades a group's alpha. A duration of 0 or less sets it at once, in the call.
void FadeAlpha(Ref<CanvasGroup> group, float alpha, float duration);
/// Fades the alpha of a graphic's colour, the same way.
void FadeAlpha(Ref<Graphic> graphic, float alpha, float duration);

}  // namespace engine::ui
