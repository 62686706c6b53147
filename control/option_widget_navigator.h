#pragma once

#include <cstdint>

#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

class OptionsPanel;
class PlatformInput;

/// Flips one toggle when its button goes down, while its options panel is open.
class ToggleByButton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::ui::Toggle> toggle;
  /// The one on the same object when not set.
  engine::Ref<OptionsPanel> panel;
  engine::Ref<PlatformInput> button;

 private:
  void OnEnable() override;
  void Update() override;
};

/// Lets a pad or keys work one slider, toggle or drop-down of an options panel, stepping at most once a
/// repeat delay of real time so that it works while the game is paused, and copies the widget's value
/// into the controls options every frame.
class OptionWidgetNavigator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void StepSliderUp();
  // Two that do nothing, as the panels wire them.
  void Ignore() {}
  void IgnoreToo() {}

  /// 1: the toggle gives the full-screen flag; 2: the slider gives the brightness; else nothing.
  std::int32_t settingsTarget = 0;
  float step = 0.1f;
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::Dropdown> dropdown;
  /// The one on the same object when not set.
  engine::Ref<OptionsPanel> panel;
  engine::Ref<PlatformInput> sliderAxis;
  engine::Ref<PlatformInput> dropdownAxis;
  /// Has no effect.
  engine::Ref<PlatformInput> spareButton;
  /// Flips the toggle; opens and closes the drop-down's list.
  engine::Ref<PlatformInput> button;
  float repeatDelay = 0.25f;
  /// Real seconds left before the next step.
  float repeatTimer = 0;

 private:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  /// The pause menu has just reset the display settings; a step now would move what it reset.
  void HandleRefresh() {}
  [[nodiscard]] bool OwnsOpenList() const;
  void StepDropdown();

  Subscription listening_;
};
