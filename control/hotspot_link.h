#pragma once

#include "engine/engine.h"

class Hotspot;

/// Lets a collider that carries no hotspot stand for one. Without a hotspot it is no link.
class HotspotLink : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<Hotspot> hotspot;
};

/// Set while the pointer controller sees a chain run.
class InputBusyFlag {
 public:
  static inline bool& Active = engine::RunStatic(false);
};
