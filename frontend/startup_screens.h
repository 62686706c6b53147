#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/rendering/assets.h"

/// Warms one shader variant collection every 150 frames, then loads the next start-up scene 10.2 s
/// after the last.
class ShaderWarmupLoader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::int32_t frameCounter = 0;
  std::vector<engine::Ref<engine::ShaderVariantCollection>> variantCollections;
  std::int32_t nextIndex = 0;

 private:
  void Start() override;
  void Update() override;
};

/// The warm-up screen without the warm-up: on its 60th frame it loads the same scene 10.2 s later.
class DelayedSceneLoad : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::int32_t frameCounter = 0;

 private:
  void Start() override { frameCounter = 0; }
  void Update() override;
};
