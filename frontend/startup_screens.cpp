#include "frontend/startup_screens.h"

#include "frontend/config.h"
#include "frontend/scene_transitions.h"

namespace {

const engine::Register<ShaderWarmupLoader> registerShaderWarmupLoader;
const engine::Register<DelayedSceneLoad> registerDelayedSceneLoad;

void StartDelayedLoad(engine::Behaviour& host) {
  host.StartCoroutine(LoadSceneRoutine(
      std::string(config::kAfterWarmupSceneName),
      {.indicator = false, .wait = config::kWarmupLoadDelay, .logPrefix = "Start-up wait over, loading "}));
}

}  // namespace

void ShaderWarmupLoader::Describe(engine::TypeInfo& type) {
  type.Field("variantCollections", &ShaderWarmupLoader::variantCollections);
}

void ShaderWarmupLoader::Start() {
  frameCounter = 0;
  nextIndex = 0;
}

void ShaderWarmupLoader::Update() {
  if (++frameCounter != config::kWarmupFrameSpacing) return;
  if (nextIndex >= static_cast<std::int32_t>(variantCollections.size())) {
    // The counter stays at the spacing, so this happens once.
    engine::Log::Error("Shader warm-up complete");
    StartDelayedLoad(*this);
    return;
  }
  engine::Log::Error("Warming up shader collection {}", nextIndex);
  variantCollections[static_cast<std::size_t>(nextIndex)]->WarmUp();
  ++nextIndex;
  frameCounter = 0;
  engine::Log::Error("Next shader collection: {}", nextIndex);
}

void DelayedSceneLoad::Describe(engine::TypeInfo& type) {
  type.Field("frameCounter", &DelayedSceneLoad::frameCounter);
}

void DelayedSceneLoad::Update() {
  if (++frameCounter != config::kDelayedLoadFrame) return;
  engine::Log::Error("Start-up screen waiting");
  StartDelayedLoad(*this);
}
