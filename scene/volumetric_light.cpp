/*
 * Draws the volume of one light by recording commands whenever a `VolumetricLightRenderer`
 * announces a frame. `Start` creates the buffers and the material, `Update` empties the light's
 * own buffer, and `OnRendererFrame` writes the shared parameters and passes on to the record
 * method for the light's type. Those end in `RecordDraw` or `RecordBlit`, which put a shadowed
 * light into its own buffer and any other into the renderer's shared one. The material is kept
 * between frames, so a setting lasts until it is overwritten.
 */
#include "scene/volumetric_light.h"

#include <cmath>
#include <stdexcept>

#include "engine/rendering/quality_settings.h"
#include "engine/rendering/render_settings.h"
#include "scene/config.h"

namespace {

const engine::Register<VolumetricLight> registerVolumetricLight{"The light side of the volumetric lighting."};

namespace names = config::volumetric;
using engine::Matrix4x4;
using engine::Ref;
using engine::Vector3;
using engine::Vector4;

/// The comparison that always passes.
constexpr float kDepthTestAlways = 8;
/// 1 / 4π, the isotropic phase.
constexpr float kPhaseNormalisation = 0.07957747f;
// 180 / π, from radians to degrees.
constexpr float kDegrees = 57.29578f;
// The pass for directional lights; point lights use 0 and 2, spot lights 1 and 3.
constexpr std::int32_t kDirectionalPass = 4;

std::int32_t Id(std::string_view name) {
  return engine::Shader::PropertyToId(name);
}

// Writes the off state too, because the material would otherwise keep a keyword from an earlier
// frame after the light's settings change.
void SetKeyword(engine::Material& material, std::string_view keyword, bool on) {
  if (on) {
    material.EnableKeyword(keyword);
  } else {
    material.DisableKeyword(keyword);
  }
}

}  // namespace

void VolumetricLight::Describe(engine::TypeInfo& type) {
  type.Field("raySamples", &VolumetricLight::raySamples);
  type.Field("scattering", &VolumetricLight::scattering);
  type.Field("extinction", &VolumetricLight::extinction);
  type.Field("skyExtinction", &VolumetricLight::skyExtinction);
  type.Field("phaseAsymmetry", &VolumetricLight::phaseAsymmetry);
  type.Field("useHeightFog", &VolumetricLight::useHeightFog);
  type.Field("heightFalloff", &VolumetricLight::heightFalloff);
  type.Field("floorHeight", &VolumetricLight::floorHeight);
  type.Field("useNoise", &VolumetricLight::useNoise);
  type.Field("noiseFrequency", &VolumetricLight::noiseFrequency);
  type.Field("noiseStrength", &VolumetricLight::noiseStrength);
  type.Field("noiseBias", &VolumetricLight::noiseBias);
  type.Field("noiseDrift", &VolumetricLight::noiseDrift);
  type.Field("maxRayDistance", &VolumetricLight::maxRayDistance);
}

void VolumetricLight::Awake() {
  // The volume needs a light to shape it: one comes with the component.
  engine::RequireComponent<engine::Light>(gameObject());
  light_ = gameObject().GetComponent<engine::Light>();
}

void VolumetricLight::Start() {
  reversedDepth_ = engine::SystemInfo::usesReversedDepth();
  lightBuffer_ = engine::CommandBuffer::Create(std::string(config::kVolumetricLightBufferName));
  cascadeBuffer_ = engine::CommandBuffer::Create(std::string(config::kVolumetricCascadeBufferName));
  // Recorded once and not cleared by `Update`, unlike `lightBuffer_`. It runs after the shadow map
  // is drawn, when the active target is that map, and publishes it under a global name for the
  // later volume pass.
  cascadeBuffer_->SetGlobalTexture(Id(names::kCascadeShadowMap), engine::RenderTarget::Kind::CurrentActive);

  light_ = gameObject().GetComponent<engine::Light>();
  // The type is read once here to choose the events, while `OnRendererFrame` reads it every frame.
  // A directional light draws at a later event than the others, so its cascade map has been
  // published by then.
  if (light_->type == engine::LightType::Directional) {
    light_->AddCommandBuffer(engine::LightEvent::BeforeScreenspaceMask, lightBuffer_);
    light_->AddCommandBuffer(engine::LightEvent::AfterShadowMap, cascadeBuffer_);
  } else {
    light_->AddCommandBuffer(engine::LightEvent::AfterShadowMap, lightBuffer_);
  }

  const Ref<engine::Shader> shader = engine::Shader::Find(config::kVolumetricShader);
  // Leaves `material_` empty, which `OnRendererFrame` takes as a sign to draw nothing.
  if (!shader) throw std::runtime_error(std::string(config::kVolumetricShaderMissing));
  material_ = engine::Material::Create(shader);
}

void VolumetricLight::OnEnable() {
  // The event is reached through a static function and outlives this component, so `OnDisable` has
  // to remove the same pair of object and method.
  VolumetricLightRenderer::FrameStarting().Add({this, &VolumetricLight::OnRendererFrame});
}

void VolumetricLight::OnDisable() {
  VolumetricLightRenderer::FrameStarting().Remove({this, &VolumetricLight::OnRendererFrame});
}

void VolumetricLight::Update() {
  // Recording appends, so without this the draws of earlier frames would pile up and be repeated.
  // The buffer does not exist until `Start` has run.
  if (lightBuffer_) lightBuffer_->Clear();
}

void VolumetricLight::OnDestroy() {
  // The material was created in `Start` for this component alone, so it is released here; it is
  // empty if `Start` failed or never ran.
  if (material_) engine::Destroy(material_);
}

void VolumetricLight::OnRendererFrame(Ref<VolumetricLightRenderer> renderer, Matrix4x4 viewProjection) {
  // A light that is gone cannot come back through this path, so the handler unsubscribes instead
  // of testing again every frame. The checks below only skip the current frame.
  if (!light_ || isBeingDestroyed()) {
    VolumetricLightRenderer::FrameStarting().Remove({this, &VolumetricLight::OnRendererFrame});
    return;
  }
  if (!gameObject().activeInHierarchy() || !light_->enabled()) return;
  // Without its shader it has nothing to draw with; the others still draw.
  if (!material_) return;
  const Ref<engine::Camera> camera = engine::Camera::current();
  // The record methods and the inside tests dereference the current camera without checking, and
  // rely on this test.
  if (!camera) return;

  WriteCommonParameters(*renderer, *camera);
  switch (light_->type) {
    case engine::LightType::Point: RecordPoint(renderer, viewProjection); break;
    case engine::LightType::Spot: RecordSpot(renderer, viewProjection); break;
    case engine::LightType::Directional: RecordDirectional(renderer, viewProjection); break;
    default: break;
  }
}

void VolumetricLight::WriteCommonParameters(const VolumetricLightRenderer& renderer, const engine::Camera& camera) {
  engine::Material& m = *material_;
  const float g = phaseAsymmetry;
  m.SetVector(Id(names::kCameraForward), Vector4(camera.transform().forward(), 0));
  m.SetInt(Id(names::kSampleCount), raySamples);
  // Drift is multiplied by the frequency, so it scales along with the noise coordinates: a drift
  // of (2, 0) at frequency 0.5 is written as (1, 0).
  m.SetVector(Id(names::kNoiseVelocity), Vector4(noiseDrift.x, noiseDrift.y, 0, 0) * noiseFrequency);
  m.SetVector(Id(names::kNoiseData), {noiseFrequency, noiseStrength, noiseBias, 0});
  // The terms of the Henyey-Greenstein phase function that do not depend on the viewing angle. An
  // asymmetry of 0.5 gives 0.75, 1.25 and 1; an asymmetry of 0 gives 1, 1 and 0, which is even
  // scattering in all directions.
  m.SetVector(Id(names::kPhase), {1 - g * g, 1 + g * g, 2 * g, kPhaseNormalisation});
  // The last component is inverted: a `skyExtinction` of 0.9 is written as 0.1.
  m.SetVector(Id(names::kVolume), {scattering, extinction, light_->range, 1 - skyExtinction});
  m.SetTexture(Id(names::kDepthTexture), renderer.CurrentDepthBuffer());
  m.SetFloat(Id(names::kDepthTest), kDepthTestAlways);
  SetKeyword(m, names::kHeightFogKeyword, useHeightFog);
  if (useHeightFog) m.SetVector(Id(names::kHeightFog), {floorHeight, heightFalloff, 0, 0});
}

// Compares squared lengths to avoid a square root. The extra unit changes the pass shortly before
// the camera reaches the surface: with range 10, a camera 10.5 away gives 110.25 against 121 and
// counts as inside.
bool VolumetricLight::IsCameraInsidePointVolume() const {
  const Vector3 offset = engine::Camera::current()->transform().position() - transform().position();
  const float reach = light_->range + 1;
  return glm::dot(offset, offset) < reach * reach;
}

bool VolumetricLight::IsCameraInsideSpotVolume() const {
  const Vector3 offset = engine::Camera::current()->transform().position() - transform().position();
  // Turns away a camera beyond the far end, measured along the axis. One behind the light passes
  // here, but its angle to the axis is over 90 degrees and fails the test below for ordinary cone
  // angles.
  if (glm::dot(transform().forward(), offset) > light_->range + 1) return false;
  // Rounding can take the product of two unit vectors just past 1.
  const float cosine = engine::Clamp(glm::dot(transform().forward(), engine::Normalized(offset)), -1, 1);
  // `spotAngle` is the full angle, hence the half. The three added degrees widen the cone a
  // little: at 60 degrees the limit is 31.5 instead of 30.
  return std::acos(cosine) * kDegrees <= (light_->spotAngle + 3) * 0.5f;
}

// Beyond the shadow distance a point or spot light is still drawn, but as an unshadowed one
// through the shared buffer.
bool VolumetricLight::DrawsShadowed() const {
  const float distance =
      engine::Distance(transform().position(), engine::Camera::current()->transform().position());
  return light_->shadows != engine::LightShadows::None && distance < engine::QualitySettings::shadowDistance;
}

void VolumetricLight::RecordPoint(Ref<VolumetricLightRenderer> renderer, const Matrix4x4& viewProjection) {
  engine::Material& m = *material_;
  const engine::Camera& camera = *engine::Camera::current();
  const std::int32_t pass = IsCameraInsidePointVolume() ? 0 : 2;
  m.SetPass(pass);

  // The scale is a diameter, so a mesh one unit across reaches exactly `range` from the light:
  // range 10 gives scale 20.
  const float scale = 2 * light_->range;
  const Vector3 position = transform().position();
  const Matrix4x4 world = engine::TRS(position, light_->transform().rotation(), {scale, scale, scale});
  m.SetMatrix(Id(names::kWorldViewProjection), viewProjection * world);
  m.SetMatrix(Id(names::kWorldView), camera.worldToCameraMatrix() * world);
  SetKeyword(m, names::kNoiseKeyword, useNoise);
  // The inverse squared range lets a squared distance be turned into a fraction of the range by
  // one multiplication; with range 10 it is 0.01, and a point 10 away gives 1.
  m.SetVector(Id(names::kLightPosition), Vector4(position, 1 / (light_->range * light_->range)));
  m.SetColor(Id(names::kLightColour), light_->color * light_->intensity);

  const bool cookie = bool(light_->cookie);
  // Exactly one of these two keywords is on, so a cookie added or removed at run time switches the
  // variant on the next recorded frame.
  SetKeyword(m, names::kPointKeyword, !cookie);
  SetKeyword(m, names::kPointCookieKeyword, cookie);
  if (cookie) {
    // The inverse of the light's unscaled placement takes world positions into the light's space,
    // so the cookie turns with the light.
    m.SetMatrix(Id(names::kLightMatrix),
                engine::Inverse(engine::TRS(position, light_->transform().rotation(), {1, 1, 1})));
    m.SetTexture(Id(names::kCookie), light_->cookie);
  }

  const bool shadowed = DrawsShadowed();
  SetKeyword(m, names::kCubeShadowsKeyword, shadowed);
  RecordDraw(renderer, shadowed, viewProjection, VolumetricLightRenderer::pointVolumeMesh, world, pass);
}

void VolumetricLight::RecordSpot(Ref<VolumetricLightRenderer> renderer, const Matrix4x4& viewProjection) {
  engine::Material& m = *material_;
  const engine::Light& light = *light_;
  const std::int32_t pass = IsCameraInsideSpotVolume() ? 1 : 3;

  // One degree wider than the light's own cone. At 60 degrees and range 10 the half angle is 30.5
  // and `halfWidth` about 5.89; the cone cosine below uses the same widened angle, so mesh and
  // shader value agree.
  const float halfAngle = (light.spotAngle + 1) * 0.5f * engine::kDegreesToRadians;
  const float halfWidth = std::tan(halfAngle) * light.range;
  const Vector3 position = transform().position();
  const engine::Quaternion rotation = transform().rotation();
  const Matrix4x4 world = engine::TRS(position, rotation, {halfWidth, halfWidth, light.range});

  const Matrix4x4 view = engine::Inverse(engine::TRS(light.transform().position(), light.transform().rotation(), {1, 1, 1}));
  // Maps x and y from -1..1 to 1..0, reversing both, and leaves z alone: -1 becomes 1 and 1
  // becomes 0.
  const Matrix4x4 clip = engine::TRS({0.5f, 0.5f, 0}, {}, {-0.5f, -0.5f, 1});
  const Matrix4x4 projection = engine::Perspective(light.spotAngle, 1, 0, 1);
  m.SetMatrix(Id(names::kLightMatrix), clip * projection * view);
  m.SetMatrix(Id(names::kWorldViewProjection), viewProjection * world);
  m.SetVector(Id(names::kLightPosition), Vector4(light.transform().position(), 1 / (light.range * light.range)));
  m.SetColor(Id(names::kLightColour), light.color * light.intensity);

  const Vector3 apex = position;
  const Vector3 axis = transform().forward();
  const Vector3 centre = apex + axis * light.range;
  // The offset of the plane that closes the cone, so that dot(p, axis) plus this value is 0 on it.
  // With the apex at the origin and range 10 it is -10.
  m.SetFloat(Id(names::kPlaneDistance), -glm::dot(centre, axis));
  m.SetFloat(Id(names::kConeCosine), std::cos(halfAngle));
  m.SetVector(Id(names::kConeApex), Vector4(apex, 0));
  m.SetVector(Id(names::kConeAxis), Vector4(axis, 0));
  m.EnableKeyword(names::kSpotKeyword);
  SetKeyword(m, names::kNoiseKeyword, useNoise);
  // A spot light always samples a cookie, so the fallback stands in where a point light would
  // switch to another keyword.
  m.SetTexture(Id(names::kCookie), light.cookie ? light.cookie : VolumetricLightRenderer::fallbackSpotCookie);

  const bool shadowed = DrawsShadowed();
  if (shadowed) {
    // Maps all three axes from -1..1 to 0..1, the range of texture coordinates and stored depth.
    const Matrix4x4 shadowClip = engine::TRS({0.5f, 0.5f, 0.5f}, {}, {0.5f, 0.5f, 0.5f});
    // Near and far change places on platforms with reversed depth, so that the computed depth runs
    // the same way as the stored one.
    const Matrix4x4 shadowProjection = reversedDepth_
                                           ? engine::Perspective(light.spotAngle, 1, light.range, light.shadowNearPlane)
                                           : engine::Perspective(light.spotAngle, 1, light.shadowNearPlane, light.range);
    Matrix4x4 shadow = shadowClip * shadowProjection;
    // Done before the product with `view`, so the sign change affects the projection only and not
    // the light's placement.
    shadow[2] = -shadow[2];
    m.SetMatrix(Id(names::kWorldToShadow), shadow * view);
    m.SetMatrix(Id(names::kWorldView), shadow * view);
  }
  SetKeyword(m, names::kDepthShadowsKeyword, shadowed);
  RecordDraw(renderer, shadowed, viewProjection, VolumetricLightRenderer::spotVolumeMesh, world, pass);
}

void VolumetricLight::RecordDirectional(Ref<VolumetricLightRenderer> renderer, const Matrix4x4& viewProjection) {
  engine::Material& m = *material_;
  const engine::Light& light = *light_;
  const engine::Camera& camera = *engine::Camera::current();
  m.SetPass(kDirectionalPass);
  SetKeyword(m, names::kNoiseKeyword, useNoise);
  m.SetVector(Id(names::kLightDirection), Vector4(light.transform().forward(), 1 / (light.range * light.range)));
  m.SetColor(Id(names::kLightColour), light.color * light.intensity);
  m.SetFloat(Id(names::kMaxRayLength), maxRayDistance);

  const bool cookie = bool(light.cookie);
  SetKeyword(m, names::kDirectionalKeyword, !cookie);
  SetKeyword(m, names::kDirectionalCookieKeyword, cookie);
  if (cookie) m.SetTexture(Id(names::kCookie), light.cookie);

  const float far = camera.farClipPlane;
  // The index is x + 2y of the viewport corner, so (0, 1) goes to slot 2 and (1, 1) to slot 3. The
  // order in this list does not matter, but the slots do.
  const std::pair<std::size_t, engine::Vector2> corners[] = {{0, {0, 0}}, {2, {0, 1}}, {3, {1, 1}}, {1, {1, 0}}};
  for (const auto& [index, viewport] : corners) {
    frustumCorners_[index] = Vector4(camera.ViewportToWorldPoint({viewport.x, viewport.y, far}), 0);
  }
  m.SetVectorArray(Id(names::kFrustumCorners), {frustumCorners_.begin(), frustumCorners_.end()});

  // A directional light is shadowed by its shadows alone: it has no distance to test.
  const bool shadowed = light.shadows != engine::LightShadows::None;
  SetKeyword(m, names::kDepthShadowsKeyword, shadowed);
  RecordBlit(renderer, shadowed, viewProjection);
}

void VolumetricLight::RecordDraw(Ref<VolumetricLightRenderer> renderer, bool shadowed, const Matrix4x4& viewProjection,
                                 Ref<engine::Mesh> mesh, const Matrix4x4& world, std::int32_t pass) {
  // A shadowed light needs its own buffer, because that one is attached to the light's events and
  // runs while its shadow map is available.
  const Ref<engine::CommandBuffer> buffer = shadowed ? lightBuffer_ : renderer->SharedBuffer();
  if (shadowed) {
    // Must come before the target changes: at this event the active target is the shadow map, and
    // after the next line it would be the light buffer.
    buffer->SetGlobalTexture(Id(names::kShadowMap), engine::RenderTarget::Kind::CurrentActive);
    buffer->SetRenderTarget(engine::RenderTarget(renderer->CurrentLightBuffer()));
  }
  buffer->DrawMesh(mesh, world, material_, 0, pass);
  // Raised after the draw, so a listener that adds commands to the same buffer has them run after
  // this light's volume.
  lightRecorded_.Raise(renderer, this, buffer, viewProjection);
}

// Needs no shadow map binding of its own, since `cascadeBuffer_` has already published the
// cascades. The target is named in the blit itself, so both buffers draw into the current light
// buffer.
void VolumetricLight::RecordBlit(Ref<VolumetricLightRenderer> renderer, bool shadowed, const Matrix4x4& viewProjection) {
  const Ref<engine::CommandBuffer> buffer = shadowed ? lightBuffer_ : renderer->SharedBuffer();
  buffer->Blit({}, engine::RenderTarget(renderer->CurrentLightBuffer()), material_, kDirectionalPass);
  lightRecorded_.Raise(renderer, this, buffer, viewProjection);
}
