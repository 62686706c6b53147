/*
 * Announces the options by event, then waits for an answer. A button event or the Choose operation
 * sets both next and done; the countdown has its option put in next beforehand, so its expiry only
 * sets done. Tick sees done and finishes the step. The button listener lasts from Execute to
 * Finish, the countdown listener while the step is enabled.
 */
#include "interaction/choice_step.h"

#include "core/events.h"
#include "core/global_game_state.h"
#include "engine/maths/random.h"

namespace {
const engine::Register<ChoiceStep> registerChoiceStep{
    "Offers the player options and goes on with the one picked, or a preselected one at a timeout."};
}

void ChoiceStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("options", &ChoiceStep::options);
  type.Field("timeLimit", &ChoiceStep::timeLimit);
  type.Field("defaultOption", &ChoiceStep::defaultOption);
  type.Operation("Choose", &ChoiceStep::Choose);
}

void ChoiceStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  GlobalGameState::busy = true;
  EventBus<OnChoiceShown>::Raise(options);
  // A run that was dropped unfinished has left its listener behind.
  buttonListening_.Reset();
  buttonListening_.Listen<OnChoiceButton>({this, &ChoiceStep::HandleButton});
  if (timeLimit > 0) StartCountdown();
}

void ChoiceStep::Tick() {
  if (done) Finish();
}

void ChoiceStep::Finish() {
  EventBus<OnChoiceClosed>::Raise();
  buttonListening_.Reset();
  InteractionStep::Finish();
}

void ChoiceStep::HandleButton(engine::Ref<engine::Object> option) {
  Choose(option.As<InteractionStep>());
}

void ChoiceStep::OnEnable() {
  countdownListening_.Listen<OnCountdownExpired>({this, &ChoiceStep::HandleCountdownExpired});
}

void ChoiceStep::OnDisable() {
  countdownListening_.Reset();
}

void ChoiceStep::StartCountdown() {
  std::vector<engine::Ref<InteractionStep>> present = options;
  // Empty entries go first, so defaultOption counts real options only: with a step, a gap and
  // another step, 2 means the last.
  std::erase(present, nullptr);
  if (present.empty()) return Choose(nullptr);

  const std::int64_t count = std::ssize(present);
  const bool hasDefault = defaultOption >= 1 && defaultOption <= count;
  // Stored before the countdown starts; a button picked in time overwrites it.
  next = present.begin()[hasDefault ? defaultOption - 1 : engine::Random::RangeInt(0, count)];
  EventBus<OnCountdownStart>::Raise(timeLimit);
}

void ChoiceStep::Choose(engine::Ref<InteractionStep> option) {
  next = option;
  done = true;
}
