#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/rendering/light.h"
#include "scene/volumetric_light_renderer.h"

/// The light side of the volumetric lighting: for each camera that a `VolumetricLightRenderer`
/// prepares, it fills its material with the light's scattering values and records one draw of the
/// light's volume, into its own buffer when it is shadowed (run after the light's shadow map) and into
/// the renderer's shared buffer otherwise.
class VolumetricLight : public engine::Behaviour {
 public:
  using RecordListeners = engine::Signal<engine::Ref<VolumetricLightRenderer>, engine::Ref<VolumetricLight>,
                                         engine::Ref<engine::CommandBuffer>, engine::Matrix4x4>;

  static void Describe(engine::TypeInfo& type);

  /// Run after each recorded draw with the buffer that took it, so that others can add to it.
  [[nodiscard]] RecordListeners& LightRecorded() { return lightRecorded_; }
  [[nodiscard]] engine::Ref<engine::Light> LightComponent() const { return light_; }
  [[nodiscard]] engine::Ref<engine::Material> VolumeMaterial() const { return material_; }
  [[nodiscard]] engine::Ref<engine::CommandBuffer> lightBuffer() const { return lightBuffer_; }
  [[nodiscard]] engine::Ref<engine::CommandBuffer> cascadeBuffer() const { return cascadeBuffer_; }
  [[nodiscard]] bool reversedDepth() const { return reversedDepth_; }
  [[nodiscard]] const std::array<engine::Vector4, 4>& frustumCorners() const { return frustumCorners_; }

  void OnRendererFrame(engine::Ref<VolumetricLightRenderer> renderer, engine::Matrix4x4 viewProjection);
  [[nodiscard]] bool IsCameraInsidePointVolume() const;
  [[nodiscard]] bool IsCameraInsideSpotVolume() const;

  std::int32_t raySamples = 8;
  float scattering = 0.5f;
  float extinction = 0.01f;
  float skyExtinction = 0.9f;
  float phaseAsymmetry = 0.1f;
  bool useHeightFog = false;
  float heightFalloff = 0.1f;
  float floorHeight = 0;
  bool useNoise = false;
  float noiseFrequency = 0.015f;
  float noiseStrength = 1;
  float noiseBias = 0.3f;
  engine::Vector2 noiseDrift{3, 3};
  float maxRayDistance = 400;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  void WriteCommonParameters(const VolumetricLightRenderer& renderer, const engine::Camera& camera);
  void RecordPoint(engine::Ref<VolumetricLightRenderer> renderer, const engine::Matrix4x4& viewProjection);
  void RecordSpot(engine::Ref<VolumetricLightRenderer> renderer, const engine::Matrix4x4& viewProjection);
  void RecordDirectional(engine::Ref<VolumetricLightRenderer> renderer, const engine::Matrix4x4& viewProjection);
  /// Casts shadows and is nearer the current camera than the shadow distance.
  [[nodiscard]] bool DrawsShadowed() const;
  /// Into the light buffer, after publishing the light's shadow map, or into the shared buffer.
  void RecordDraw(engine::Ref<VolumetricLightRenderer> renderer, bool shadowed, const engine::Matrix4x4& viewProjection,
                  engine::Ref<engine::Mesh> mesh, const engine::Matrix4x4& world, std::int32_t pass);
  void RecordBlit(engine::Ref<VolumetricLightRenderer> renderer, bool shadowed, const engine::Matrix4x4& viewProjection);

  RecordListeners lightRecorded_;
  engine::Ref<engine::Light> light_;
  engine::Ref<engine::Material> material_;
  engine::Ref<engine::CommandBuffer> lightBuffer_;
  engine::Ref<engine::CommandBuffer> cascadeBuffer_;
  std::array<engine::Vector4, 4> frustumCorners_{};
  bool reversedDepth_ = false;
};
