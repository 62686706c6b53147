#pragma once

#include "engine/engine.h"

/// The persistent manager that spawns the loading picture just before a scene load.
class LoadingIndicator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// None when the game has no indicator.
  [[nodiscard]] static engine::Ref<LoadingIndicator> Instance();

  /// The spawned object belongs to the scene being left and goes with it.
  void Show();
  /// Forgets the spawned object without destroying it.
  void Clear();
  /// True from `Show` until the next scene has loaded.
  [[nodiscard]] bool IsShown() const { return isShown_; }

  engine::Ref<engine::GameObject> indicatorPrefab;
  engine::Ref<engine::GameObject> spawnedIndicator;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void HandleSceneLoaded(const engine::Scene& scene);

  bool isShown_ = false;
};
