#pragma once

#include "engine/engine.h"

/// Of the objects that carry one, only the last to wake survives.
class SingletonSlot : public engine::Behaviour {
 private:
  void Awake() override;
};
