/*
 * Finds the touch interface's manager and reaches the choice buttons through the container that
 * the derived class supplies.
 */
#include "interaction/controls_overlay.h"

#include "core/find_instance.h"
#include "engine/ui/graphic.h"
#include "interaction/config.h"
#include "interaction/event_button.h"

engine::Ref<ControlsOverlay> ControlsOverlay::Find() {
  return FindInstanceOrReport(Instance, config::kControlsOverlayObjectName, "There is no controls overlay");
}

std::vector<engine::Ref<EventButton>> ControlsOverlay::GetButtonList() const {
  const engine::Ref<engine::Transform> container = GetButtonContainer();
  if (!container) return {};
  // Inactive buttons are listed too, so a button's index does not depend on which ones are
  // showing.
  return container->gameObject().GetComponentsInChildren<EventButton>(engine::Inactive::Include);
}

void ControlsOverlay::EnableFirstButtons(std::int32_t count) {
  std::int32_t index = 0;
  for (const engine::Ref<EventButton>& button : GetButtonList()) {
    if (const auto image = button->GetComponent<engine::ui::Image>()) image->SetEnabled(index < count);
    // Buttons without an image still use up a place in the count.
    ++index;
  }
}
