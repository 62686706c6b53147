/*
 * Pushes values into rendering every frame: a contrast into a post-processing profile, and a
 * rotation matrix into a text's material. The two contrast writers differ in their source, a
 * static setting or a slider, but share `WriteContrast`; if both target one profile, the last to
 * run in a frame wins. The rotator runs as an endless coroutine, started after `Awake` has looked
 * up its material.
 */
#include "scene/post_processing_appliers.h"

#include <glm/gtc/quaternion.hpp>

#include "core/persistence/controls_options_settings.h"
#include "scene/config.h"

namespace {

const engine::Register<PostProcessSettingApplier> registerPostProcessSettingApplier{
    "Writes the player's picture brightness into the camera's colour grading, every frame."};
const engine::Register<PostProcessAnimator> registerPostProcessAnimator{
    "Writes the value of a slider into the same contrast, at start and every frame."};
const engine::Register<MaterialMatrixRotator> registerMaterialMatrixRotator{
    "Turns a rotation matrix in its text's material, by `RotationSpeed` degrees a second about each axis."};

/// Changes only the contrast: every other value is written back as it was read.
void WriteContrast(engine::PostProcessingProfile& profile, float contrast) {
  // The settings are written back as a whole, so they are read first to keep the other values.
  engine::ColorGradingSettings settings = profile.colorGrading.settings();
  settings.basic.contrast = contrast;
  profile.colorGrading.set_settings(settings);
}

}  // namespace

void PostProcessSettingApplier::Describe(engine::TypeInfo& type) {
  type.Field("PostProcessTarget", &PostProcessSettingApplier::PostProcessTarget);
}

void PostProcessSettingApplier::ApplyContrast() {
  if (!PostProcessTarget || !PostProcessTarget->profile) {
    engine::Log::Error("{} {}", ToString(), config::kNoProfileLine);
    engine::Destroy(this);
    return;
  }
  // The setting is read afresh on each call, so a change shows with the next update.
  WriteContrast(*PostProcessTarget->profile, ControlsOptionsSettings::Brightness);
}

void PostProcessAnimator::Describe(engine::TypeInfo& type) {
  type.Field("ContrastValue", &PostProcessAnimator::ContrastValue);
  type.Field("PostProcessTarget", &PostProcessAnimator::PostProcessTarget);
  type.Field("SourceSlider", &PostProcessAnimator::SourceSlider);
}

void PostProcessAnimator::ApplyContrast() {
  if (!SourceSlider || !PostProcessTarget || !PostProcessTarget->profile) {
    engine::Log::Error("{} {}", ToString(), config::kAnimatorUnsetLine);
    SetEnabled(false);
    return;
  }
  // The field mirrors the slider, so a value set on it elsewhere is overwritten here.
  ContrastValue = SourceSlider->value();
  WriteContrast(*PostProcessTarget->profile, ContrastValue);
}

void MaterialMatrixRotator::Describe(engine::TypeInfo& type) {
  type.Field("RotationSpeed", &MaterialMatrixRotator::RotationSpeed);
}

void MaterialMatrixRotator::Awake() {
  text = GetComponent<engine::ui::StyledText>();
  // Without a text the material stays null, and `RotateLoop` keeps running without writing
  // anything.
  material = text ? text->fontMaterial() : nullptr;
}

engine::Coroutine MaterialMatrixRotator::RotateLoop() {
  const std::int32_t property = engine::Shader::PropertyToId(config::kTextRotationProperty);
  while (true) {
    const float t = engine::Time::time();
    // The angle comes from the total time, not from the previous matrix, so no rounding error
    // builds up. A change of speed therefore makes it jump: at 10 s, going from 10 to 20 degrees a
    // second turns 100 degrees into 200.
    if (material) material->SetMatrix(property, glm::mat4_cast(engine::Euler(RotationSpeed * t)));
    co_await engine::NextFrame();
  }
}
