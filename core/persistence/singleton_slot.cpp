#include "core/persistence/singleton_slot.h"

namespace {

const engine::Register<SingletonSlot> registerSingletonSlot;

auto& instance = engine::RunStatic<engine::Ref<SingletonSlot>>();

}  // namespace

void SingletonSlot::Awake() {
  if (instance) engine::Destroy(&instance->gameObject());
  instance = this;
}
