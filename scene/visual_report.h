#pragma once

#include <vector>

#include "engine/engine.h"

/// A developer's aid: logs how its targets look, one line each: the material their renderer shows,
/// their light's intensity, their blend-shape weights and their mesh's last vertex.
class VisualReport : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Report();

  std::vector<engine::Ref<engine::GameObject>> targets;
};
