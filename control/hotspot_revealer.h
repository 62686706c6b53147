#pragma once

#include <vector>

#include "core/event_bus.h"
#include "engine/engine.h"

class Hotspot;

/// Keeps the hotspots that announce themselves and lights or unlights them all at once.
class HotspotRevealer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void RevealAll();
  void HideAll();

  std::vector<engine::Ref<Hotspot>> hotspots;
  bool revealed = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void HandleAdded(engine::Ref<Hotspot> hotspot);
  void HandleRemoved(engine::Ref<Hotspot> hotspot);

  Subscription listening_;
};
