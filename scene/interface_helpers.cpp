/*
 * Independent helpers for screen elements: they tint an image, switch its pointer area, fade a
 * group or a graphic, and cycle a label. `UiHighlightHelper` acts only when one of its operations
 * is called; the others prepare in `Start` and do their work in `Update`. Several keep their
 * running state in registered fields, such as `StartDelay`, `FadeProgress` and `PhaseStart`, so
 * those values change during play.
 */
#include "scene/interface_helpers.h"

#include <algorithm>

#include "engine/ui/fades.h"
#include "scene/config.h"

namespace {

const engine::Register<ConditionalGraphicColor> registerConditionalGraphicColor{
    "Tints an image opaque white while it shows one sprite, and gives it back its own colour otherwise."};
const engine::Register<UiHighlightHelper> registerUiHighlightHelper{
    "Makes the image of its object take the pointer only on its visible pixels, or not at all."};
const engine::Register<TimedCanvasFade> registerTimedCanvasFade{
    "Shows a group, and after a delay blends its alpha down as `FadeProgress` runs down."};
const engine::Register<FadeOutAndDestroy> registerFadeOutAndDestroy{
    "Fades a graphic in at start; once asked, fades it out and destroys its own object."};
const engine::Register<TextPhaseCycler> registerTextPhaseCycler{
    "Cycles the text of its object through three phases on a 1.5 s rhythm of game time."};

}  // namespace

void ConditionalGraphicColor::Describe(engine::TypeInfo& type) {
  type.Field("ReferenceSprite", &ConditionalGraphicColor::ReferenceSprite);
  type.Field("StoredColour", &ConditionalGraphicColor::StoredColour);
  type.Field("TargetImage", &ConditionalGraphicColor::TargetImage);
}

void ConditionalGraphicColor::Start() {
  // Taken before the first `Update` can turn the image white. Any value the field held earlier is
  // overwritten.
  StoredColour = TargetImage->color;
}

void ConditionalGraphicColor::Update() {
  // Compared as objects, so that a destroyed sprite is the same as none.
  const bool showsReference = TargetImage->sprite.Get() == ReferenceSprite.Get();
  // Written every frame, so a colour set on the image from elsewhere lasts only until the next
  // update; change `StoredColour` instead. With no reference sprite set, an image without a sprite
  // counts as a match and turns white.
  TargetImage->color = showsReference ? engine::Color{1, 1, 1, 1} : StoredColour;
}

void UiHighlightHelper::Describe(engine::TypeInfo& type) {
  type.Operation("EnableHitArea", &UiHighlightHelper::EnableHitArea);
  type.Operation("DisableHitArea", &UiHighlightHelper::DisableHitArea);
}

void UiHighlightHelper::EnableHitArea() {
  const auto image = OwnImage();
  if (!image) return;
  image->alphaHitTestMinimumThreshold = config::kHitAreaAlphaThreshold;
  image->raycastTarget = true;
}

void UiHighlightHelper::DisableHitArea() {
  const auto image = OwnImage();
  if (!image) return;
  // The threshold goes back to 0 as well, so code that later sets only `raycastTarget` gets the
  // whole image and not just its visible pixels.
  image->alphaHitTestMinimumThreshold = 0;
  image->raycastTarget = false;
}

engine::Ref<engine::ui::Image> UiHighlightHelper::OwnImage() const {
  const auto image = GetComponent<engine::ui::Image>();
  if (!image) engine::Log::Error("{} leaves the hit area as it is: its object has no image", ToString());
  return image;
}

void TimedCanvasFade::Describe(engine::TypeInfo& type) {
  type.Field("StartDelay", &TimedCanvasFade::StartDelay);
  type.Field("FadeSpeed", &TimedCanvasFade::FadeSpeed);
  type.Field("FadeProgress", &TimedCanvasFade::FadeProgress);
  type.Field("AlphaAtZero", &TimedCanvasFade::AlphaAtZero);
  type.Field("AlphaAtOne", &TimedCanvasFade::AlphaAtOne);
  type.Field("Group", &TimedCanvasFade::Group);
}

void TimedCanvasFade::Start() {
  Group->alpha = AlphaAtOne;
}

void TimedCanvasFade::Update() {
  const float frameTime = engine::Time::deltaTime();
  // The clamp ends on exactly 0, which is what makes the comparison below reliable. It also cuts a
  // delay above `kLongestFadeDelay` down to that limit on the first frame.
  StartDelay = std::clamp(StartDelay - frameTime, 0.0f, config::kLongestFadeDelay);
  if (StartDelay != 0) return;
  // Progress falls from 1 to 0, so alpha moves from `AlphaAtOne` to `AlphaAtZero`. At a
  // `FadeSpeed` of 0.5, a frame of 0.1 s takes 1 down to 0.95, and the whole fade lasts 2 s.
  FadeProgress = std::clamp(FadeProgress - frameTime * FadeSpeed, 0.0f, 1.0f);
  Group->alpha = engine::Lerp(AlphaAtZero, AlphaAtOne, FadeProgress);
}

void FadeOutAndDestroy::Describe(engine::TypeInfo& type) {
  type.Field("FadeOutRequested", &FadeOutAndDestroy::FadeOutRequested);
  type.Field("Done", &FadeOutAndDestroy::Done);
  type.Field("FadeGraphic", &FadeOutAndDestroy::FadeGraphic);
  type.Field("FadeInDuration", &FadeOutAndDestroy::FadeInDuration);
  type.Field("FadeOutDuration", &FadeOutAndDestroy::FadeOutDuration);
  type.Operation("RequestFadeOut", &FadeOutAndDestroy::RequestFadeOut);
}

void FadeOutAndDestroy::Start() {
  // The fade in reads its start when its turn comes, after the first has cleared the graphic.
  engine::ui::FadeAlpha(FadeGraphic, 0, 0);
  engine::ui::FadeAlpha(FadeGraphic, 1, FadeInDuration);
}

void FadeOutAndDestroy::Update() {
  if (!FadeOutRequested || Done) return;
  // Set when the fade out begins, not when it ends. Without it, each further frame would start
  // another fade and ask for another destruction.
  Done = true;
  engine::ui::FadeAlpha(FadeGraphic, 0, FadeOutDuration);
  // The delay equals the fade's duration, so the object stays until the fade has had its time.
  engine::Destroy(&gameObject(), FadeOutDuration);
}

void TextPhaseCycler::Describe(engine::TypeInfo& type) {
  type.Field("PhaseStart", &TextPhaseCycler::PhaseStart);
}

void TextPhaseCycler::Start() {
  // Counting from now begins the label at its first phase and spares the loop in `Update` from
  // stepping through all the game time already passed.
  PhaseStart = engine::Time::time();
  Label = GetComponent<engine::ui::Text>();
}

void TextPhaseCycler::Update() {
  const float now = engine::Time::time();
  while (now - PhaseStart > config::kTextPhaseCycle) PhaseStart += config::kTextPhaseCycle;
  // The start advances by whole cycles instead of jumping to `now`, so late frames do not shift
  // the rhythm. With a cycle of 1.5, a frame 1.6 after the start leaves 0.1 here.
  const float intoCycle = now - PhaseStart;
  // Tested from the last phase back to the first, each match overriding the one before. This
  // relies on `kSecondTextPhaseAt` not exceeding `kThirdTextPhaseAt`.
  std::size_t phase = 2;
  if (intoCycle < config::kThirdTextPhaseAt) phase = 1;
  if (intoCycle < config::kSecondTextPhaseAt) phase = 0;
  Label->text = config::kTextPhases[phase];
}
