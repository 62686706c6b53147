#pragma once

#include "interaction/interaction_step.h"

/// Holds the chain until more than `duration` seconds of scaled time have passed.
class InteractionWait : public InteractionStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  void Tick() override;

  float duration = 1;

 private:
  float timer_ = 0;
};
