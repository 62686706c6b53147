/*
 * Steps that move items into and out of the inventory. Giving and picking up raise
 * `OnInventoryAdd`, so the manager and the on-screen notice both react, while taking an item away
 * calls the manager directly. `PickUpStep` is the one spread over time: `Execute` sets its timers
 * and `Tick` makes the swap once the delay is over.
 */
#include "interaction/item_steps.h"

#include "interaction/hotspot.h"
#include "interaction/inventory_manager.h"

namespace {

const engine::Register<GiveItemStep> registerGiveItemStep{"Hands the player an inventory item."};
const engine::Register<PickUpStep> registerPickUpStep{
    "Has the main character reach out, and part-way through swaps an object of the scene for an item."};
const engine::Register<ConsumeItemStep> registerConsumeItemStep{
    "Takes an item from the player, if it is held."};

}  // namespace

void GiveItemStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("item", &GiveItemStep::item);
}

void GiveItemStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  if (Require(item, "item")) EventBus<OnInventoryAdd>::Raise(item);
}

void PickUpStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("duration", &PickUpStep::duration);
  type.Field("delay", &PickUpStep::delay);
  type.Field("signal", &PickUpStep::signal);
  type.Field("worldObject", &PickUpStep::worldObject);
  type.Field("item", &PickUpStep::item);
}

void PickUpStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  timer_ = duration;
  // Both timers start together: with a duration of 2 and a delay of 0.5, the swap comes about half
  // a second in, while the countdown goes on.
  delayTimer_ = delay;
  EventBus<OnCharacterSignal>::Raise(signal);
}

void PickUpStep::Tick() {
  CountdownStep::Tick();
  delayTimer_ -= engine::Time::deltaTime();
  // The delay timer stays negative on later ticks, so `std::exchange` sets the mark as it reads it
  // and `PickUp` runs only on the first. The mark is not touched before the delay is over.
  if (delayTimer_ < 0 && !std::exchange(handled_, true)) PickUp();
}

void PickUpStep::PickUp() {
  const engine::Ref<Hotspot> worldHotspot = worldObject ? worldObject->GetComponent<Hotspot>() : nullptr;
  if (worldHotspot) {
    // An object with a hotspot is hidden through it and not deactivated here.
    worldHotspot->SetVisible(false);
  } else if (worldObject) {
    worldObject->SetActive(false);
  }
  engine::Log::Info("Picking up an item");
  if (Require(item, "item")) EventBus<OnInventoryAdd>::Raise(item);
  if (worldObject) EventBus<OnInventoryNotice>::Raise(worldHotspot);
}

void ConsumeItemStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("item", &ConsumeItemStep::item);
}

void ConsumeItemStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  // A missing item ends the test before it is dereferenced, and one that is not held causes no
  // announcement.
  if (Require(item, "item") && InventoryManager::IsHeld(item)) {
    InventoryManager::Remove(item->GetComponent<InventoryItem>());
  }
  EventBus<OnInteractionBusy>::Raise({.busy = true});
}
