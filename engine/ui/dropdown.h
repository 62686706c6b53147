#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine::ui {

class Dropdown;

/// One entry of a shown drop-down list; choosing it picks its option and closes the list.
class DropdownItem : public Behaviour, public PointerHandler {
 public:
  static void Describe(TypeInfo& type);

  void Choose();

  Ref<Dropdown> dropdown;
  std::int32_t index = 0;
  std::string label;

 private:
  void OnPointerClick(const PointerEvent& /*event*/) override { Choose(); }
};

/// A choice of one text of a list. Showing the list makes an object under the drop-down's own, with
/// one `DropdownItem` child per option; hiding it removes them.
class Dropdown : public Selectable, public PointerHandler {
 public:
  static void Describe(TypeInfo& type);

  [[nodiscard]] std::int32_t value() const { return value_; }
  /// Kept within the options (0 without any); a change runs the bindings and listeners.
  void SetValue(std::int32_t value);
  void SetValueWithoutNotify(std::int32_t value);
  /// Replaces the options; the value is kept within them.
  void SetOptions(std::vector<std::string> options);
  void ClearOptions() { SetOptions({}); }
  /// The caption shows the chosen option's text again.
  void RefreshShownValue();

  void Show();
  void Hide();
  [[nodiscard]] bool IsExpanded() const { return static_cast<bool>(list_); }
  /// Neither copied nor saved.
  void AddValueChangedListener(std::function<void(std::int32_t)> listener);

  std::vector<std::string> options;
  /// Shows the chosen option's text; optional.
  Ref<Text> captionText;
  std::vector<OperationCall> onValueChanged;

 private:
  void Awake() override { SetValueWithoutNotify(value_); }
  void OnDisable() override { Hide(); }
  void OnPointerClick(const PointerEvent& /*event*/) override;

  std::int32_t value_ = 0;
  Ref<GameObject> list_;
  std::vector<std::function<void(std::int32_t)>> listeners_;
};

}  // namespace engine::ui
