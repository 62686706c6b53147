/*
 * Drives an options widget through named input axes and checks what its slider, toggle and
 * drop-down do from frame to frame. The fixture builds the navigator on an open panel, and each
 * test hands it the widget it needs, sets an axis and steps time. Results are read from the
 * widget, from the static settings that receive its value, and from the static slot that names the
 * owner of the open list. The last test does the same for a separate component that flips a toggle
 * by button.
 */
#include "control/option_widget_navigator.h"

#include "core/options_panel.h"
#include "core/persistence/controls_options_settings.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

/// A navigator on an open options panel, on the desktop, with a slider, a toggle and a drop-down of
/// three options, each bound to axes of their own names.
class OptionWidgetTest : public WorldTest {
 protected:
  OptionWidgetTest() {
    Application::platform = Platform::Windows;
    // The axes get no positive or negative keys, so the tests move them through SetAxis.
    for (const char* name : {"Slide", "List", "Press"}) InputDevice::DefineAxis({name, {}, {}});
    navigator = Spawn<OptionWidgetNavigator>("Widget", [this](OptionWidgetNavigator& n) {
      panel = n.gameObject().AddComponent<OptionsPanel>();
      panel->open = true;
      n.sliderAxis = Bind("Slide");
      n.dropdownAxis = Bind("List");
      n.button = Bind("Press");
    });
    // The slider exists for each test but is not handed to the navigator here; a test that wants
    // it does so itself.
    slider = GameObject::Create("Slider")->AddComponent<ui::Slider>();
    slider->SetValue(0.5f);
    Step();
  }

  // Only the Windows name is filled in, which fits the platform the constructor sets.
  static Ref<PlatformInput> Bind(const std::string& name) {
    const auto binding = CreateAsset<PlatformInput>();
    binding->windowsName = name;
    return binding;
  }

  // Three options make 0 to 2 the valid values, the range the clamping test relies on.
  void AddDropdown() {
    dropdown = GameObject::Create("Dropdown")->AddComponent<ui::Dropdown>();
    dropdown->SetOptions({"a", "b", "c"});
    navigator->dropdown = dropdown;
  }

  // Two frames pass, one with the axis down and one with it released, so the next call begins from
  // a released button.
  void Press() {
    InputDevice::SetAxis("Press", 1);
    Step();
    InputDevice::SetAxis("Press", 0);
    Step();
  }

  Ref<OptionWidgetNavigator> navigator;
  Ref<OptionsPanel> panel;
  Ref<ui::Slider> slider;
  Ref<ui::Dropdown> dropdown;
};

TEST_F(OptionWidgetTest, TheSliderStepsAgainstTheAxisOnRealTimeAlsoWhilePaused) {
  navigator->slider = slider;
  navigator->settingsTarget = 2;
  Time::SetTimeScale(0);
  InputDevice::SetAxis("Slide", 1);
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);
  StepSeconds(0.25f);  // The repeat delay.
  EXPECT_FLOAT_EQ(slider->value(), 0.3f);
  Step();  // The copy comes before the step.
  EXPECT_FLOAT_EQ(ControlsOptionsSettings::Brightness, 0.3f);

  // A push of exactly 0.75 either way is not enough: a whole second passes and the value stays at
  // 0.3.
  for (const float exact : {0.75f, -0.75f}) {
    InputDevice::SetAxis("Slide", exact);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f) << exact;
  }
  InputDevice::SetAxis("Slide", -1);
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);
}

TEST_F(OptionWidgetTest, AClosedPanelTakesNoInputButStillCopiesTheValue) {
  navigator->toggle = GameObject::Create("Toggle")->AddComponent<ui::Toggle>();
  navigator->settingsTarget = 1;
  panel->open = false;
  navigator->toggle->SetIsOn(false);
  Press();
  EXPECT_FALSE(navigator->toggle->isOn());
  EXPECT_FALSE(ControlsOptionsSettings::fullScreen);

  panel->open = true;
  navigator->settingsTarget = 0;
  // The second frame of the press leaves time for the flipped value to reach the settings.
  Press();
  EXPECT_TRUE(navigator->toggle->isOn() && ControlsOptionsSettings::fullScreen);
}

TEST_F(OptionWidgetTest, TheButtonOpensItsListAndTheAxisStepsItClampedWithTheDelayStarted) {
  AddDropdown();
  Press();
  EXPECT_EQ(OpenDropdownOwner::object, Ref(&navigator->gameObject()));
  EXPECT_TRUE(dropdown->IsExpanded());
  InputDevice::SetAxis("List", 0.2f);  // Exactly the threshold: nothing.
  Step();
  EXPECT_EQ(dropdown->value(), 0);
  InputDevice::SetAxis("List", 1);
  Step();
  EXPECT_EQ(dropdown->value(), 0);  // Clamped at the first, yet the list hides and the delay runs.
  EXPECT_GT(navigator->repeatTimer, 0);
  // The pull from 0 has to reach 2, the last index, within half a second, so the step repeats
  // while the axis is held.
  InputDevice::SetAxis("List", -1);
  StepSeconds(0.5f);
  EXPECT_EQ(dropdown->value(), 2);
  InputDevice::SetAxis("List", 0);
  Step();
  EXPECT_TRUE(dropdown->IsExpanded());  // Shown again while the slot is its own.
  // Lets a full repeat delay pass before the button is used again.
  StepSeconds(0.25f);
  Press();
  EXPECT_FALSE(OpenDropdownOwner::object || dropdown->IsExpanded());
}

TEST_F(OptionWidgetTest, AnotherWidgetsOpenListIsNotShownOrSteppedHereAndTheButtonEmptiesTheSlot) {
  AddDropdown();
  OpenDropdownOwner::object = GameObject::Create("Other");
  InputDevice::SetAxis("List", -1);
  Step(3);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 0);
  // The button clears the slot even though the object in it belongs to another widget.
  InputDevice::SetAxis("List", 0);
  Press();
  EXPECT_FALSE(OpenDropdownOwner::object);
}

TEST_F(OptionWidgetTest, ToggleByButtonFlipsOncePerPressWhileItsPanelIsOpen) {
  const Ref<ToggleByButton> flipper = Spawn<ToggleByButton>("Flipper", [](ToggleByButton& t) {
    t.gameObject().AddComponent<OptionsPanel>()->open = true;
    t.toggle = t.gameObject().AddComponent<ui::Toggle>();
    t.button = Bind("Press");
  });
  Step();
  InputDevice::SetAxis("Press", 1);
  Step(3);
  EXPECT_FALSE(flipper->toggle->isOn());
  // The test never assigns this panel, so the component has found it by itself; with it closed,
  // the press below must change nothing.
  flipper->panel->open = false;
  InputDevice::SetAxis("Press", 0);
  Step();
  Press();
  EXPECT_FALSE(flipper->toggle->isOn());
}

}  // namespace
