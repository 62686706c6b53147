/*
 * Shows the time left for a timed choice, as draining sliders or as a filling image, and raises
 * the player's choice as an event. Both countdown widgets follow the same path: OnCountdownStart
 * sets the remaining time and the running flag, Update counts down and redraws, and Expire resets
 * the look and raises OnCountdownExpired. OnChoiceButton only clears the flag, so no expiry event
 * follows from Update. Subscriptions last from OnEnable to OnDisable.
 */
#include "frontend/countdown_widgets.h"

#include <algorithm>

#include "core/events.h"

namespace {

const engine::Register<CountdownBarPanel> registerCountdownBarPanel{
    "Drains two sliders inside a panel that it shows while counting."};
const engine::Register<CountdownFillImage> registerCountdownFillImage{
    "Fills an image from empty to full as the time runs out."};
const engine::Register<ChoiceEventRaiser> registerChoiceEventRaiser{
    "Raises one of the two choice events, then hides itself."};

/// The elapsed fraction, within 0 to 1. A length of 0 or less counts as over.
float Elapsed(float remaining, float duration) {
  // Also keeps the division below from meeting a zero duration.
  if (duration <= 0) return 1;
  // With 3 of 12 seconds left this gives 1 - 0.25 = 0.75. The clamp matters on the last frame,
  // when the remaining time is usually a little below 0.
  return std::clamp(1 - remaining / duration, 0.0f, 1.0f);
}

}  // namespace

void CountdownBarPanel::Describe(engine::TypeInfo& type) {
  type.Field("firstSlider", &CountdownBarPanel::firstSlider);
  type.Field("secondSlider", &CountdownBarPanel::secondSlider);
  type.Field("firstColouredGraphic", &CountdownBarPanel::firstColouredGraphic);
  type.Field("secondColouredGraphic", &CountdownBarPanel::secondColouredGraphic);
  type.Field("canvasGroup", &CountdownBarPanel::canvasGroup);
  type.Field("endColour", &CountdownBarPanel::endColour);
  type.Field("startColour", &CountdownBarPanel::startColour);
  type.Operation("StartCountdown", &CountdownBarPanel::StartCountdown);
  type.Operation("Expire", &CountdownBarPanel::Expire);
}

void CountdownBarPanel::OnEnable() {
  listening_.Listen<OnCountdownStart>({this, &CountdownBarPanel::StartCountdown})
      .Listen<OnChoiceButton>({this, &CountdownBarPanel::StopCountdown});
  // Hidden through its alpha rather than by deactivation, so the panel stays enabled and still
  // hears the start event.
  if (canvasGroup) canvasGroup->alpha = 0;
}

void CountdownBarPanel::OnDisable() {
  listening_.Reset();
}

void CountdownBarPanel::SetColour(engine::Color colour) const {
  if (firstColouredGraphic) firstColouredGraphic->color = colour;
  if (secondColouredGraphic) secondColouredGraphic->color = colour;
}

// A start during a running countdown simply begins again with the new length.
void CountdownBarPanel::StartCountdown(float seconds) {
  engine::Log::Info("Countdown started");
  const auto parent = transform().parent();
  engine::Log::Info("Its parent is active: {}", parent && parent->gameObject().activeInHierarchy());
  engine::Log::Info("It is active: {}", gameObject().activeSelf());
  if (canvasGroup) canvasGroup->alpha = 1;
  SetColour(startColour);
  remaining = duration = seconds;
  // The maximum equals the length in seconds, so Update can hand over the remaining seconds
  // unscaled: after 4 of 10 seconds the sliders stand at 6 of 10.
  for (const auto& slider : {firstSlider, secondSlider}) {
    if (slider) slider->SetMaxValue(seconds);
  }
  running = true;
}

void CountdownBarPanel::Update() {
  if (!running) return;
  remaining -= engine::Time::deltaTime();
  for (const auto& slider : {firstSlider, secondSlider}) {
    if (slider) slider->SetValue(remaining);
  }
  SetColour(engine::Lerp(startColour, endColour, Elapsed(remaining, duration)));
  // A countdown started with 0 seconds expires here on its first Update.
  if (remaining <= 0) Expire();
}

// Does not look at the running flag, so a direct call raises the event even when nothing is
// counting. The flag is cleared before the event, so a listener that starts the next countdown
// from it is not undone.
void CountdownBarPanel::Expire() {
  if (canvasGroup) canvasGroup->alpha = 0;
  running = false;
  SetColour(startColour);
  EventBus<OnCountdownExpired>::Raise();
}

void CountdownFillImage::Describe(engine::TypeInfo& type) {
  type.Field("fillImage", &CountdownFillImage::fillImage);
  type.Field("endColour", &CountdownFillImage::endColour);
  type.Field("startColour", &CountdownFillImage::startColour);
  type.Operation("StartCountdown", &CountdownFillImage::StartCountdown);
  type.Operation("Expire", &CountdownFillImage::Expire);
}

void CountdownFillImage::OnEnable() {
  listening_.Listen<OnCountdownStart>({this, &CountdownFillImage::StartCountdown})
      .Listen<OnChoiceButton>({this, &CountdownFillImage::StopCountdown});
  // Starts empty, since the fill shows the time gone and not the time left.
  if (fillImage) {
    fillImage->SetFillAmount(0);
    fillImage->color = startColour;
  }
}

void CountdownFillImage::OnDisable() {
  listening_.Reset();
}

void CountdownFillImage::StartCountdown(float seconds) {
  remaining = duration = seconds;
  running = true;
  if (fillImage) fillImage->color = startColour;
}

void CountdownFillImage::Update() {
  if (!running) return;
  remaining -= engine::Time::deltaTime();
  const float elapsed = Elapsed(remaining, duration);
  if (fillImage) {
    fillImage->SetFillAmount(elapsed);
    fillImage->color = engine::Lerp(startColour, endColour, elapsed);
  }
  if (remaining <= 0) Expire();
}

// Empties the image again, so the full state is not left standing after the time is up.
void CountdownFillImage::Expire() {
  if (fillImage) {
    fillImage->SetFillAmount(0);
    fillImage->color = startColour;
  }
  running = false;
  EventBus<OnCountdownExpired>::Raise();
}

void ChoiceEventRaiser::Describe(engine::TypeInfo& type) {
  type.Field("useSecondEvent", &ChoiceEventRaiser::useSecondEvent);
  type.Operation("Raise", &ChoiceEventRaiser::Raise);
}

void ChoiceEventRaiser::Raise() {
  if (useSecondEvent) {
    EventBus<OnSecondChoice>::Raise();
  } else {
    EventBus<OnFirstChoice>::Raise();
  }
  // Hides the object only after the event has been raised.
  gameObject().SetActive(false);
}
