/*
 * Keeps a slider and one volume channel in step, with the slider as the source: Update copies its
 * value into the channel and applies it, highlighted or not. Input moves only the slider, so a
 * step reaches the volume on the next Update.
 */
#include "frontend/audio/volume_slider.h"

#include <algorithm>

#include "core/event_bus.h"
#include "core/events.h"
#include "core/platform_input.h"
#include "frontend/audio/audio_volume_settings.h"
#include "frontend/config.h"
#include "interaction/highlight_target.h"

namespace {
const engine::Register<VolumeSlider> registerVolumeSlider{"Edits one volume through a slider."};
}

void VolumeSlider::Describe(engine::TypeInfo& type) {
  type.Field("channel", &VolumeSlider::channel);
  type.Field("step", &VolumeSlider::step);
  type.Field("slider", &VolumeSlider::slider);
  type.Field("item", &VolumeSlider::item);
  type.Field("stepAxis", &VolumeSlider::stepAxis);
  type.Field("resetButton", &VolumeSlider::resetButton);
  type.Field("repeatDelay", &VolumeSlider::repeatDelay);
  type.Field("repeatTimer", &VolumeSlider::repeatTimer);
  type.Operation("ResetToDefault", &VolumeSlider::ResetToDefault);
  type.Operation("StepUp", &VolumeSlider::StepUp);
  type.Operation("RefreshFromSettings", &VolumeSlider::RefreshFromSettings);
}

void VolumeSlider::OnEnable() {
  // An item assigned in the scene data wins; otherwise the one on this object is used.
  if (!item) item = GetComponent<HighlightTargetBase>();
  listening_.Listen<OnVolumeSlidersRefresh>({this, &VolumeSlider::RefreshFromSettings});
}

void VolumeSlider::OnDisable() {
  listening_.Reset();
}

void VolumeSlider::Update() {
  if (float* volume = AudioVolumeSettings::Current(channel)) {
    *volume = slider->value();
    AudioVolumeSettings::Apply(channel);
  }
  if (!item || !item->highlighted) return;
  // Read before the repeat timer, so a recent step does not delay a reset.
  if (resetButton && resetButton->GetButtonDown()) ResetToDefault();

  // Unscaled time keeps the repeat working while the game's time scale is 0. With a delay of 0.25,
  // a held axis steps about four times a second.
  repeatTimer = std::max(0.0f, repeatTimer - engine::Time::unscaledDeltaTime());
  if (repeatTimer > 0) return;
  const float threshold = config::kVolumeAxisThreshold;
  // A missing step axis reads as 0, which passes neither threshold.
  const auto stepAxisValue = [&] { return stepAxis ? stepAxis->GetAxis() : 0.0f; };
  // The step axis lowers where the engine axis raises.
  if (stepAxisValue() > threshold || AxisOrZero(config::kMenuHorizontalAxis) < -threshold) Move(-step);
  if (stepAxisValue() < -threshold || AxisOrZero(config::kMenuHorizontalAxis) > threshold) Move(step);
}

void VolumeSlider::Move(float by) {
  slider->SetValue(slider->value() + by);
  repeatTimer = repeatDelay;
}

// Volume and slider change together; otherwise the next Update would copy the old slider value
// back over the default.
void VolumeSlider::ResetToDefault() {
  if (float* volume = AudioVolumeSettings::Current(channel)) {
    *volume = *AudioVolumeSettings::Default(channel);
    slider->SetValue(*volume);
  }
  AudioVolumeSettings::ApplyAll();
}

void VolumeSlider::StepUp() {
  slider->SetValue(slider->value() + step);
  if (float* volume = AudioVolumeSettings::Current(channel)) *volume = slider->value();
}

void VolumeSlider::RefreshFromSettings() {
  slider->SetValue(AudioVolumeSettings::GetVolume(channel));
}
