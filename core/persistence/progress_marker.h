#pragma once

#include <cstdint>

#include "engine/engine.h"

/// Raises the stored progress to its own when its scene starts, and never lowers it.
class ProgressMarker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void RaiseProgress();

  std::int32_t progress = 0;

 private:
  void Start() override { RaiseProgress(); }
};
