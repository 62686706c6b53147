#include "interaction/item_steps.h"

#include "core/events.h"

namespace {
const engine::Register<GiveItemStep> registerGiveItemStep;
}

void GiveItemStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("item", &GiveItemStep::item);
}

void GiveItemStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  EventBus<OnInventoryAdd>::Raise(item);
}
