/*
 * Moves the alpha of four graphics and a canvas group by one step per frame towards the end that
 * each one's state names. The operations for single parts and for the group only set a state, and
 * the next Update does the moving, while the panel and the extras are switched at once. Start
 * resets every state to hidden, so a show requested before it is lost. It also fixes the rate, so
 * changing fadeTime alone afterwards has no effect.
 */
#include "interaction/canvas_group_fader.h"

#include <algorithm>
#include <optional>

namespace {

const engine::Register<CanvasGroupFader> registerCanvasGroupFader{
    "A panel of four parts and a canvas group, each fading towards shown or hidden."};

/// The alpha one frame on, or none for a state that holds it.
std::optional<float> Faded(float alpha, std::int32_t state, float step) {
  // The clamp makes the fade end exactly at the limit: alpha 0.9 with a step of 0.2 gives 1.0, not
  // 1.1.
  if (state == CanvasGroupFader::kShow) return std::min(alpha + step, 1.0f);
  if (state == CanvasGroupFader::kHide) return std::max(alpha - step, 0.0f);
  return std::nullopt;
}

void FadeGraphic(const engine::Ref<engine::ui::Graphic>& graphic, std::int32_t state, float step) {
  // Only the alpha is written, so a colour given to the graphic later keeps its red, green and
  // blue.
  if (!graphic) return;
  if (const auto alpha = Faded(graphic->color.a, state, step)) graphic->color.a = *alpha;
}

void Deactivate(const engine::Ref<engine::Component>& component) {
  if (component) component->gameObject().SetActive(false);
}

}  // namespace

void CanvasGroupFader::Describe(engine::TypeInfo& type) {
  type.Field("colourSource", &CanvasGroupFader::colourSource);
  type.Field("part1", &CanvasGroupFader::part1);
  type.Field("extra1", &CanvasGroupFader::extra1);
  type.Field("part2", &CanvasGroupFader::part2);
  type.Field("extra2", &CanvasGroupFader::extra2);
  type.Field("part3", &CanvasGroupFader::part3);
  type.Field("part4", &CanvasGroupFader::part4);
  type.Field("extra3", &CanvasGroupFader::extra3);
  type.Field("canvasGroup", &CanvasGroupFader::canvasGroup);
  type.Field("panel", &CanvasGroupFader::panel);
  type.Field("fadeTime", &CanvasGroupFader::fadeTime);
  type.Operation("ShowPart1", &CanvasGroupFader::ShowPart1);
  type.Operation("ShowPart2", &CanvasGroupFader::ShowPart2);
  type.Operation("ShowPart3", &CanvasGroupFader::ShowPart3);
  type.Operation("ShowPart4", &CanvasGroupFader::ShowPart4);
  type.Operation("HidePart1", &CanvasGroupFader::HidePart1);
  type.Operation("HidePart2", &CanvasGroupFader::HidePart2);
  type.Operation("HidePart3", &CanvasGroupFader::HidePart3);
  type.Operation("HidePart4", &CanvasGroupFader::HidePart4);
  type.Operation("ShowGroup", &CanvasGroupFader::ShowGroup);
  type.Operation("HideGroup", &CanvasGroupFader::HideGroup);
  type.Operation("ShowPanel", &CanvasGroupFader::ShowPanel);
  type.Operation("HidePanel", &CanvasGroupFader::HidePanel);
  type.Operation("HideAllParts", &CanvasGroupFader::HideAllParts);
}

void CanvasGroupFader::Start() {
  if (canvasGroup) canvasGroup->alpha = 0;
  // A fadeTime of 0.5 gives 2 alpha per second, so a frame of 0.1 seconds moves alpha by 0.2.
  fadeRate = 1 / fadeTime;
  const engine::Color colour = colourSource ? colourSource->color : engine::Color{};
  for (const auto& part : {part1, part2, part3, part4}) {
    if (part) part->color = {colour.r, colour.g, colour.b, 0};
  }
  if (panel) panel->SetActive(false);
  // Agrees with the zero alphas set above, so nothing is left to fade until something is shown.
  part1State = part2State = part3State = part4State = groupState = kHide;
}

void CanvasGroupFader::Update() {
  const float step = engine::Time::deltaTime() * fadeRate;
  FadeGraphic(part1, part1State, step);
  FadeGraphic(part2, part2State, step);
  FadeGraphic(part3, part3State, step);
  FadeGraphic(part4, part4State, step);
  // Has to follow the parts, which fade even without a canvas group.
  if (!canvasGroup) return;
  if (const auto alpha = Faded(canvasGroup->alpha, groupState, step)) canvasGroup->alpha = *alpha;
}

void CanvasGroupFader::ShowPanel() {
  if (panel) panel->SetActive(true);
  part4State = kShow;
}

void CanvasGroupFader::HidePanel() {
  if (panel) panel->SetActive(false);
  part4State = kHide;
}

// Leaves groupState alone, so the canvas group goes on as before. ShowPanel afterwards brings back
// only the panel and the fourth part, not the colour source or the extras.
void CanvasGroupFader::HideAllParts() {
  if (colourSource) colourSource->gameObject().SetActive(false);
  Deactivate(extra1);
  Deactivate(extra2);
  Deactivate(extra3);
  if (panel) panel->SetActive(false);
  part1State = part2State = part3State = part4State = kHide;
}
