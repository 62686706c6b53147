#pragma once

#include <string>

#include "engine/engine.h"

class PlatformInput;

/// A developer's way past a scene: the Space key or the skip button spawns the fader and loads the
/// target scene. Nothing stops a second press from loading it again.
class SceneSkipKey : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void LoadTarget();

  engine::Ref<PlatformInput> skipButton;
  engine::Ref<engine::GameObject> faderPrefab;
  /// Deactivated at start, when set.
  engine::Ref<engine::GameObject> hiddenObject;
  std::string targetSceneName;

 private:
  void Start() override;
  void Update() override;
};
