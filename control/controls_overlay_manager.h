#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "interaction/controls_overlay.h"

/// The persistent manager of the touch interface: the touch interaction menu, the on-screen buttons
/// and the choice buttons that live on the overlay. It holds no touch menu or layout yet, so what it
/// would pass on to them is dropped; the controls options it keeps.
class ControlsOverlayManager : public ControlsOverlay {
 public:
  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] static engine::Ref<ControlsOverlayManager> Find();

  void Setup() {}
  void OpenInteractionMenu(engine::Ref<Hotspot> hotspot, engine::Vector3 point) override;
  void SetControlsBlocked(bool blocked) override { controlsBlocked_ = blocked; }
  [[nodiscard]] bool controlsBlocked() const { return controlsBlocked_; }
  [[nodiscard]] engine::Ref<engine::Transform> GetButtonContainer() const override { return {}; }

  /// Scale mode 0 or 1 picks a menu scale and size step 0 to 2 a text size; other values leave them.
  void ApplyOptions(std::int32_t scaleMode, std::int32_t sizeStep, bool overlayFlag);
  void SetMenuScale(float) {}
  void SetAlpha(float) {}

  float alpha = 0.85f;
  /// The touch menu's scale.
  float menuScale = 0.8f;
  /// The factor of the inventory panel's text size.
  float textSize = 1;
  /// The overlay option, inverted.
  bool DarkControls = false;

 private:
  void Awake() override { Instance = this; }

  bool controlsBlocked_ = false;
};
