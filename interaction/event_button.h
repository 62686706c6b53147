#pragma once

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

/// A dialogue-choice button: it stands for an option step, its payload, and raises `OnChoiceButton`
/// with it when clicked. Its object carries a `Button`.
class EventButton : public engine::Behaviour, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Makes the button unusable and unlit.
  void SetInteractable();
  void Show();
  void SetPayload(engine::Ref<engine::Object> payload) { Payload = payload; }
  void Highlight();
  void Unhighlight();
  /// Only while time runs, the button is interactable and it has a payload.
  void OnClick();

  engine::Ref<engine::ui::StyledText> Label;
  /// The option step; none while the button is free.
  engine::Ref<engine::Object> Payload;
  engine::Color NormalColour;
  engine::Color HighlightColour;
  bool Highlighted = false;

 private:
  void OnPointerEnter(const engine::ui::PointerEvent& /*event*/) override { Highlight(); }
  void OnPointerExit(const engine::ui::PointerEvent& /*event*/) override { Unhighlight(); }
  void OnPointerClick(const engine::ui::PointerEvent& /*event*/) override { OnClick(); }
};
