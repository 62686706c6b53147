#include "engine/ui/canvas.h"

#include "engine/data/type_registry.h"
#include "engine/objects/game_object.h"

namespace engine::ui {
namespace {

const Register<Canvas> registerCanvas;
const Register<CanvasGroup> registerCanvasGroup;

}  // namespace

void Canvas::Describe(TypeInfo& type) {
  type.Field("scaleFactor", &Canvas::scaleFactor);
  type.Field("sortOrder", &Canvas::sortOrder);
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
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return effect;
}

}  // namespace engine::ui
