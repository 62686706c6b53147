/*
 * Reads buttons and axes each frame and applies them to the widgets of an open options panel.
 * ToggleByButton only flips a toggle; OptionWidgetNavigator also steps a slider or a drop-down
 * list, with one repeat timer shared by both, and copies values into ControlsOptionsSettings.
 * Which object owns the open list is kept in OpenDropdownOwner, so a navigator moves through a
 * list only while its own object owns it.
 */
#include "control/option_widget_navigator.h"

#include <algorithm>

#include "control/config.h"
#include "core/config.h"
#include "core/events.h"
#include "core/options_panel.h"
#include "core/persistence/controls_options_settings.h"
#include "core/platform_input.h"

namespace {

const engine::Register<ToggleByButton> registerToggleByButton{
    "Flips one toggle when its button goes down, while its options panel is open."};
const engine::Register<OptionWidgetNavigator> registerOptionWidgetNavigator{
    "Lets a pad or keys work one slider, toggle or drop-down of an options panel, also while paused."};

// A missing panel counts as closed, so a widget with no panel set or found takes no input.
bool IsOpen(const engine::Ref<OptionsPanel>& panel) {
  return panel && panel->open;
}

}  // namespace

void ToggleByButton::Describe(engine::TypeInfo& type) {
  type.Field("toggle", &ToggleByButton::toggle);
  type.Field("panel", &ToggleByButton::panel);
  type.Field("button", &ToggleByButton::button);
}

void ToggleByButton::OnEnable() {
  if (!panel) panel = GetComponent<OptionsPanel>();
}

void ToggleByButton::Update() {
  if (!IsOpen(panel)) return;
  if (ButtonDownOf(button) && toggle) toggle->SetIsOn(!toggle->isOn());
}

void OptionWidgetNavigator::Describe(engine::TypeInfo& type) {
  type.Field("settingsTarget", &OptionWidgetNavigator::settingsTarget);
  type.Field("step", &OptionWidgetNavigator::step);
  type.Field("slider", &OptionWidgetNavigator::slider);
  type.Field("toggle", &OptionWidgetNavigator::toggle);
  type.Field("dropdown", &OptionWidgetNavigator::dropdown);
  type.Field("panel", &OptionWidgetNavigator::panel);
  type.Field("sliderAxis", &OptionWidgetNavigator::sliderAxis);
  type.Field("dropdownAxis", &OptionWidgetNavigator::dropdownAxis);
  type.Field("spareButton", &OptionWidgetNavigator::spareButton);
  type.Field("button", &OptionWidgetNavigator::button);
  type.Field("repeatDelay", &OptionWidgetNavigator::repeatDelay);
  type.Operation("StepSliderUp", &OptionWidgetNavigator::StepSliderUp);
  type.Operation("Ignore", &OptionWidgetNavigator::Ignore);
  type.Operation("IgnoreToo", &OptionWidgetNavigator::IgnoreToo);
}

void OptionWidgetNavigator::OnEnable() {
  if (!panel) panel = GetComponent<OptionsPanel>();
  listening_.Listen<OnOptionWidgetsRefresh>({this, &OptionWidgetNavigator::HandleRefresh});
}

void OptionWidgetNavigator::OnDestroy() {
  listening_.Reset();
}

// Goes past the panel check and the repeat timer, which hold back only the steps made in Update.
void OptionWidgetNavigator::StepSliderUp() {
  if (slider) slider->SetValue(slider->value() + step);
}

bool OptionWidgetNavigator::OwnsOpenList() const {
  // Only this widget's own list, not another's that happens to be open.
  return OpenDropdownOwner::IsOwnedBy(gameObject());
}

void OptionWidgetNavigator::Update() {
  // Copied before the panel check, so a value changed by other means, or while the panel is
  // closed, still reaches the settings.
  if (settingsTarget == 2 && slider) ControlsOptionsSettings::Brightness = slider->value();
  if (settingsTarget == 1 && toggle) ControlsOptionsSettings::fullScreen = toggle->isOn();
  if (dropdown && OwnsOpenList()) dropdown->Show();
  if (!IsOpen(panel)) return;
  // Unscaled time keeps running at time scale 0. With a delay of 0.25 s and frames of 0.016 s, a
  // held axis steps every 16th frame, since 15 frames take off only 0.24 s.
  repeatTimer = std::max(0.0f, repeatTimer - engine::Time::unscaledDeltaTime());
  // Holds back the button as well as the axes.
  if (repeatTimer > 0) return;

  if (slider && sliderAxis) {
    const float v = sliderAxis->GetAxis();
    // A push up lowers the value.
    if (v > config::kOptionSliderThreshold || v < -config::kOptionSliderThreshold) {
      // With a step of 0.1, a push up takes 0.5 to 0.4.
      slider->SetValue(slider->value() + (v > 0 ? -step : step));
      repeatTimer = repeatDelay;
      engine::Log::Info("{} steps its slider to {:.2f}", ToString(), slider->value());
    }
  }
  if (toggle && ButtonDownOf(button)) {
    toggle->SetIsOn(!toggle->isOn());
    ControlsOptionsSettings::fullScreen = toggle->isOn();
  }
  if (dropdown) StepDropdown();
}

void OptionWidgetNavigator::StepDropdown() {
  // Comes before the ownership test, so that the test sees a list opened or closed by this press.
  if (ButtonDownOf(button)) OpenDropdownOwner::OpenOrClose(gameObject(), *dropdown);
  if (!dropdownAxis || !OwnsOpenList()) return;
  const float a = dropdownAxis->GetAxis();
  // Counts list entries and hides the float member of the same name, which belongs to the slider.
  std::int32_t step = 0;
  if (a > config::kOptionListThreshold) {
    step = -1;
  } else if (a < -config::kOptionListThreshold) {
    step = 1;
  } else {
    // Inside the dead zone the timer stays at 0, so the next push acts at once.
    return;
  }
  OpenDropdownOwner::StepChoice(*this, *dropdown, step);
  repeatTimer = repeatDelay;
}
