#pragma once

#include "core/scene_indicator.h"

/// The persistent manager that spawns the loading picture just before a scene load. The first to wake
/// is the instance; a later one destroys itself.
class LoadingIndicator : public SceneIndicator {
 public:
  static void Describe(engine::TypeInfo& type);

  /// None when the game has no indicator.
  [[nodiscard]] static engine::Ref<LoadingIndicator> Instance();

 private:
  void Awake() override;
  void OnDestroy() override;
};
