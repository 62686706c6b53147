#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/rendering/assets.h"
#include "engine/runtime/hook.h"

/// The persistent manager that picks one of seven graphics levels and adapts it to the frame rate.
/// It also knows which objects want the highlight drawn.
class QualitySettingsManager : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Sets the resolution, shadows and effects of the current level.
  void ApplyQualityLevel();
  /// These two return false, and do nothing, at the end of the scale.
  bool RaiseLevel();
  bool LowerLevel();
  /// From 0, the plainest, to 6.
  [[nodiscard]] std::int32_t Level() const { return level_; }

  void StartAdaptive();
  void StopAdaptive() { adaptive_ = false; }
  [[nodiscard]] static bool IsAdaptiveScene(std::string_view sceneName);

  /// The objects that want the highlight drawn. Every scene load forgets them.
  void Register(engine::Ref<engine::Object> requester);
  void Unregister(engine::Ref<engine::Object> requester);
  [[nodiscard]] bool HasRegistered() const { return !requesters_.empty(); }

  [[nodiscard]] bool EffectsEnabled() const { return effectsEnabled_; }
  void SetEffects(bool on);
  void ToggleEffects() { SetEffects(!effectsEnabled_); }

  /// From 1 (3840 by 2160) down to 6 (256 by 144), fitted to the size and shape of the display.
  static void SetResolutionStep(std::int32_t step);
  /// 10 for none, 20 for hard shadows only, 30 for all. Other codes do nothing.
  static void SetShadowsByCode(std::int32_t code);

  template <std::derived_from<engine::Behaviour> Effect>
  static void DisableEvery() {
    for (const engine::Ref<Effect>& effect : engine::FindObjectsOfType<Effect>()) {
      if (effect) effect->SetEnabled(false);
    }
  }
  template <std::derived_from<engine::Behaviour> Effect>
  static void DestroyObjectsWith() {
    for (const engine::Ref<Effect>& effect : engine::FindObjectsOfType<Effect>()) {
      engine::Destroy(&effect->gameObject());
    }
  }

  /// The manager that woke last.
  static inline auto& instance = engine::RunStatic<engine::Ref<QualitySettingsManager>>();
  /// Refreshes whatever draws the effects, when `SetEffects` changes them: the camera effects.
  static constinit inline engine::Hook<> effectsChanged;

  /// Kept here for the `ScreenBlitEffect`, which is added to cameras at run time.
  engine::Ref<engine::Shader> shader;

 private:
  /// A stretch of game time over which the frame rate is averaged.
  struct Window {
    float start;
    float average;
    std::int64_t samples;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void HandleSceneLoaded(const engine::Scene& scene);
  bool MoveToLevel(std::int32_t level);
  void CloseWindow();

  bool effectsEnabled_ = false;
  std::vector<engine::Ref<engine::Object>> requesters_;
  std::int32_t rememberedPixelLights_ = 0;
  bool adaptive_ = false;
  /// The game time after which the next window opens.
  float nextCheck_ = 0;
  std::optional<Window> window_;
  float smoothedFrameTime_ = 0;
  std::int32_t level_ = 3;
};
