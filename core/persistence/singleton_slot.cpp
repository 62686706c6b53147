/*
 * Each waking component destroys the previous holder's whole game object, if there is one, then
 * becomes the holder.
 */
#include "core/persistence/singleton_slot.h"

namespace {

const engine::Register<SingletonSlot> registerSingletonSlot{
    "Of the objects that carry one, only the last to wake survives."};

auto& instance = engine::RunStatic<engine::Ref<SingletonSlot>>();

}  // namespace

void SingletonSlot::Awake() {
  if (instance) engine::Destroy(&instance->gameObject());
  instance = this;
}
