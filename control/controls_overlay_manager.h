#pragma once

#include "engine/engine.h"
#include "interaction/controls_overlay.h"

/// The persistent manager of the touch interface: the touch interaction menu, the on-screen buttons
/// and the choice buttons that live on the overlay. It holds no touch menu or layout yet, so what it
/// would pass on to them is dropped.
class ControlsOverlayManager : public ControlsOverlay {
 public:
  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] static engine::Ref<ControlsOverlayManager> Find();

  void Setup() {}
  void OpenInteractionMenu(engine::Ref<Hotspot> hotspot, engine::Vector3 point) override;
  void SetControlsBlocked(bool blocked) override { controlsBlocked_ = blocked; }
  [[nodiscard]] bool controlsBlocked() const { return controlsBlocked_; }
  [[nodiscard]] engine::Ref<engine::Transform> GetButtonContainer() const override { return {}; }

 private:
  void Awake() override { Instance = this; }

  bool controlsBlocked_ = false;
};
