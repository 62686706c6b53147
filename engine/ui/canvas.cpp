/*
 * Works out canvas nesting, scale, sort order and group effects by walking up the transform
 * hierarchy on every call; no result is kept, so a changed parent or field counts at the next
 * call. ParentCanvas is the single step that rootCanvas and EffectiveSortOrder repeat, and the
 * scale factor is taken from the root this leads to. CanvasGroup::On makes its own walk, which
 * starts at the object itself.
 */
#include "engine/ui/canvas.h"

#include "engine/data/type_registry.h"
#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/rendering/screen.h"

namespace engine::ui {
namespace {

const Register<Canvas> registerCanvas{
    "The root of a tree of interface elements, laid over the whole screen."};
const Register<CanvasGroup> registerCanvasGroup{"Fades and switches a subtree of elements."};
const Register<CanvasScaler> registerCanvasScaler{
    "On a root canvas, sizes its elements with the screen from a reference resolution."};

// Starts above the canvas's own object and passes over disabled canvases, so a canvas with only
// disabled ones above it counts as a root.
Ref<Canvas> ParentCanvas(const Canvas& canvas) {
  for (Ref<Transform> up = canvas.transform().parent(); up; up = up->parent()) {
    for (const Ref<Canvas>& found : up->gameObject().GetComponents<Canvas>()) {
      if (found->enabled()) return found;
    }
  }
  return {};
}

}  // namespace

void Canvas::Describe(TypeInfo& type) {
  type.Field("scaleFactor", &Canvas::scaleFactor);
  type.Field("sortOrder", &Canvas::sortOrder);
  type.Field("overrideSorting", &Canvas::overrideSorting);
}

Ref<Canvas> Canvas::rootCanvas() const {
  Ref<Canvas> root(const_cast<Canvas*>(this));
  while (const Ref<Canvas> parent = ParentCanvas(*root)) root = parent;
  return root;
}

float Canvas::EffectiveScaleFactor() const {
  const Ref<Canvas> root = rootCanvas();
  const Ref<CanvasScaler> scaler = root->GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->ScaleFactor() : root->scaleFactor;
}

std::int32_t Canvas::EffectiveSortOrder() const {
  // A nested canvas of order 7 under a root of order 2 yields 2, or 7 when it overrides.
  if (overrideSorting) return sortOrder;
  const Ref<Canvas> parent = ParentCanvas(*this);
  return parent ? parent->EffectiveSortOrder() : sortOrder;
}

void CanvasScaler::Describe(TypeInfo& type) {
  type.Field("referenceResolution", &CanvasScaler::referenceResolution);
  type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor() const {
  const Resolution screen = Screen::resolution();
  // Keeps zeros out of the divisions and logarithms below.
  if (screen.IsEmpty() || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float byWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
  const float byHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
  const float match = Clamp01(matchWidthOrHeight);
  // Blending logarithms lets opposite ratios cancel: a 400 x 1200 screen with an 800 x 600
  // reference gives -1 and 1, so match 0.5 yields 2^0 = 1, where averaging the ratios 0.5 and 2
  // would give 1.25.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void CanvasGroup::Describe(TypeInfo& type) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::On(const GameObject& object) {
  Effect effect;
  for (const Transform* at = &object.transform(); at; at = at->parent().Get()) {
    bool stop = false;
    for (const Ref<CanvasGroup>& group : at->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      effect.alpha *= group->alpha;
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      // Takes effect only after the object's remaining groups are counted; a disabled group does
      // not stop the walk.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return effect;
}

}  // namespace engine::ui
