/*
 * Fits scenes to graphics settings with two independent components. `QualityLevelObjects` reads
 * the engine's level once, at its start, and shows the matching group. `GraphicsQualitySwitcher`
 * changes the level by steps, and `ApplySceneRules` edits the scene's objects, sets shadows and
 * arms a watch that `Update` then polls.
 */
#include "core/persistence/graphics_switchers.h"

#include <algorithm>

#include "core/text.h"
#include "engine/rendering/particle_system.h"

namespace {

using engine::QualitySettings;

const engine::Register<QualityLevelObjects> registerQualityLevelObjects{
    "Shows one of three groups of objects by the engine's quality level when its scene starts."};
const engine::Register<GraphicsQualitySwitcher> registerGraphicsQualitySwitcher{
    "Per-scene graphics rules and steps of the engine's quality level."};

/// The layer that the rules move objects to.
constexpr int kRuleLayer = 26;
/// Frames between two checks of the prefab watch.
constexpr std::int32_t kWatchInterval = 30;

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const engine::Ref<engine::GameObject>& object : objects) object->SetActive(active);
}

}  // namespace

void QualityLevelObjects::Describe(engine::TypeInfo& type) {
  type.Field("highObjects", &QualityLevelObjects::highObjects);
  type.Field("mediumObjects", &QualityLevelObjects::mediumObjects);
  type.Field("lowObjects", &QualityLevelObjects::lowObjects);
}

void QualityLevelObjects::Start() {
  const std::int32_t level = QualitySettings::GetQualityLevel();
  engine::Log::Info("Quality level {}", level);
  if (level <= 0) {
    // In each branch the chosen group is switched on last, so an object that is also listed in
    // another group ends up active.
    SetAllActive(highObjects, false);
    SetAllActive(mediumObjects, false);
    SetAllActive(lowObjects, true);
  } else if (level == 1) {
    SetAllActive(highObjects, false);
    SetAllActive(lowObjects, false);
    SetAllActive(mediumObjects, true);
  } else {
    SetAllActive(mediumObjects, false);
    SetAllActive(lowObjects, false);
    SetAllActive(highObjects, true);
  }
}

void GraphicsQualitySwitcher::Describe(engine::TypeInfo& type) {
  type.Field("prefab", &GraphicsQualitySwitcher::prefab);
  type.Field("effectsSceneName", &GraphicsQualitySwitcher::effectsSceneName);
  type.Field("layerSceneFragment", &GraphicsQualitySwitcher::layerSceneFragment);
  type.Field("layerObjectNames", &GraphicsQualitySwitcher::layerObjectNames);
  type.Field("cleanupSceneName", &GraphicsQualitySwitcher::cleanupSceneName);
  type.Field("cleanupObjectNames", &GraphicsQualitySwitcher::cleanupObjectNames);
  type.Field("watchSceneName", &GraphicsQualitySwitcher::watchSceneName);
  type.Field("watchedObjectName", &GraphicsQualitySwitcher::watchedObjectName);
  type.Field("anchorObjectName", &GraphicsQualitySwitcher::anchorObjectName);
  type.Field("shadowTable", &GraphicsQualitySwitcher::shadowTable);
  type.Operation("ApplySceneRules", &GraphicsQualitySwitcher::ApplySceneRules);
  type.Operation("RaiseQualityLevel", &GraphicsQualitySwitcher::RaiseQualityLevel);
  type.Operation("LowerQualityLevel", &GraphicsQualitySwitcher::LowerQualityLevel);
}

void GraphicsQualitySwitcher::ApplySceneRules(std::string sceneName) {
  spawned = nullptr;
  // Back to waiting, so the watch can spawn its prefab once more for this scene.
  watchState = 0;
  if (sceneName != effectsSceneName) {
    for (const auto& effect : engine::FindObjectsOfType<engine::ParticleSystem>())
      engine::DestroyImmediate(effect);
  }
  // Matches a part of the name, where the other rules compare the whole, so several scenes can
  // share this rule. Object names that find nothing are skipped.
  if (ContainsText(sceneName, layerSceneFragment)) {
    for (const std::string& name : layerObjectNames) {
      if (const auto object = engine::GameObject::Find(name)) object->SetLayer(kRuleLayer);
    }
  }
  if (sceneName == cleanupSceneName) {
    for (const std::string& name : cleanupObjectNames) {
      if (const auto object = engine::GameObject::Find(name)) engine::Destroy(object);
    }
  }
  // Also turns the watch off when the rules are applied for any other scene.
  watchActive = sceneName == watchSceneName;
  ApplySceneShadows(sceneName);
  frameCounter = 0;
}

void GraphicsQualitySwitcher::ApplySceneShadows(const std::string& sceneName) {
  // The first row with the scene's name wins; later duplicates have no effect.
  const auto rule = std::ranges::find(shadowTable, sceneName, &SceneShadowRule::sceneName);
  if (rule == shadowTable.end()) return SetShadows(true, 1);
  SetShadows(rule->flag, rule->shadows);
}

void GraphicsQualitySwitcher::SetShadows(bool flag, std::int32_t shadowQuality) {
  sceneFlag = flag;
  // Clamped before the cast, so a table value outside 0 to 2 still gives one of the three
  // settings: 5 becomes 2.
  QualitySettings::shadows = static_cast<engine::ShadowQuality>(std::clamp(shadowQuality, 0, 2));
}

void GraphicsQualitySwitcher::RaiseQualityLevel() {
  SetQualityIndex(qualityIndex + 1);
}

void GraphicsQualitySwitcher::LowerQualityLevel() {
  SetQualityIndex(qualityIndex - 1);
}

void GraphicsQualitySwitcher::SetQualityIndex(std::int32_t index) {
  // Six level names make 5 the highest index, so raising from 5 gives 6 and is clamped back to 5.
  // The index is the component's own count and is not read from the engine: from 0, the first
  // raise sets level 1 whatever level was in force.
  const auto highest = static_cast<std::int32_t>(levelNames.size()) - 1;
  qualityIndex = std::clamp(index, 0, highest);
  QualitySettings::SetQualityLevel(qualityIndex, true);
}

void GraphicsQualitySwitcher::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &GraphicsQualitySwitcher::HandleSceneLoaded});
}

void GraphicsQualitySwitcher::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &GraphicsQualitySwitcher::HandleSceneLoaded});
}

void GraphicsQualitySwitcher::Update() {
  // The counter stands still while the watch is off. Once armed from 0, the first 29 updates
  // return here and the 30th makes the check.
  if (!watchActive || ++frameCounter < kWatchInterval) return;
  frameCounter = 0;
  CheckWatch();
}

void GraphicsQualitySwitcher::CheckWatch() {
  const engine::Ref<engine::GameObject> anchor = engine::GameObject::Find(anchorObjectName);
  // Each check moves at most one state on, from 0 to 1 to 2. In state 2 neither branch applies, so
  // a watched object that comes back spawns nothing until the rules are applied again. An object
  // that comes and goes between two checks is not noticed.
  if (watchState == 0 && engine::GameObject::Find(watchedObjectName)) {
    // Without an anchor in the scene the prefab is created with no parent.
    spawned = engine::Instantiate(prefab, anchor ? &anchor->transform() : nullptr);
    watchState = 1;
  } else if (watchState == 1 && !engine::GameObject::Find(watchedObjectName)) {
    engine::Destroy(spawned);
    watchState = 2;
  }
}
