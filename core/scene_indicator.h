#pragma once

#include "engine/engine.h"

/// A persistent manager that spawns an indicator object (a spinner, say) for the scene being left: the
/// copy goes with that scene, and every scene load clears the shown flag.
class SceneIndicator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The spawned object belongs to the scene being left and goes with it.
  void Show();
  /// Forgets the spawned object without destroying it.
  void Clear();
  /// True from `Show` until the next scene has loaded.
  [[nodiscard]] bool IsShown() const { return isShown_; }

  engine::Ref<engine::GameObject> indicatorPrefab;
  engine::Ref<engine::GameObject> spawnedIndicator;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleSceneLoaded(const engine::Scene& scene);

  bool isShown_ = false;
};

/// While shown, the pointer ignores input. The last to wake is the instance; an earlier one stays.
class WaitIndicator : public SceneIndicator {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The stored indicator, else the one on the object of the fixed name; none when there is neither.
  [[nodiscard]] static engine::Ref<WaitIndicator> Instance();
  /// Whether an indicator exists and is shown.
  [[nodiscard]] static bool Waiting();

 private:
  void Awake() override;
  void OnDestroy() override;
};
