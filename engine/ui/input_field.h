#pragma once

#include <string>

#include "engine/runtime/run_static.h"
#include "engine/runtime/signal.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class EventSystem;

/// One line of text that the player types into while it has the focus; Backspace takes the last
/// character off, Return, or the keypad's Enter, submits it. One field at a time has the focus: a
/// click on a field gives it, and so does `ActivateInputField`.
class InputField : public Selectable, public PointerHandler {
 public:
  static void Describe(TypeInfo& type);

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Reports nothing.
  void SetText(std::string text) { text_ = std::move(text); }
  /// Takes the focus from any other field, while this one is active, enabled and interactable.
  void ActivateInputField();
  void DeactivateInputField();
  [[nodiscard]] bool isFocused() const;

  /// Raised with the text on a submit, once the field has given up the focus. Each listener runs in the
  /// guard on its own. Neither copied nor saved.
  Signal<std::string> onSubmit;

 private:
  friend class EventSystem;

  /// Gives the frame's typing to the field that has the focus: the characters typed, then a submit.
  static void ProcessKeyboard();

  void OnPointerClick(const PointerEvent& /*event*/) override { ActivateInputField(); }
  void OnDisable() override { DeactivateInputField(); }

  std::string text_;

  static inline Ref<InputField>& focused_ = RunStatic<Ref<InputField>>();
};

}  // namespace engine::ui
