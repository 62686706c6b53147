/*
 * Moves the choice of an open drop-down list and passes the single input slot between widgets; an
 * `OptionsPanel` only carries its open flag.
 */
#include "core/options_panel.h"

#include <algorithm>

namespace {

const engine::Register<OptionsPanel> registerOptionsPanel{
    "Marks a panel of option widgets; the widgets on it act only while it is open."};

}  // namespace

void OptionsPanel::Describe(engine::TypeInfo& type) {
  type.Field("open", &OptionsPanel::open);
  type.Operation("Open", &OptionsPanel::Open);
  type.Operation("Close", &OptionsPanel::Close);
}

void OpenDropdownOwner::StepChoice(const engine::Object& widget, engine::ui::Dropdown& dropdown,
                                   std::int32_t step) {
  // Without options `last` is -1, and the `max` keeps the upper bound from falling below 0, which
  // `clamp` requires. With three options, stepping by 1 from 2 gives 3, clamped back to 2.
  const auto last = static_cast<std::int32_t>(dropdown.options.size()) - 1;
  dropdown.SetValue(std::clamp(dropdown.value() + step, 0, std::max(0, last)));
  engine::Log::Info("{} steps its list to option {}", widget.ToString(), dropdown.value());
  dropdown.RefreshShownValue();
  dropdown.Hide();
}

void OpenDropdownOwner::OpenOrClose(engine::GameObject& owner, engine::ui::Dropdown& dropdown) {
  if (!IsSet()) {
    dropdown.Show();
    object = engine::Ref(&owner);
  } else {
    dropdown.Hide();
    object = nullptr;
  }
}
