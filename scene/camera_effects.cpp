#include "scene/camera_effects.h"

#include "core/persistence/quality_settings_manager.h"

namespace {

const engine::Register<ScreenBlitEffect> registerScreenBlitEffect;
const engine::Register<CameraCommandBufferEffect> registerCameraCommandBufferEffect;

}  // namespace

void CameraCommandBufferEffect::Describe(engine::TypeInfo& type) {
  type.Field("speed", &CameraCommandBufferEffect::speed);
}

void CameraCommandBufferEffect::Refresh() {
  const auto quality = QualitySettingsManager::instance;
  const auto antiAliasing = GetComponent<ScreenBlitEffect>();
  if (quality && antiAliasing) antiAliasing->SetEnabled(quality->EffectsEnabled());
}
