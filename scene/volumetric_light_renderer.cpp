/*
 * Keeps one camera's volumetric-light textures at the size of its view, prepares one of them
 * before a render and merges it into the image afterwards. WatchResolution compares setting and
 * size in Update and has RebuildBuffers replace the textures. PrepareFrame then records the depth
 * reduction and the clear into the shared buffer and raises the frame signal, whose listeners can
 * append draws. ComposeImage blurs that same texture and adds it to the picture. Both need the
 * textures to be built before the first render.
 */
#include "scene/volumetric_light_renderer.h"

#include <array>

#include "engine/data/text_asset.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/render_settings.h"
#include "scene/config.h"
#include "scene/dds_noise_volume.h"

namespace {

const engine::Register<VolumetricLightRenderer> registerVolumetricLightRenderer{
    "The camera side of the volumetric lighting."};

using engine::Ref;
using engine::RenderTexture;
using engine::RenderTextureFormat;

// Takes the place of the camera's own near plane in the matrix handed to the lights; the far plane
// stays the camera's.
constexpr float kPrepareNearPlane = 0.01f;
/// Devices at this shader level or below downsample depth with passes of their own.
constexpr std::int32_t kLowEndShaderLevel = 40;
// These number passes of `blurMaterial`, which also holds the blur passes that ComposeImage picks
// by number, so they must follow the pass order of its shader.
constexpr std::int32_t kHalfDepthPass = 4;
constexpr std::int32_t kQuarterDepthPass = 6;
constexpr std::int32_t kLowEndHalfDepthPass = 10;
constexpr std::int32_t kLowEndQuarterDepthPass = 11;

/// The 8 by 8 ordered dither, row by row from the bottom.
constexpr std::array<std::uint8_t, 64> kDither = {
    3,   192, 51,  239, 15,  204, 62,  251, 129, 66,  176, 113, 141, 78,  188, 125,
    35,  223, 19,  207, 47,  235, 31,  219, 160, 98,  145, 82,  172, 109, 156, 94,
    11,  200, 58,  247, 7,   196, 54,  243, 137, 74,  184, 121, 133, 70,  180, 117,
    43,  231, 27,  215, 39,  227, 23,  211, 168, 105, 153, 90,  164, 102, 149, 86};

// Takes the reference itself so that it can null it: a size that a rebuild leaves out then reads
// as absent instead of pointing at a destroyed texture.
void DestroyTexture(Ref<RenderTexture>& texture) {
  if (texture) engine::Destroy(texture);
  texture = nullptr;
}

Ref<RenderTexture> MakeTexture(std::int32_t width, std::int32_t height, RenderTextureFormat format,
                               engine::FilterMode filter, std::string_view name) {
  const Ref<RenderTexture> texture = RenderTexture::Create(width, height, 0, format, std::string(name));
  texture->filterMode = filter;
  return texture;
}

Ref<RenderTexture> MakeLight(std::int32_t width, std::int32_t height, std::string_view name) {
  return MakeTexture(width, height, RenderTextureFormat::ARGBHalf, engine::FilterMode::Bilinear, name);
}

// Point filtering keeps a read from mixing the depths of neighbouring texels, which would give a
// depth that no surface has.
Ref<RenderTexture> MakeDepth(std::int32_t width, std::int32_t height, std::string_view name) {
  const Ref<RenderTexture> texture =
      MakeTexture(width, height, RenderTextureFormat::RFloat, engine::FilterMode::Point, name);
  texture->Create();
  return texture;
}

std::int32_t PropertyId(std::string_view name) {
  return engine::Shader::PropertyToId(name);
}

}  // namespace

void VolumetricLightRenderer::Describe(engine::TypeInfo& type) {
  type.Field("bufferResolution", &VolumetricLightRenderer::bufferResolution);
}

Ref<RenderTexture> VolumetricLightRenderer::CurrentLightBuffer() const {
  switch (bufferResolution) {
    case VolumetricResolution::Half: return halfLight;
    case VolumetricResolution::Quarter: return quarterLight;
    default: return fullLight;
  }
}

Ref<RenderTexture> VolumetricLightRenderer::CurrentDepthBuffer() const {
  switch (bufferResolution) {
    case VolumetricResolution::Half: return halfDepth;
    case VolumetricResolution::Quarter: return quarterDepth;
    default: return nullptr;
  }
}

void VolumetricLightRenderer::WatchResolution() {
  if (currentResolution != bufferResolution) {
    currentResolution = bufferResolution;
    RebuildBuffers();
  }
  // Before the first build there is no texture, which counts as another size.
  if (!fullLight || fullLight->width != camera->pixelWidth() || fullLight->height != camera->pixelHeight()) {
    RebuildBuffers();
  }
}

// The full-size texture is built at any setting because ComposeImage brings the smaller ones up
// into it. Sizes use whole-number division: a view of 1366 x 770 gives 683 x 385 at half and 341 x
// 192 at quarter.
void VolumetricLightRenderer::RebuildBuffers() {
  const std::int32_t width = camera->pixelWidth();
  const std::int32_t height = camera->pixelHeight();
  DestroyTexture(fullLight);
  fullLight = MakeLight(width, height, config::kVolumetricFullLightName);

  DestroyTexture(halfDepth);
  DestroyTexture(halfLight);
  // Quarter size needs these too, since PrepareFrame records the half depth on its way to the
  // quarter one.
  if (bufferResolution == VolumetricResolution::Half || bufferResolution == VolumetricResolution::Quarter) {
    halfLight = MakeLight(width / 2, height / 2, config::kVolumetricHalfLightName);
    halfDepth = MakeDepth(width / 2, height / 2, config::kVolumetricHalfDepthName);
  }

  DestroyTexture(quarterLight);
  DestroyTexture(quarterDepth);
  if (bufferResolution == VolumetricResolution::Quarter) {
    quarterLight = MakeLight(width / 4, height / 4, config::kVolumetricQuarterLightName);
    quarterDepth = MakeDepth(width / 4, height / 4, config::kVolumetricQuarterDepthName);
  }
}

// The shared buffer is emptied first because its commands are recorded anew; otherwise the last
// frame's blits and draws would run again. The signal comes last, since a draw appended before the
// clear would be wiped.
void VolumetricLightRenderer::PrepareFrame() {
  const engine::Matrix4x4 projection = engine::SystemInfo::TextureProjection(
      engine::Perspective(camera->fieldOfView, camera->aspect(), kPrepareNearPlane, camera->farClipPlane));
  viewProjection_ = projection * camera->worldToCameraMatrix();

  sharedBuffer->Clear();
  const bool lowEnd = engine::SystemInfo::graphicsShaderLevel <= kLowEndShaderLevel;
  Ref<RenderTexture> target = fullLight;
  if (bufferResolution == VolumetricResolution::Quarter || bufferResolution == VolumetricResolution::Half) {
    sharedBuffer->Blit({}, engine::RenderTarget(halfDepth), blurMaterial, lowEnd ? kLowEndHalfDepthPass : kHalfDepthPass);
    target = halfLight;
  }
  // At quarter size both branches run: `halfDepth` is recorded, then `quarterDepth`, and the
  // target moves on from `halfLight` to `quarterLight`.
  if (bufferResolution == VolumetricResolution::Quarter) {
    sharedBuffer->Blit({}, engine::RenderTarget(quarterDepth), blurMaterial, lowEnd ? kLowEndQuarterDepthPass : kQuarterDepthPass);
    target = quarterLight;
  }
  sharedBuffer->SetRenderTarget(engine::RenderTarget(target));
  sharedBuffer->ClearRenderTarget(false, true, {0, 0, 0, 1});

  BindBlurTextures();
  if (!frameStarting_.empty()) frameStarting_.Raise(this, viewProjection_);
}

// Bound again for each frame because a rebuild replaces the textures; sizes that the setting
// leaves out are bound as null. Dither and noise go to global slots, where other materials can
// read them as well.
void VolumetricLightRenderer::BindBlurTextures() {
  blurMaterial->SetTexture(PropertyId(config::volumetric::kHalfDepth), halfDepth);
  blurMaterial->SetTexture(PropertyId(config::volumetric::kHalfLight), halfLight);
  blurMaterial->SetTexture(PropertyId(config::volumetric::kQuarterDepth), quarterDepth);
  blurMaterial->SetTexture(PropertyId(config::volumetric::kQuarterLight), quarterLight);
  engine::Shader::SetGlobalTexture(PropertyId(config::volumetric::kDither), ditherTexture);
  engine::Shader::SetGlobalTexture(PropertyId(config::volumetric::kNoise), noiseTexture);
}

void VolumetricLightRenderer::ComposeImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
  struct Chain {
    Ref<RenderTexture> texture;
    std::int32_t there, back, up;
  };
  // At quarter size `quarterLight` goes through pass 8 into the temporary, through pass 9 back and
  // through pass 7 into `fullLight`. At full size passes 0 and 1 are enough, and -1 skips the step
  // up.
  const Chain chain = bufferResolution == VolumetricResolution::Half      ? Chain{halfLight, 2, 3, 5}
                      : bufferResolution == VolumetricResolution::Quarter ? Chain{quarterLight, 8, 9, 7}
                                                                          : Chain{fullLight, 0, 1, -1};
  const Ref<RenderTexture> temporary =
      RenderTexture::GetTemporary(chain.texture->width, chain.texture->height, 0, RenderTextureFormat::ARGBHalf);
  temporary->filterMode = engine::FilterMode::Bilinear;
  engine::Graphics::Blit(chain.texture, temporary, blurMaterial, chain.there);
  engine::Graphics::Blit(temporary, chain.texture, blurMaterial, chain.back);
  if (chain.up >= 0) engine::Graphics::Blit(chain.texture, fullLight, blurMaterial, chain.up);
  RenderTexture::ReleaseTemporary(temporary);

  // `fullLight` is the source of the blit, so the image itself has to reach the material through a
  // property.
  additiveMaterial->SetTexture(PropertyId(config::volumetric::kSource), source);
  engine::Graphics::Blit(fullLight, destination, additiveMaterial, 0);
}

void VolumetricLightRenderer::BuildDitherTexture() {
  if (ditherTexture) return;
  ditherTexture = engine::Texture2D::Create(8, 8, std::string(config::kVolumetricDitherName));
  ditherTexture->filterMode = engine::FilterMode::Point;
  for (std::int32_t i = 0; i < 64; ++i) {
    // The entry 192 becomes 192 / 255, about 0.753, in all four channels. Entry 8, the 35, lands
    // at x 0, y 1.
    const float value = static_cast<float>(kDither[static_cast<std::size_t>(i)]) / 255;
    ditherTexture->SetPixel(i % 8, i / 8, {value, value, value, value});
  }
  ditherTexture->Apply();
}

void VolumetricLightRenderer::LoadNoiseVolume() {
  LoadNoiseVolumeFrom(engine::TextAsset::Load(std::string(config::kVolumetricNoisePath)));
}

// A missing asset is logged, an unreadable one just returns; either way `noiseTexture` keeps what
// it held before.
void VolumetricLightRenderer::LoadNoiseVolumeFrom(Ref<engine::TextAsset> asset) {
  if (!asset) {
    engine::Log::Error("There is no noise volume at {}", config::kVolumetricNoisePath);
    return;
  }
  const std::optional<NoiseVolume> volume = ReadDdsNoiseVolume(asset->bytes());
  if (!volume) return;
  noiseTexture = engine::Texture3D::Create(volume->width, volume->height, volume->depth,
                                           std::string(config::kVolumetricNoiseName));
  noiseTexture->pixels.resize(volume->texels.size());
  for (std::size_t i = 0; i < volume->texels.size(); ++i) {
    const float value = static_cast<float>(volume->texels[i]) / 255;
    noiseTexture->pixels[i] = {value, value, value, value};
  }
  noiseTexture->Apply();
}

// Builds a closed cone with its apex at the origin, opening along +z to radius 1 at z 1. Vertex 0
// is the apex and 1 the centre of the cap. Three rings of 16 follow: from 2 at z 0.9 with radius
// 0.9, from 18 on the rim, from 34 on the cap with radius 0.9.
Ref<engine::Mesh> VolumetricLightRenderer::BuildSpotMesh() {
  constexpr std::int32_t kSegments = 16;
  constexpr float kStep = 0.3926991f;
  const Ref<engine::Mesh> mesh = engine::CreateAsset<engine::Mesh>(std::string(config::kVolumetricSpotMeshName));
  std::vector<engine::Vector3> vertices(50);
  std::vector<engine::Color> colours(50, {1, 1, 1, 1});
  colours[0] = colours[1] = {0, 0, 0, 0};
  vertices[1] = {0, 0, 1};
  float theta = 0;
  for (std::size_t i = 0; i < kSegments; ++i, theta += kStep) {
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    vertices[2 + i] = {-0.9f * c, 0.9f * s, 0.9f};
    vertices[18 + i] = {-c, s, 1};
    // Alpha drops to 0 on the rim, while the rings on either side of it keep 1.
    colours[18 + i] = {1, 1, 1, 0};
    vertices[34 + i] = {-0.9f * c, 0.9f * s, 1};
  }
  std::vector<std::int32_t> indices;
  // 16 triangles round the apex, 32 in each of the two bands and 16 in the cap make 96, or 288
  // indices.
  indices.reserve(288);
  const auto triangle = [&](std::int32_t a, std::int32_t b, std::int32_t c) { indices.insert(indices.end(), {a, b, c}); };
  for (std::int32_t i = 2; i <= 16; ++i) triangle(0, i, i + 1);
  triangle(0, 17, 2);
  // A band joins the ring at `first` to the ring 16 vertices on. The inner loop covers 15 of the
  // 16 quads; the two triangles after it close the ring, for example 17 and 33 to 2 and 18.
  for (const std::int32_t first : {2, 18}) {
    for (std::int32_t i = first; i <= first + 14; ++i) {
      triangle(i, i + 16, i + 1);
      triangle(i + 1, i + 16, i + 17);
    }
    triangle(first, first + 15, first + 16);
    triangle(first + 16, first + 15, first + 31);
  }
  // The ring is walked the other way round than at the apex, so that the cap faces out of the cone
  // as the sides do.
  for (std::int32_t k = 34; k <= 48; ++k) triangle(1, k + 1, k);
  triangle(1, 34, 49);

  mesh->vertices = std::move(vertices);
  mesh->colors = std::move(colours);
  mesh->SetIndices(0, std::move(indices));
  mesh->RecalculateBounds();
  return mesh;
}
