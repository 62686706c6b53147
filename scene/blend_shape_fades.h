#pragma once

#include "engine/characters/lip_sync.h"
#include "engine/engine.h"

/// A lip-sync blend system that is always ready and drives nothing of its own.
class CustomBlendSystem : public engine::BlendSystem {
 public:
  static void Describe(engine::TypeInfo& type);

 protected:
  void MarkReady() override { SetReady(true); }
};
