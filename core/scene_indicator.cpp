/*
 * Keeps a shown flag beside a spawned object. `Show` raises the flag, and `Clear` or the next
 * scene load lowers it; loads are heard only while the component is enabled. `WaitIndicator` adds
 * one stored instance, set in `Awake` and looked up by object name when there is none, which
 * `Waiting` asks.
 */
#include "core/scene_indicator.h"

#include "core/config.h"
#include "core/find_instance.h"

namespace {

const engine::Register<WaitIndicator> registerWaitIndicator{"While shown, the pointer ignores input."};

auto& waitInstance = engine::RunStatic<engine::Ref<WaitIndicator>>();

}  // namespace

void SceneIndicator::Describe(engine::TypeInfo& type) {
  type.Field("indicatorPrefab", &SceneIndicator::indicatorPrefab);
  type.Operation("Show", &SceneIndicator::Show);
  type.Operation("Clear", &SceneIndicator::Clear);
}

void SceneIndicator::Show() {
  // Raised before the spawn, so the flag stands even if the spawn fails.
  isShown_ = true;
  // A missing picture must not end the scene switch that shows it.
  engine::Guard(this, [this] { spawnedIndicator = engine::Instantiate(indicatorPrefab); });
}

void SceneIndicator::Clear() {
  isShown_ = false;
  spawnedIndicator = nullptr;
}

void SceneIndicator::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &SceneIndicator::HandleSceneLoaded});
}

void SceneIndicator::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &SceneIndicator::HandleSceneLoaded});
}

// Lowers only the flag; `spawnedIndicator` is left as it was.
void SceneIndicator::HandleSceneLoaded(const engine::Scene&) {
  isShown_ = false;
}

void WaitIndicator::Describe(engine::TypeInfo& type) {
  SceneIndicator::Describe(type);
}

engine::Ref<WaitIndicator> WaitIndicator::Instance() {
  return FindInstance(waitInstance, config::kWaitIndicatorObjectName);
}

bool WaitIndicator::Waiting() {
  const engine::Ref<WaitIndicator> indicator = Instance();
  return indicator && indicator->IsShown();
}

void WaitIndicator::Awake() {
  // Without this the indicator would go with its scene and miss the load that lowers its flag.
  gameObject().KeepAcrossSceneLoads();
  waitInstance = this;
}

void WaitIndicator::OnDestroy() {
  // Whichever indicator goes: the next `Instance` finds one by its name again.
  waitInstance = nullptr;
}
