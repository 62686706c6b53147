/*
 * Lets a button stand for one dialogue option. The pointer entering and leaving swaps the label's
 * colour, and a click raises OnChoiceButton with the payload, which a listening ChoiceStep takes
 * as the step to go on with. Show and SetInteractable switch clicking on and off.
 */
#include "interaction/event_button.h"

#include "core/events.h"

namespace {

const engine::Register<EventButton> registerEventButton{
    "A dialogue-choice button that raises `OnChoiceButton` with its option when clicked."};

}  // namespace

void EventButton::Describe(engine::TypeInfo& type) {
  type.Field("Label", &EventButton::Label);
  type.Field("Payload", &EventButton::Payload);
  type.Field("NormalColour", &EventButton::NormalColour);
  type.Field("HighlightColour", &EventButton::HighlightColour);
  type.Operation("OnClick", &EventButton::OnClick);
  type.Operation("Highlight", &EventButton::Highlight);
  type.Operation("Unhighlight", &EventButton::Unhighlight);
}

// Switches the button off, not on; Show makes it usable again.
void EventButton::SetInteractable() {
  if (const auto button = GetComponent<engine::ui::Button>()) button->interactable = false;
  if (Label) Label->color = NormalColour;
  Highlighted = false;
}

void EventButton::Show() {
  Highlighted = false;
  gameObject().SetActive(true);
  if (const auto button = GetComponent<engine::ui::Button>()) button->interactable = true;
}

void EventButton::Highlight() {
  if (Label) Label->color = HighlightColour;
  Highlighted = true;
}

void EventButton::Unhighlight() {
  Highlighted = false;
  if (Label) Label->color = NormalColour;
}

void EventButton::OnClick() {
  const auto button = GetComponent<engine::ui::Button>();
  // The time scale test keeps choices from being made while the game is paused.
  if (engine::Time::timeScale() <= 0 || !button || !button->interactable || !Payload) return;
  EventBus<OnChoiceButton>::Raise(Payload);
}
