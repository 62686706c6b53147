#pragma once

#include <cstdint>

#include "engine/engine.h"

/// The persistent manager of the touch interface. So far it only keeps the options that the controls
/// settings apply to it.
class ControlsOverlayManager : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The manager, or none with an error logged.
  [[nodiscard]] static engine::Ref<ControlsOverlayManager> Find();

  /// Scale mode 0 or 1 picks a menu scale and size step 0 to 2 a text size; other values leave them.
  void ApplyOptions(std::int32_t scaleMode, std::int32_t sizeStep, bool overlayFlag);
  void SetMenuScale(float) {}
  void SetAlpha(float) {}

  static inline auto& Instance = engine::RunStatic<engine::Ref<ControlsOverlayManager>>();

  float alpha = 0.85f;
  /// The touch menu's scale.
  float menuScale = 0.8f;
  /// The factor of the inventory panel's text size.
  float textSize = 1;
  /// The overlay option, inverted.
  bool DarkControls = false;

 private:
  void Awake() override;
  void OnDestroy() override;
};
