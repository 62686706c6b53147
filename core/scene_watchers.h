#pragma once

#include "engine/engine.h"

/// Remembers across scene loads whether the scene loaded last starts the story afresh.
class SceneLoadWatcher : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void RecordScene(const engine::Scene& scene);

  bool resetSceneLoaded = false;
  /// Cleared by every scene load; the game never sets it.
  bool secondFlag = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Marks for scene objects to carry.
class EmptyMarkerA final : public engine::Behaviour {};
class EmptyMarkerB final : public engine::Behaviour {};
