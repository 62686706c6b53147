#pragma once

#include "engine/data/text_asset.h"
#include "engine/engine.h"
#include "engine/maths/matrix.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/command_buffer.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/texture.h"
#include "engine/runtime/signal.h"

enum class VolumetricResolution : std::int32_t { Full, Half, Quarter };

/// The camera side of the volumetric lighting: before each render it prepares a volume-light texture
/// at full, half or quarter size and asks the lights to draw into it; after the opaque geometry it
/// blurs that texture and adds it onto the image. It switches itself off when it wakes; nothing in the
/// game gives it a camera, a buffer, materials or meshes, so it only runs where those are given.
class VolumetricLightRenderer : public engine::Behaviour {
 public:
  using FrameListeners = engine::Signal<engine::Ref<VolumetricLightRenderer>, engine::Matrix4x4>;

  static void Describe(engine::TypeInfo& type);

  /// Raised once for each render of the camera, with the frame's view-projection, when it has listeners.
  static FrameListeners& FrameStarting() { return frameStarting_; }
  static inline auto& pointVolumeMesh = engine::RunStatic<engine::Ref<engine::Mesh>>();
  static inline auto& spotVolumeMesh = engine::RunStatic<engine::Ref<engine::Mesh>>();
  static inline auto& sharedLightMaterial = engine::RunStatic<engine::Ref<engine::Material>>();
  static inline auto& fallbackSpotCookie = engine::RunStatic<engine::Ref<engine::Texture>>();

  /// The texture the lights draw into at the current setting.
  [[nodiscard]] engine::Ref<engine::RenderTexture> CurrentLightBuffer() const;
  /// The depth of that size; none at full size, where the camera's own serves.
  [[nodiscard]] engine::Ref<engine::RenderTexture> CurrentDepthBuffer() const;
  [[nodiscard]] engine::Ref<engine::CommandBuffer> SharedBuffer() const { return sharedBuffer; }
  [[nodiscard]] const engine::Matrix4x4& frameViewProjection() const { return viewProjection_; }

  void RebuildBuffers();
  /// From the game's noise asset; none when it is missing or cannot be read.
  void LoadNoiseVolume();
  void LoadNoiseVolumeFrom(engine::Ref<engine::TextAsset> asset);
  void BuildDitherTexture();
  [[nodiscard]] static engine::Ref<engine::Mesh> BuildSpotMesh();

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::CommandBuffer> sharedBuffer;
  engine::Ref<engine::Material> additiveMaterial;
  engine::Ref<engine::Material> blurMaterial;
  VolumetricResolution bufferResolution = VolumetricResolution::Half;

  engine::Ref<engine::RenderTexture> fullLight;
  engine::Ref<engine::RenderTexture> halfLight;
  engine::Ref<engine::RenderTexture> quarterLight;
  engine::Ref<engine::RenderTexture> halfDepth;
  engine::Ref<engine::RenderTexture> quarterDepth;
  VolumetricResolution currentResolution = VolumetricResolution::Half;
  engine::Ref<engine::Texture2D> ditherTexture;
  engine::Ref<engine::Texture3D> noiseTexture;

 private:
  void Awake() override { SwitchOff(); }
  void SwitchOff() { SetEnabled(false); }
  void Update() override { WatchResolution(); }
  void OnPreRender() override { PrepareFrame(); }
  void OnRenderImage(engine::Ref<engine::RenderTexture> source,
                     engine::Ref<engine::RenderTexture> destination) override {
    ComposeImage(source, destination);
  }
  [[nodiscard]] ImageEffect imageEffect() const override { return ImageEffect::Opaque; }

  void WatchResolution();
  void PrepareFrame();
  void BindBlurTextures();
  void ComposeImage(engine::Ref<engine::RenderTexture> source, engine::Ref<engine::RenderTexture> destination);

  engine::Matrix4x4 viewProjection_{0.0f};

  static inline auto& frameStarting_ = engine::RunStatic<FrameListeners>();
};
