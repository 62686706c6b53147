#pragma once

#include <string>

#include "interaction/config.h"
#include "interaction/interaction_step.h"

/// Takes a hotspot out of the player's reach, or brings it back.
class InteractionLayerToggle : public InstantStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  engine::Ref<Hotspot> target;
  /// Whether the renderers and colliders of the target and its active children are switched too.
  bool alsoSwitchRenderers = false;
  std::string hiddenLayerName{config::kHiddenLayerName};
  /// The target first ends the chain it is running.
  bool disable = false;
};

/// Activates an object, or retires it: an item leaves the inventory, a hotspot deactivates once it is
/// idle, and anything else deactivates at once.
class InteractionActivator : public InstantStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  engine::Ref<engine::GameObject> target;
  bool deactivate = false;
};

/// Asks for another scene. It is never done: the chain stays busy until the scene is replaced.
class SceneChangeStep : public InteractionStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  void Tick() override {}

  std::string sceneName;
  /// Typically a fader.
  engine::Ref<engine::GameObject> prefab;
  /// Its position is where the player arrives in the next scene.
  engine::Ref<engine::Transform> spawnPoint;

 private:
  engine::Coroutine RequestAfterDelay();
};
