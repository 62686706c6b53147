#pragma once

// Scene components that fit a scene's content to the engine's own quality level, apart from the
// adaptive levels of `QualitySettingsManager`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/config.h"
#include "engine/engine.h"
#include "engine/rendering/quality_settings.h"

/// When its scene starts, shows one of three groups of objects by the engine's quality level: the low
/// ones at 0, the medium ones at 1, the high ones at 2 and above.
class QualityLevelObjects : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::vector<engine::Ref<engine::GameObject>> highObjects;
  std::vector<engine::Ref<engine::GameObject>> mediumObjects;
  std::vector<engine::Ref<engine::GameObject>> lowObjects;

 private:
  void Start() override;
};

/// A row of the switcher's shadow table.
struct SceneShadowRule {
  static constexpr std::string_view kClassName = "SceneShadowRule";
  static void Describe(auto& fields) {
    fields.Field("sceneName", &SceneShadowRule::sceneName);
    fields.Field("shadows", &SceneShadowRule::shadows);
    fields.Field("flag", &SceneShadowRule::flag);
  }

  std::string sceneName;
  /// 0 (off) or 1 (hard shadows only).
  std::int32_t shadows = 1;
  bool flag = true;
};

/// Per-scene graphics rules and steps of the engine's quality level. Nothing in the game applies the
/// rules: the scene-loaded notification only records the scene's name, and the prefab watch stays off
/// until something calls `ApplySceneRules`.
class GraphicsQualitySwitcher : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Removes, moves and watches objects as the scene's name asks, and sets its shadows.
  void ApplySceneRules(std::string sceneName);
  /// By the shadow table; a scene it does not list gets hard shadows and the flag set.
  void ApplySceneShadows(const std::string& sceneName);
  void SetShadows(bool flag, std::int32_t shadowQuality);
  [[nodiscard]] bool SceneFlag() const { return sceneFlag; }
  /// These two step the quality index within 0 to 5 and set the engine's level to it.
  void RaiseQualityLevel();
  void LowerQualityLevel();

  bool watchActive = false;
  /// Frames since the last check of the watch.
  std::int32_t frameCounter = 0;
  /// Shown while the watched object exists.
  engine::Ref<engine::GameObject> prefab;
  engine::Ref<engine::GameObject> spawned;
  /// 0 waiting for the watched object, 1 shown, 2 done.
  std::int32_t watchState = 0;
  bool sceneFlag = false;
  std::int32_t qualityIndex = 0;
  std::array<std::string, 6> levelNames{"Lowest", "Low", "Medium", "High", "Higher", "Highest"};

  // The rules, which are scene data.
  /// In every other scene the objects of the effect type are removed.
  std::string effectsSceneName{config::kSwitcherEffectsScene};
  /// A scene whose name contains this moves the two objects to layer 26.
  std::string layerSceneFragment{config::kSwitcherLayerFragment};
  std::vector<std::string> layerObjectNames;
  /// In the scene of this name the six objects are removed.
  std::string cleanupSceneName{config::kSwitcherCleanupScene};
  std::vector<std::string> cleanupObjectNames;
  /// The scene of the prefab watch, the object it waits for and the one the prefab goes under.
  std::string watchSceneName{config::kSwitcherWatchScene};
  std::string watchedObjectName{config::kSwitcherWatchedObject};
  std::string anchorObjectName{config::kSwitcherAnchorObject};
  std::vector<SceneShadowRule> shadowTable;
  /// The last scene the notification told of.
  std::string lastLoadedScene;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void HandleSceneLoaded(const engine::Scene& scene) { lastLoadedScene = scene.name; }
  void CheckWatch();
  void SetQualityIndex(std::int32_t index);
};
