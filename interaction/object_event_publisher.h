#pragma once

#include "engine/engine.h"

/// A trigger volume that announces the hotspots entering and leaving it. A collider without a
/// hotspot is announced as none.
class ObjectEventPublisher : public engine::Behaviour {
 public:
  static void AnnounceEnter(engine::Ref<engine::Collider> other);
  static void AnnounceExit(engine::Ref<engine::Collider> other);

 private:
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override { AnnounceEnter(other); }
  void OnTriggerExit(engine::Ref<engine::Collider> other) override { AnnounceExit(other); }
};
