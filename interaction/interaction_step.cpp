/*
 * Holds the start and end that chain steps share: recording the owner and current step, and
 * announcing when interaction is busy.
 */
#include "interaction/interaction_step.h"

#include "core/events.h"
#include "core/global_game_state.h"
#include "interaction/hotspot.h"

void InteractionStep::Describe(engine::TypeInfo& type) {
  type.Field("Label", &InteractionStep::Label);
  type.Field("skippable", &InteractionStep::skippable);
  type.Field("onceOnly", &InteractionStep::onceOnly);
  type.Field("alreadyUsed", &InteractionStep::alreadyUsed);
  type.Field("next", &InteractionStep::next);
}

void InteractionStep::Execute(engine::Ref<Hotspot> hotspot) {
  owner = hotspot;
  GlobalGameState::currentStep = this;
  done = false;
  // Marked at the start, so a step that is cut short still counts as used.
  if (onceOnly) alreadyUsed = true;
  if (!HasSilentOwner()) EventBus<OnInteractionBusy>::Raise({.busy = true});
}

void InteractionStep::Finish() {
  if (!HasSilentOwner()) {
    GlobalGameState::currentStep = nullptr;
    EventBus<OnInteractionBusy>::Raise({.busy = false});
  }
  // Reads `next` at the end, so a step that rewrites it must do so before calling this. Busy lasts
  // across links until one has no successor.
  if (!next) GlobalGameState::busy = false;
}

bool InteractionStep::HasSilentOwner() const {
  return owner && owner->silent;
}

bool InteractionStep::Require(engine::Ref<engine::Object> reference, std::string_view field) const {
  if (!reference) engine::Log::Error("{} has no {}", ToString(), field);
  return static_cast<bool>(reference);
}
