#pragma once

#include "interaction/interaction_step.h"

/// Walks a character to a target. A new ground target ends a chain that is on this step.
class WalkToTargetInteraction : public InteractionStep {
 public:
  void Tick() override {}
};
