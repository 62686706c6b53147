/*
 * Turns a trigger into a direct run of one verb of the hotspot on the same object, which Awake
 * looks up and Trigger relies on.
 */
#include "interaction/hotspot_click_relay.h"

#include "core/events.h"
#include "interaction/hotspot.h"

namespace {
const engine::Register<HotspotClickRelay> registerHotspotClickRelay{
    "Lets a double tap run an action of the hotspot on the same object without the menu."};
}

void HotspotClickRelay::Describe(engine::TypeInfo& type) {
  type.Operation("Trigger", &HotspotClickRelay::Trigger);
}

void HotspotClickRelay::Trigger() {
  engine::Log::Info("Relaying a click to {}", name());
  // The checks look through conditional branches, but the run starts at the unresolved step. If
  // none of the three resolves, nothing runs, not even the fallback.
  if (hotspot_->Verb2Action()) {
    Relay(&Hotspot::RunVerb2);
  } else if (hotspot_->Verb3Action()) {
    Relay(&Hotspot::RunVerb3);
  } else if (hotspot_->Verb1Action()) {
    Relay(&Hotspot::RunVerb1);
  }
}

void HotspotClickRelay::Awake() {
  hotspot_ = GetComponent<Hotspot>();
}

void HotspotClickRelay::Relay(void (Hotspot::*runVerb)()) {
  Hotspot& hotspot = *hotspot_;
  if (!hotspot.silent) EventBus<OnHotspotRelay>::Raise(hotspot_);
  (hotspot.*runVerb)();
}
