#pragma once

#include <cstdint>

#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"

class HighlightTargetBase;
class PlatformInput;

/// Edits one volume through a slider. Its value reaches the volume every frame, however it was moved;
/// the step axis and the reset button act only while the menu item on its object is highlighted.
class VolumeSlider : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Every channel's default into its volume and this slider; then applies all.
  void ResetToDefault();
  /// Raises the slider by a step; the next frame applies it.
  void StepUp();
  /// Sets the slider to its channel's volume as heard, the master included.
  void RefreshFromSettings();

  /// 0, 1, 2, or 3 for the master.
  std::int32_t channel = 0;
  float step = 0.1f;
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<HighlightTargetBase> item;
  /// Positive lowers the volume.
  engine::Ref<PlatformInput> stepAxis;
  engine::Ref<PlatformInput> resetButton;
  /// Unscaled seconds between two steps of a held axis.
  float repeatDelay = 0.25f;
  float repeatTimer = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Move(float by);

  Subscription listening_;
};
