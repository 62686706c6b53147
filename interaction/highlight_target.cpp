/*
 * Implements menu items, with one concrete kind that shows its state through a material and
 * colours. Start looks up the renderer and graphics under the object and remembers the renderer's
 * first material. Highlight and Unhighlight then both go through Paint, each with its own material
 * and colour, while Submit runs the bound calls and paints nothing.
 */
#include "interaction/highlight_target.h"

namespace {

const engine::Register<HoverHighlight> registerHoverHighlight{
    "Swaps its renderer's material and recolours its graphics while highlighted."};

}  // namespace

void HighlightTargetBase::Describe(engine::TypeInfo& type) {
  type.Field("links", &HighlightTargetBase::links);
  type.Field("fallbackLinks", &HighlightTargetBase::fallbackLinks);
  type.Field("submitEvent", &HighlightTargetBase::submitEvent);
  type.Operation("Highlight", &HighlightTargetBase::Highlight);
  type.Operation("Unhighlight", &HighlightTargetBase::Unhighlight);
  type.Operation("Submit", &HighlightTargetBase::Submit);
}

void HighlightTargetBase::Submit() {
  for (const engine::OperationCall& call : submitEvent) engine::Guard(this, call);
}

void HoverHighlight::Describe(engine::TypeInfo& type) {
  // Describe is static, so the base's fields and operations are added only through this call.
  HighlightTargetBase::Describe(type);
  type.Field("HighlightMaterial", &HoverHighlight::HighlightMaterial);
  type.Field("NormalColour", &HoverHighlight::NormalColour);
  type.Field("HighlightColour", &HoverHighlight::HighlightColour);
}

void HoverHighlight::Start() {
  LookUp();
}

void HoverHighlight::LookUp() {
  TargetRenderer = gameObject().GetComponentInChildren<engine::Renderer>(engine::Inactive::Include);
  OwnGraphic = gameObject().GetComponentInChildren<engine::ui::Graphic>();
  ChildParts = gameObject().GetComponentsInChildren<engine::ui::Graphic>();
  if (TargetRenderer) {
    // What fills the first slot now is what Unhighlight later puts back; a renderer without
    // materials gives null.
    const auto own = TargetRenderer->materials();
    InitialMaterial = own.empty() ? nullptr : own.front();
  }
}

void HoverHighlight::Paint(bool highlight, engine::Ref<engine::Material> material, engine::Color colour) {
  highlighted = highlight;
  HoverFlag = false;
  // Only the first slot is swapped, further materials stay. Calling front() on an empty list would
  // be undefined.
  if (TargetRenderer && !TargetRenderer->sharedMaterials.empty())
    TargetRenderer->sharedMaterials.front() = material;
  if (OwnGraphic) OwnGraphic->color = colour;
  for (const auto& part : ChildParts) {
    if (part) part->color = colour;
  }
}

void HoverHighlight::Highlight() {
  // Covers a call that comes before Start has looked anything up.
  if (!TargetRenderer || !OwnGraphic) LookUp();
  Paint(true, HighlightMaterial, HighlightColour);
}

void HoverHighlight::Unhighlight() {
  if (!TargetRenderer) LookUp();
  Paint(false, InitialMaterial, NormalColour);
}

void HoverHighlight::Submit() {
  engine::Log::Info("Clicked {}", gameObject().name());
  HighlightTargetBase::Submit();
}
