#include "control/controls_overlay_manager.h"

#include "control/config.h"
#include "core/find_instance.h"
#include "interaction/event_button.h"
#include "interaction/hotspot.h"

namespace {

const engine::Register<ControlsOverlayManager> registerControlsOverlayManager;

}  // namespace

void ControlsOverlayManager::Describe(engine::TypeInfo& type) {
  type.Operation("SetControlsBlocked", &ControlsOverlayManager::SetControlsBlocked);
}

engine::Ref<ControlsOverlayManager> ControlsOverlayManager::Find() {
  const auto found = FindInstance(Instance, config::kControlsOverlayObjectName);
  if (!found) engine::Log::Error("There is no controls overlay");
  return found;
}

void ControlsOverlayManager::OpenInteractionMenu(engine::Ref<Hotspot> hotspot, engine::Vector3 /*point*/) {
  engine::Log::Info("No touch menu to open for {}", hotspot ? hotspot->name() : "nothing");
}

std::vector<engine::Ref<EventButton>> ControlsOverlayManager::GetButtonList() const {
  const engine::Ref<engine::Transform> container = GetButtonContainer();
  if (!container) return {};
  return container->gameObject().GetComponentsInChildren<EventButton>(engine::Inactive::Include);
}

void ControlsOverlayManager::EnableFirstButtons(std::int32_t count) {
  std::int32_t index = 0;
  for (const engine::Ref<EventButton>& button : GetButtonList()) {
    if (const auto image = button->GetComponent<engine::ui::Image>()) image->SetEnabled(index < count);
    ++index;
  }
}
