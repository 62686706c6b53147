#include "scene/camera_effects.h"

#include "core/persistence/quality_settings_manager.h"
#include "engine/rendering/camera.h"
#include "interaction/hotspot.h"

namespace {

const engine::Register<ScreenBlitEffect> registerScreenBlitEffect;
const engine::Register<CameraCommandBufferEffect> registerCameraCommandBufferEffect;

void RefreshAll() {
  for (const auto& effect : engine::FindObjectsOfType<CameraCommandBufferEffect>()) effect->Refresh();
}
const engine::Hook<>::Entry refreshWithQuality(QualitySettingsManager::effectsChanged, &RefreshAll);

void ReadHighlightSpeed(engine::Camera& camera, float& speed) {
  if (const auto effect = camera.GetComponent<CameraCommandBufferEffect>()) speed = effect->speed;
}
const engine::Hook<engine::Camera&, float&>::Entry readHighlightSpeed(Hotspot::readHighlightSpeed,
                                                                      &ReadHighlightSpeed);

}  // namespace

void CameraCommandBufferEffect::Describe(engine::TypeInfo& type) {
  type.Field("speed", &CameraCommandBufferEffect::speed);
}

void CameraCommandBufferEffect::Refresh() {
  const auto quality = QualitySettingsManager::instance;
  const auto antiAliasing = GetComponent<ScreenBlitEffect>();
  if (quality && antiAliasing) antiAliasing->SetEnabled(quality->EffectsEnabled());
}
