#pragma once

#include "engine/engine.h"

class Hotspot;

/// Lets a double tap run an action of the hotspot on the same object without the menu.
class HotspotClickRelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Runs the first of verbs 2, 3 and 1 that resolves to a step.
  void Trigger();

 private:
  void Awake() override;

  void Relay(void (Hotspot::*runVerb)());

  engine::Ref<Hotspot> hotspot_;
};
