#pragma once

#include "core/events.h"
#include "interaction/interaction_step.h"
#include "interaction/timed_steps.h"

/// Hands the player an inventory item.
class GiveItemStep : public InstantStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  engine::Ref<engine::GameObject> item;
};

/// Has the main character reach out, and part-way through swaps an object of the scene for an item.
class PickUpStep : public CountdownStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  void Tick() override;

  float duration = 1;
  /// Seconds until the hand reaches the object.
  float delay = 0.5f;
  CharacterSignal signal = CharacterSignal::B;
  engine::Ref<engine::GameObject> worldObject;
  engine::Ref<engine::GameObject> item;

 private:
  void PickUp();

  float delayTimer_ = 0;
  /// Never cleared: a later run plays the animation but picks nothing up.
  bool handled_ = false;
};

/// Takes an item from the player, if it is held. It reports busy even for a silent hotspot.
class ConsumeItemStep : public InstantStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  engine::Ref<engine::GameObject> item;
};
