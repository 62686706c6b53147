/*
 * Collects hotspots from added and removed events while enabled, and switches all their highlights
 * together. The revealed flag carries the last choice over to hotspots that arrive later, so
 * newcomers match the rest.
 */
#include "control/hotspot_revealer.h"

#include <algorithm>

#include "core/events.h"
#include "interaction/hotspot.h"

namespace {

const engine::Register<HotspotRevealer> registerHotspotRevealer{
    "Keeps the hotspots that announce themselves and lights or unlights them all at once."};

}  // namespace

void HotspotRevealer::Describe(engine::TypeInfo& type) {
  type.Field("hotspots", &HotspotRevealer::hotspots);
  type.Operation("RevealAll", &HotspotRevealer::RevealAll);
  type.Operation("HideAll", &HotspotRevealer::HideAll);
}

void HotspotRevealer::OnEnable() {
  listening_.Listen<OnRevealableAdded>({this, &HotspotRevealer::HandleAdded})
      .Listen<OnRevealableRemoved>({this, &HotspotRevealer::HandleRemoved});
}

void HotspotRevealer::OnDisable() {
  listening_.Reset();
}

void HotspotRevealer::HandleAdded(engine::Ref<Hotspot> hotspot) {
  // The list is kept across a disable and is also a described field, so a hotspot may announce
  // itself when already listed; a second entry is refused.
  if (!hotspot || std::ranges::find(hotspots, hotspot) != hotspots.end()) return;
  hotspots.push_back(hotspot);
  if (revealed) hotspot->ShowHighlight();
}

void HotspotRevealer::HandleRemoved(engine::Ref<Hotspot> hotspot) {
  const auto found = std::ranges::find(hotspots, hotspot);
  if (found == hotspots.end()) return;
  hotspots.erase(found);
  // Once erased, the hotspot is out of HideAll's reach, so its light goes out here.
  if (revealed && hotspot) hotspot->HideHighlight();
}

void HotspotRevealer::RevealAll() {
  revealed = true;
  for (const engine::Ref<Hotspot>& hotspot : hotspots) {
    if (hotspot) hotspot->ShowHighlight();
  }
}

void HotspotRevealer::HideAll() {
  revealed = false;
  for (const engine::Ref<Hotspot>& hotspot : hotspots) {
    if (hotspot) hotspot->HideHighlight();
  }
}
