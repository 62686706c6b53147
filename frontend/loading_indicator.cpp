#include "frontend/loading_indicator.h"

#include "core/find_instance.h"
#include "core/global_game_state.h"
#include "frontend/config.h"

namespace {

const engine::Register<LoadingIndicator> registerLoadingIndicator;

auto& instance = engine::RunStatic<engine::Ref<LoadingIndicator>>();

void ShowForSceneSwitch() {
  if (const auto indicator = LoadingIndicator::Instance()) indicator->Show();
}
const engine::Hook<>::Entry showForSceneSwitch(GlobalGameState::sceneSwitching, &ShowForSceneSwitch);

}  // namespace

void LoadingIndicator::Describe(engine::TypeInfo& type) {
  type.Field("indicatorPrefab", &LoadingIndicator::indicatorPrefab);
  type.Operation("Show", &LoadingIndicator::Show);
  type.Operation("Clear", &LoadingIndicator::Clear);
}

engine::Ref<LoadingIndicator> LoadingIndicator::Instance() {
  return FindInstance(instance, config::kLoadingIndicatorObjectName);
}

void LoadingIndicator::Show() {
  isShown_ = true;
  // A missing picture must not end the scene switch that shows it.
  engine::Guard(this, [this] { spawnedIndicator = engine::Instantiate(indicatorPrefab); });
}

void LoadingIndicator::Clear() {
  isShown_ = false;
  spawnedIndicator = nullptr;
}

void LoadingIndicator::Awake() {
  gameObject().KeepAcrossSceneLoads();
  if (instance) {
    engine::Destroy(&gameObject());
  } else {
    instance = this;
  }
}

void LoadingIndicator::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &LoadingIndicator::HandleSceneLoaded});
}

void LoadingIndicator::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &LoadingIndicator::HandleSceneLoaded});
}

void LoadingIndicator::OnDestroy() {
  instance = nullptr;
}

void LoadingIndicator::HandleSceneLoaded(const engine::Scene&) {
  isShown_ = false;
}
