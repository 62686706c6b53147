#pragma once

#include "interaction/interaction_step.h"

/// A spoken line. It says nothing yet; the chain runner knows it by its type.
class SpeechStep : public InteractionStep {
 public:
  void Tick() override { done = true; }
};
