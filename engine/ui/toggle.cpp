/*
 * Flips a stored state on a click and reports each change made through `SetIsOn`, first to the
 * bindings, then to the listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/data/type_registry.h"
#include "engine/runtime/guard.h"

namespace engine::ui {
namespace {
const Register<Toggle> registerToggle{"An on/off switch: a click flips it."};
}

void Toggle::Describe(TypeInfo& type) {
  Selectable::Describe(type);
  type.Field("isOn", &Toggle::isOn_);
  type.Field("onValueChanged", &Toggle::onValueChanged);
  type.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Stored before the calls, so that they read the new state.
  isOn_ = on;
  for (const OperationCall& call : onValueChanged) Guard(this, call);
  // Looping over a copy lets a listener add another, which first runs at the next change.
  const std::vector<std::function<void(bool)>> listeners = listeners_;
  for (const auto& listener : listeners) Guard(this, [&] { listener(on); });
}

void Toggle::AddValueChangedListener(std::function<void(bool)> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine::ui
