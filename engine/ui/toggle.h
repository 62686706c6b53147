#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine::ui {

/// An on/off switch: a click flips it. Each change runs its bindings, then the listeners that code
/// added with the new state.
class Toggle : public Selectable, public PointerHandler {
 public:
  static void Describe(TypeInfo& type);

  [[nodiscard]] bool isOn() const { return isOn_; }
  /// Reports the change, if it is one.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  /// Neither copied nor saved.
  void AddValueChangedListener(std::function<void(bool)> listener);

  std::vector<OperationCall> onValueChanged;

 private:
  void OnPointerClick(const PointerEvent& /*event*/) override;

  bool isOn_ = true;
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace engine::ui
