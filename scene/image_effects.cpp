/*
 * Two image effects run a shader over what the camera has rendered. Each takes its shader once,
 * `ScreenBlitEffect` from the quality manager in `Start` and `ScreenShaderEffect` by name in
 * `Awake`, and builds a material from it. `OnRenderImage` then writes fresh values into that
 * material for every image before the blit. A missing or unsupported shader is logged and switches
 * the component off.
 */
#include "scene/image_effects.h"

#include "core/persistence/quality_settings_manager.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/screen.h"
#include "scene/config.h"

namespace {

const engine::Register<ScreenBlitEffect> registerScreenBlitEffect{
    "The camera's anti-aliasing: runs the quality manager's shader over the whole image."};
const engine::Register<ScreenShaderEffect> registerScreenShaderEffect{
    "An image effect with a shader of its own and four values for it."};

bool IsUsable(const engine::Ref<engine::Shader>& shader) {
  return shader && shader->isSupported();
}

}  // namespace

void ScreenBlitEffect::Describe(engine::TypeInfo& /*type*/) {}

void ScreenBlitEffect::Start() {
  // Without the manager there is no shader to take, which is the same as a missing one.
  const auto quality = QualitySettingsManager::instance;
  shader = quality ? quality->shader : nullptr;
  PrepareMaterial();
}

void ScreenBlitEffect::PrepareMaterial() {
  if (IsUsable(shader)) {
    // An existing material stays even if `shader` has changed since it was made, so a new shader
    // takes effect only once `material` has been cleared.
    if (!material) material = engine::Material::Create(shader);
    return;
  }
  engine::Log::Error("{}", config::kAntiAliasingOffLine);
  SetEnabled(false);
}

void ScreenBlitEffect::OnRenderImage(engine::Ref<engine::RenderTexture> source,
                                     engine::Ref<engine::RenderTexture> destination) {
  // Before its first `Start` an effect added this frame has no material yet: the image passes through.
  if (!material) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  const engine::Resolution screen = engine::Screen::resolution();
  // Converted before dividing, because `1 / width` in whole numbers would be 0 on any screen wider
  // than one pixel.
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  material->SetVector(engine::Shader::PropertyToId(config::kTexelSizeProperty), {1 / w, 1 / h, 0, 0});
  // Two texels in x and y, half a texel in z and w: 1920 x 1080 gives about 0.00104, 0.00185,
  // 0.00026 and 0.00046.
  material->SetVector(engine::Shader::PropertyToId(config::kScaledTexelSizeProperty),
                      {2 / w, 2 / h, 0.5f / w, 0.5f / h});
  engine::Graphics::Blit(source, destination, material, -1);
}

void ScreenShaderEffect::Describe(engine::TypeInfo& type) {
  type.Field("Value1", &ScreenShaderEffect::Value1);
  type.Field("Value2", &ScreenShaderEffect::Value2);
  type.Field("Value3", &ScreenShaderEffect::Value3);
  type.Field("Value4", &ScreenShaderEffect::Value4);
}

void ScreenShaderEffect::Awake() {
  shader = engine::Shader::Find(config::kScreenShader);
  if (!IsUsable(shader)) {
    engine::Log::Error("{}", config::kScreenShaderOffLine);
    SetEnabled(false);
    return;
  }
  material = engine::Material::Create(shader);
}

void ScreenShaderEffect::OnRenderImage(engine::Ref<engine::RenderTexture> source,
                                       engine::Ref<engine::RenderTexture> destination) {
  if (!material) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // Paired by position with `kScreenShaderValues`. The loop is bounded by that list, so it may
  // name at most as many properties as there are values here.
  const float values[] = {Value1, Value2, Value3, Value4};
  for (std::size_t i = 0; i < config::kScreenShaderValues.size(); ++i) {
    material->SetFloat(engine::Shader::PropertyToId(config::kScreenShaderValues[i]), values[i]);
  }
  engine::Graphics::Blit(source, destination, material, -1);
}
