/*
 * Holds a chain until the player picks an object, then sends it on by what was picked. Execute
 * sets the cursor and starts listening; a pick is compared by name, and ContinueWith stores the
 * chosen step as next and marks this one done. The hotspot running the chain then calls Finish,
 * which clears the cursor and stops listening.
 */
#include "interaction/interaction_item_choice.h"

#include "core/events.h"
#include "engine/rendering/cursor.h"
#include "interaction/config.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_slot.h"

using engine::Component;
using engine::Ref;

namespace {

const engine::Register<InteractionItemChoice> registerInteractionItemChoice{
    "Turns the pointer into an item cursor and goes on according to the object that the player picks."};

bool Matches(Ref<Component> picked, Ref<Component> expected) {
  if (!picked || !expected) return false;
  // The suffix counts one way only: a picked "Key" matches an expected "Key" plus suffix, but a
  // picked name with the suffix does not match an expected one without it.
  return expected->name() == picked->name() ||
         expected->name() == picked->name() + std::string(config::kItemNameSuffix);
}

std::string_view NameOf(Ref<Component> object) {
  return object ? std::string_view(object->name()) : "nothing";
}

}  // namespace

void InteractionItemChoice::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("cursor", &InteractionItemChoice::cursor);
  type.Field("noMatchStep", &InteractionItemChoice::noMatchStep);
  type.Field("targetItem", &InteractionItemChoice::targetItem);
  type.Field("matchStep", &InteractionItemChoice::matchStep);
  type.Field("otherItems", &InteractionItemChoice::otherItems);
  type.Field("otherSteps", &InteractionItemChoice::otherSteps);
  type.Operation("HandleItemPicked", &InteractionItemChoice::HandleItemPicked);
  type.Operation("Accept", &InteractionItemChoice::Accept);
  type.Operation("ContinueWith", &InteractionItemChoice::ContinueWith);
  type.Operation("End", &InteractionItemChoice::End);
}

void InteractionItemChoice::Execute(Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  // ContinueWith left the choice of an earlier run here, so a repeated run has to begin without
  // it.
  next = nullptr;
  engine::Cursor::texture = cursor;
  EventBus<OnItemChoiceBegan>::Raise();
  // A run that was dropped unfinished has left its listeners behind.
  listening_.Reset();
  listening_.Listen<OnSpareItem>({this, &InteractionItemChoice::HandleSlotPicked})
      .Listen<OnItemChoiceClick>({this, &InteractionItemChoice::HandleItemPicked})
      .Listen<OnInventoryPanelClosed>({this, &InteractionItemChoice::End});
}

void InteractionItemChoice::Tick() {
  // Nothing sets done here, so the chain stays on this step frame after frame.
  engine::Log::Info("Waiting for an item");
}

void InteractionItemChoice::Finish() {
  InteractionStep::Finish();
  engine::Cursor::texture = nullptr;
  EventBus<OnItemChoiceEnded>::Raise();
  listening_.Reset();
}

void InteractionItemChoice::HandleSlotPicked(Ref<InventorySlot> slot) {
  const Ref<InventoryItem> item = slot ? slot->Item : nullptr;
  engine::Log::Info("Picked {}", NameOf(item));
  // Slot picks are compared with targetItem alone; an empty slot leads to noMatchStep.
  ContinueWith(Matches(item, targetItem) ? matchStep : noMatchStep);
}

void InteractionItemChoice::HandleItemPicked(Ref<Hotspot> picked) {
  engine::Log::Info("Picked {}", NameOf(picked));
  ContinueWith(StepFor(picked));
}

void InteractionItemChoice::ContinueWith(Ref<InteractionStep> step) {
  next = step;
  // Until the hotspot next ticks this step, a second pick can still overwrite the first.
  done = true;
}

Ref<InteractionStep> InteractionItemChoice::StepFor(Ref<Component> picked) const {
  if (Matches(picked, targetItem)) return matchStep;
  for (std::size_t i = 0; i < otherItems.size(); ++i) {
    engine::Log::Info("Comparing with {}", NameOf(otherItems[i]));
    if (!Matches(picked, otherItems[i])) continue;
    if (i < otherSteps.size()) return otherSteps[i];
    // Items and steps pair up by index. With three items and two steps, a match at index 2 ends
    // here with an empty step, and noMatchStep is not used.
    engine::Log::Error("{} has no step for {}", ToString(), NameOf(otherItems[i]));
    return {};
  }
  return noMatchStep;
}

