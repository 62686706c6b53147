#pragma once

#include <vector>

#include "core/event_bus.h"
#include "engine/rendering/assets.h"
#include "interaction/interaction_step.h"

class InventorySlot;

/// Turns the pointer into an item cursor and goes on according to the object that the player picks.
/// Objects are told apart by name. Picking nothing matches nothing.
class InteractionItemChoice : public InteractionStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  void Tick() override;
  void Finish() override;

  /// Looks at the target item only.
  void HandleSlotPicked(engine::Ref<InventorySlot> slot);
  void HandleItemPicked(engine::Ref<Hotspot> picked);

  void Accept() { ContinueWith(matchStep); }
  void ContinueWith(engine::Ref<InteractionStep> step);
  /// Ends the chain, as closing the inventory panel does.
  void End() { done = true; }

  engine::Ref<engine::Texture> cursor;
  engine::Ref<InteractionStep> noMatchStep;
  engine::Ref<engine::Component> targetItem;
  engine::Ref<InteractionStep> matchStep;
  /// Further accepted objects, and the step for each, position by position.
  std::vector<engine::Ref<engine::Component>> otherItems;
  std::vector<engine::Ref<InteractionStep>> otherSteps;

 private:
  [[nodiscard]] engine::Ref<InteractionStep> StepFor(engine::Ref<engine::Component> picked) const;

  Subscription listening_;
};
