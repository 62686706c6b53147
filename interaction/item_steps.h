#pragma once

#include "interaction/interaction_step.h"

/// Hands the player an inventory item.
class GiveItemStep : public InstantStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  engine::Ref<engine::GameObject> item;
};
