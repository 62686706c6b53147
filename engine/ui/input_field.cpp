#include "engine/ui/input_field.h"

#include "engine/data/type_registry.h"
#include "engine/input/input.h"

namespace engine::ui {
namespace {

const Register<InputField> registerInputField{
    "One line of text that the player types into while it has the focus."};

/// A single line takes no line breaks, tabs or other control characters; the bytes of UTF-8
/// sequences all lie above them.
bool Types(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte != 0x7f;
}

/// Takes the last character off a UTF-8 text: its lead byte and the continuation bytes after it.
void EraseLastCharacter(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xc0) != 0x80) return;
  }
}

}  // namespace

void InputField::Describe(TypeInfo& type) {
  Selectable::Describe(type);
  type.Field("text", &InputField::text_);
  type.Operation("SetText", &InputField::SetText);
  type.Operation("ActivateInputField", &InputField::ActivateInputField);
  type.Operation("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::ActivateInputField() {
  if (isActiveAndEnabled() && IsInteractable()) focused_ = this;
}

void InputField::DeactivateInputField() {
  if (isFocused()) focused_ = nullptr;
}

bool InputField::isFocused() const {
  return focused_.Get() == this;
}

void InputField::ProcessKeyboard() {
  const Ref<InputField> field = focused_;
  if (!field || !field->isActiveAndEnabled() || !field->IsInteractable()) return;
  for (const char c : Input::inputString()) {
    if (Types(c)) field->text_ += c;
  }
  if (Input::GetKeyDown(Key::Backspace)) EraseLastCharacter(field->text_);
  if (!Input::GetKeyDown(Key::Return) && !Input::GetKeyDown(Key::KeypadEnter)) return;
  field->DeactivateInputField();
  field->onSubmit.RaiseGuarded(field->text_);
}

}  // namespace engine::ui
