#pragma once

#include "engine/engine.h"

/// Moves its object after a target, usually the player character. So far it only keeps the target
/// that it is handed; the movement comes with the scene behaviours.
class RailFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Follows another target from the next frame on; nothing else changes.
  void SetTarget(engine::Ref<engine::Transform> target) { Target = target; }

  engine::Ref<engine::Transform> Target;
};
