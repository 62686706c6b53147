/*
 * Both fades set the alpha directly when the duration is 0 or less. Otherwise they play a linear
 * tween tied to the target, whose getter and setter read and write its alpha live.
 */
#include "engine/ui/fades.h"

namespace engine::ui {

void FadeAlpha(Ref<CanvasGroup> group, float alpha, float duration) {
  if (duration <= 0) {
    group->alpha = alpha;
    return;
  }
  tween::Play(tween::To(
      group, [group] { return group->alpha; }, [group](float value) { group->alpha = value; }, alpha,
      duration, tween::Ease::Linear));
}

void FadeAlpha(Ref<Graphic> graphic, float alpha, float duration) {
  if (duration <= 0) {
    graphic->color.a = alpha;
    return;
  }
  tween::Play(tween::To(
      graphic, [graphic] { return graphic->color.a; }, [graphic](float value) { graphic->color.a = value; },
      alpha, duration, tween::Ease::Linear));
}

}  // namespace engine::ui
