/*
 * Draws a glow around tagged objects in two stages per frame. Before the camera renders,
 * RecordSilhouettes rewrites a command buffer that paints the objects into silhouettes_; in the
 * image step, ComposeHighlight blurs that texture and lays it over the picture. Both stages pass
 * the CanDraw gate and share the buffer, texture and materials that OnEnable builds and OnDisable
 * destroys. Two hooks serve other code: one refreshes the anti-aliasing component when the quality
 * effects change, the other hands out the glow's speed.
 */
#include "scene/camera_effects.h"

#include <algorithm>
#include <string>

#include "core/persistence/quality_settings_manager.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/renderer.h"
#include "interaction/config.h"
#include "interaction/hotspot.h"
#include "scene/config.h"
#include "scene/image_effects.h"

namespace {

const engine::Register<CameraCommandBufferEffect> registerCameraCommandBufferEffect{
    "The camera's glow around highlighted hotspots."};

void RefreshAll() {
  for (const auto& effect : engine::FindObjectsOfType<CameraCommandBufferEffect>()) effect->Refresh();
}
const engine::Hook<>::Entry refreshWithQuality(QualitySettingsManager::effectsChanged, &RefreshAll);

// Leaves speed at the caller's value when the camera has no such effect.
void ReadHighlightSpeed(engine::Camera& camera, float& speed) {
  if (const auto effect = camera.GetComponent<CameraCommandBufferEffect>()) speed = effect->speed;
}
const engine::Hook<engine::Camera&, float&>::Entry readHighlightSpeed(Hotspot::readHighlightSpeed,
                                                                      &ReadHighlightSpeed);

// Shared by OnEnable and OnDisable, since the buffer has to be removed from the same event it was
// added to.
constexpr auto kBeforeOpaqueEffects = engine::CameraEvent::BeforeImageEffectsOpaque;

}  // namespace

void CameraCommandBufferEffect::Describe(engine::TypeInfo& type) {
  type.Field("BlurSpread", &CameraCommandBufferEffect::BlurSpread);
  type.Field("BlurIterations", &CameraCommandBufferEffect::BlurIterations);
  type.Field("ExtractValue", &CameraCommandBufferEffect::ExtractValue);
  type.Field("CompositeValue", &CameraCommandBufferEffect::CompositeValue);
  type.Field("HighlightColor", &CameraCommandBufferEffect::HighlightColor);
  type.Field("speed", &CameraCommandBufferEffect::speed);
}

void CameraCommandBufferEffect::Refresh() {
  const auto quality = QualitySettingsManager::instance;
  const auto antiAliasing = GetComponent<ScreenBlitEffect>();
  // Unlike ApplyEffectsSetting, this never adds the component, so a quality change leaves a camera
  // without one as it is.
  if (quality && antiAliasing) antiAliasing->SetEnabled(quality->EffectsEnabled());
}

void CameraCommandBufferEffect::ApplyEffectsSetting() {
  auto antiAliasing = GetComponent<ScreenBlitEffect>();
  if (!antiAliasing) antiAliasing = gameObject().AddComponent<ScreenBlitEffect>();
  if (const auto quality = QualitySettingsManager::instance) antiAliasing->SetEnabled(quality->EffectsEnabled());
}

void CameraCommandBufferEffect::OnEnable() {
  using engine::Shader;
  // The order must match the members of Properties, which are filled by position; all have the
  // same type, so a swapped pair would still compile.
  ids_ = {Shader::PropertyToId(config::kBlurOffsetsProperty),
          Shader::PropertyToId(config::kExtractValueProperty),
          Shader::PropertyToId(config::kBlurredSilhouettesProperty),
          Shader::PropertyToId(config::kHighlightTintProperty),
          Shader::PropertyToId(config::kCompositeValueProperty),
          Shader::PropertyToId(config::kSilhouetteTextureProperty),
          Shader::PropertyToId(config::kHighlightLevelProperty)};

  ApplyEffectsSetting();
  camera_ = GetComponent<engine::Camera>();
  if (camera_->actualRenderingPath() == engine::RenderingPath::Forward) {
    camera_->depthTextureMode |= engine::kDepthTexture;
  }
  camera_->allowHDR = false;
  camera_->allowMSAA = false;

  buffer_ = engine::CommandBuffer::Create(std::string(config::kHighlightTag));
  camera_->AddCommandBuffer(kBeforeOpaqueEffects, buffer_);
  silhouettes_ = engine::RenderTexture::Create(camera_->pixelWidth(), camera_->pixelHeight(), 0,
                                               engine::RenderTextureFormat::Default,
                                               std::string(config::kSilhouetteTextureName));

  if (const auto blur = Shader::Find(config::kHighlightBlurShader)) {
    blurMaterial_ = engine::Material::Create(blur);
    if (const auto composite = Shader::Find(config::kHighlightCompositeShader)) {
      compositeMaterial_ = engine::Material::Create(composite);
    }
  }
  // The composite shader is sought only once the blur shader is found, so the absence of either
  // ends here. Nothing sets active_ back to true, so this component stays off for good, while
  // ComposeHighlight goes on copying the image through.
  if (!blurMaterial_ || !compositeMaterial_) {
    engine::Log::Info("{}", config::kHighlightShaderMissingLine);
    active_ = false;
  }
}

void CameraCommandBufferEffect::OnDisable() {
  if (buffer_) {
    if (camera_) camera_->RemoveCommandBuffer(kBeforeOpaqueEffects, buffer_);
    engine::DestroyImmediate(buffer_);
  }
  engine::DestroyImmediate(blurMaterial_);
  engine::DestroyImmediate(compositeMaterial_);
  engine::DestroyImmediate(silhouettes_);
}

bool CameraCommandBufferEffect::CanDraw() const {
  const auto quality = QualitySettingsManager::instance;
  // active_ also vouches for both materials, which the drawing code uses without a check of its
  // own.
  return active_ && quality && quality->HasRegistered();
}

void CameraCommandBufferEffect::RecordSilhouettes() {
  // Gated off, the buffer keeps its last commands, which the camera goes on running.
  if (!CanDraw() || !camera_ || !buffer_) return;
  const std::int32_t width = camera_->pixelWidth();
  const std::int32_t height = camera_->pixelHeight();
  if (!silhouettes_ || silhouettes_->width != width || silhouettes_->height != height) {
    // The old texture is destroyed, not left behind at every resize.
    engine::DestroyImmediate(silhouettes_);
    silhouettes_ = engine::RenderTexture::Create(width, height, 0, engine::RenderTextureFormat::Default,
                                                 std::string(config::kSilhouetteTextureName));
  }
  buffer_->Clear();
  buffer_->SetRenderTarget(engine::Ref<engine::Texture>(silhouettes_), engine::RenderTarget::Kind::CameraDepth);
  // Clears colour but not depth: the depth bound here is the camera's own, and clearing it would
  // erase what the scene has drawn there.
  buffer_->ClearRenderTarget(false, true, {0, 0, 0, 1});
  for (const auto& object : engine::GameObject::FindGameObjectsWithTag(config::kHighlightTag)) RecordObject(*object);
}

void CameraCommandBufferEffect::RecordObject(engine::GameObject& object) {
  engine::Ref<engine::Renderer> renderer;
  engine::Ref<engine::Mesh> mesh;
  // One search finds the renderer; only a skinned one first needs a second, for a mesh renderer after it.
  const auto first = object.GetComponent<engine::Renderer>();
  if (!first) return;
  auto meshRenderer = first.As<engine::MeshRenderer>();
  if (!meshRenderer) meshRenderer = object.GetComponent<engine::MeshRenderer>();
  if (meshRenderer) {
    const auto filter = object.GetComponent<engine::MeshFilter>();
    if (!filter) return;
    renderer = meshRenderer;
    mesh = filter->sharedMesh;
  } else if (const auto skinned = first.As<engine::SkinnedMeshRenderer>()) {
    renderer = skinned;
    mesh = skinned->sharedMesh;
  } else {
    return;
  }
  // Searched up the hierarchy, so one hotspot can set the level of several tagged meshes below it.
  const auto hotspot = object.GetComponentInParent<Hotspot>();
  if (!hotspot || !mesh) return;
  const std::vector<engine::Ref<engine::Material>> materials = renderer->materials();
  if (materials.empty()) return;

  for (std::int32_t subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
    const auto last = static_cast<std::int32_t>(materials.size()) - 1;
    // Sub-meshes beyond the material list reuse its last entry: with 2 materials and 4 sub-meshes
    // the picks are 0, 1, 1, 1. An empty list has already returned above, so the index cannot fall
    // below 0.
    const engine::Ref<engine::Material>& material = materials[static_cast<std::size_t>(std::min(subMesh, last))];
    if (material && material->mainTexture) {
      buffer_->SetGlobalTexture(ids_.silhouetteTexture, material->mainTexture);
      buffer_->EnableShaderKeyword(std::string(config::kSilhouetteAlphaTestKeyword));
    } else {
      // The keyword carries over from one recorded draw to the next, so it has to be switched off
      // again after a textured sub-mesh.
      buffer_->DisableShaderKeyword(std::string(config::kSilhouetteAlphaTestKeyword));
    }
    // The level is fixed at recording time; a fading glow moves on only because the buffer is
    // rewritten before each render.
    buffer_->SetGlobalFloat(ids_.level, hotspot->HighlightLevel());
    buffer_->DrawRenderer(renderer, compositeMaterial_, subMesh, 0);
  }
}

void CameraCommandBufferEffect::ComposeHighlight(engine::Ref<engine::RenderTexture> source,
                                                 engine::Ref<engine::RenderTexture> destination) {
  using engine::Graphics;
  // The destination has to be written even when nothing glows, or the camera's image would not
  // reach the next step.
  if (!CanDraw() || !silhouettes_) {
    Graphics::Blit(source, destination);
    return;
  }
  const auto temporary = engine::RenderTexture::GetTemporary(source->width, source->height, 0, source->format);
  temporary->filterMode = engine::FilterMode::Point;
  source->filterMode = engine::FilterMode::Bilinear;

  // A first blur at unit offsets softens the raw silhouettes before extraction. The two textures
  // take turns as source and target, because a blit should not read the texture it writes.
  blurMaterial_->SetVector(ids_.blurOffsets, {1, -1, 0, 0});
  Graphics::Blit(silhouettes_, temporary, blurMaterial_, 0);
  Graphics::Blit(temporary, silhouettes_, blurMaterial_, 1);

  compositeMaterial_->SetFloat(ids_.extractValue, ExtractValue);
  Graphics::Blit(silhouettes_, temporary, compositeMaterial_, 2);

  // Each round widens the offset: a spread of 2 with 2 iterations gives 2, then 4. A round starts
  // and ends in temporary, so with 0 iterations the composite gets the extracted silhouettes as
  // they are.
  for (std::int32_t i = 1; i <= BlurIterations; ++i) {
    const float offset = BlurSpread * static_cast<float>(i);
    blurMaterial_->SetVector(ids_.blurOffsets, {offset, -offset, 0, 0});
    Graphics::Blit(temporary, silhouettes_, blurMaterial_, 0);
    Graphics::Blit(silhouettes_, temporary, blurMaterial_, 1);
  }

  compositeMaterial_->SetTexture(ids_.blurredSilhouettes, temporary);
  compositeMaterial_->SetColor(ids_.tint, HighlightColor);
  compositeMaterial_->SetFloat(ids_.compositeValue, CompositeValue);
  Graphics::Blit(source, destination, compositeMaterial_, 3);

  engine::RenderTexture::ReleaseTemporary(temporary);
  // The blur has used silhouettes_ as scratch space, so nothing in it is worth keeping; the next
  // recorded pass clears it before drawing.
  silhouettes_->DiscardContents();
}
