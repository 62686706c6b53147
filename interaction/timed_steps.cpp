/*
 * Steps that hold an interaction chain for a set time. Each Execute loads the inherited timer from
 * the step's own field, and CountdownStep::Tick takes the frame time off it until the step is
 * done. The steps differ in what they do at the start: nothing more, a character command, or a
 * spawn.
 */
#include "interaction/timed_steps.h"

#include "core/events.h"

namespace {

const engine::Register<InteractionWait> registerInteractionWait{"Holds the chain for a while."};
const engine::Register<EventAndWaitStep> registerEventAndWaitStep{
    "Sets an animator trigger of the main character and waits for the animation."};
const engine::Register<SpawnOnUseInteraction> registerSpawnOnUseInteraction{
    "Spawns a prefab, placed and turned like the spawn point, and waits."};
const engine::Register<TimedStep> registerTimedStep{"Spawns a prefab without rotation and waits."};

}  // namespace

void CountdownStep::Tick() {
  // The timer must fall below zero. From 1, with frames of 0.25 seconds, the fourth tick leaves 0
  // and the fifth ends the step. While scaled time stands still, even a timer of 0 does not end.
  if (CountDown() < 0) done = true;
}

void InteractionWait::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("duration", &InteractionWait::duration);
}

void InteractionWait::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  timer_ = duration;
}

void EventAndWaitStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("command", &EventAndWaitStep::command);
  type.Field("wait", &EventAndWaitStep::wait);
}

void EventAndWaitStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  EventBus<OnCharacterCommand>::Raise(command);
  // The wait is a fixed time and is not read from the animation, so scene data has to match the
  // two.
  timer_ = wait;
}

void SpawnOnUseInteraction::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("prefab", &SpawnOnUseInteraction::prefab);
  type.Field("spawnPoint", &SpawnOnUseInteraction::spawnPoint);
  type.Field("duration", &SpawnOnUseInteraction::duration);
}

void SpawnOnUseInteraction::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  timer_ = duration;
  if (prefab && spawnPoint) engine::Instantiate(prefab, spawnPoint->position(), spawnPoint->rotation());
}

void TimedStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("duration", &TimedStep::duration);
  type.Field("prefab", &TimedStep::prefab);
  type.Field("spawnPoint", &TimedStep::spawnPoint);
}

void TimedStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  timer_ = duration;
  if (prefab) engine::Instantiate(prefab, OrOwnTransform(spawnPoint).position(), {});
  EventBus<OnInteractionBusy>::Raise({.busy = true});
}
