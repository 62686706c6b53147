#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// Places the player at its spawn point when a named story flag has the expected value.
class FlagSpawnPoint : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Apply();

  std::string flagName;
  bool expectedValue = false;
  engine::Ref<engine::Transform> spawnPoint;
  bool foundValue = false;
};

/// Puts the player, when the scene starts, at the spawn point of the scene it came from, or at the
/// default one.
class SpawnPointSelector : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Place();
  /// None when nothing matches and there is no default.
  [[nodiscard]] engine::Ref<engine::Transform> SelectSpawn(const std::string& sceneName);

  std::vector<engine::Ref<engine::Transform>> spawnPoints;
  std::vector<std::string> arrivalScenes;
  engine::Ref<engine::GameObject> defaultSpawn;
  bool placed = false;

 private:
  void Update() override;

  [[nodiscard]] engine::Ref<engine::Transform> DefaultSpawn() const;

  bool reportedShortList_ = false;
};

/// The persistent watcher that shows an overlay while a marker object exists in its scene, once a run.
class MarkerOverlaySpawner : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] static engine::Ref<MarkerOverlaySpawner> Instance();

  bool overlayArmed = false;
  std::int32_t overlayFrameCounter = 0;
  std::int32_t overlayState = 0;
  engine::Ref<engine::GameObject> overlayPrefab;
  engine::Ref<engine::GameObject> overlayInstance;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void HandleSceneLoaded(const engine::Scene& scene);
};
