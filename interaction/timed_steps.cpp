#include "interaction/timed_steps.h"

namespace {
const engine::Register<InteractionWait> registerInteractionWait;
}

void InteractionWait::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("duration", &InteractionWait::duration);
}

void InteractionWait::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  timer_ = duration;
}

void InteractionWait::Tick() {
  timer_ -= engine::Time::deltaTime();
  if (timer_ < 0) done = true;
}
