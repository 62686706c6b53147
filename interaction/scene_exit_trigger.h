#pragma once

#include "engine/engine.h"

/// Marks a way out of the scene, which a hotspot may name. The zone's own walking in and scene change
/// come with the scene behaviours; so far a trigger is only noted.
class SceneExitTrigger : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Starts the exit as walking into it does.
  void Trigger();

  engine::Ref<engine::GameObject> exitPrefab;
  bool triggered = false;
  bool exitStarted = false;
};
