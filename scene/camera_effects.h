#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/rendering/assets.h"
#include "engine/rendering/camera.h"

class Hotspot;

/// The camera's glow around highlighted hotspots: every object with the highlight tag is drawn as a
/// silhouette, at its hotspot's highlight level, by a command buffer that runs before the opaque image
/// effects; the image step blurs the silhouettes and lays them, tinted, over the image. It draws only
/// while some object has registered with the quality manager for the highlight. It also holds the
/// switch of the camera's anti-aliasing.
class CameraCommandBufferEffect : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  static void AddRequired(engine::GameObject& owner) { engine::RequireComponent<engine::Camera>(owner); }

  /// Makes the `ScreenBlitEffect` on the same object follow the quality manager's effects flag.
  void Refresh();
  /// Adds a `ScreenBlitEffect` when there is none, and makes it follow the effects flag.
  void ApplyEffectsSetting();
  /// Before each render: the silhouettes of the tagged objects into the buffer.
  void RecordSilhouettes();
  /// The image step: blur, extraction and composite, or a plain copy while nothing is highlighted.
  void ComposeHighlight(engine::Ref<engine::RenderTexture> source, engine::Ref<engine::RenderTexture> destination);

  /// Whether it may draw: cleared for good when a shader is missing.
  [[nodiscard]] bool isActive() const { return active_; }
  [[nodiscard]] engine::Ref<engine::CommandBuffer> buffer() const { return buffer_; }
  [[nodiscard]] engine::Ref<engine::RenderTexture> silhouettes() const { return silhouettes_; }
  [[nodiscard]] engine::Ref<engine::Material> blurMaterial() const { return blurMaterial_; }
  [[nodiscard]] engine::Ref<engine::Material> compositeMaterial() const { return compositeMaterial_; }

  float BlurSpread = 2;
  std::int32_t BlurIterations = 2;
  float ExtractValue = 0.03f;
  float CompositeValue = 5;
  engine::Color HighlightColor{0.6f, 1, 0.9f, 1};
  /// How fast the glow fades in and out. Hotspots copy it from the main camera when they wake.
  float speed = 1;

 private:
  /// Property ids, which hold for the run.
  struct Properties {
    std::int32_t blurOffsets, extractValue, blurredSilhouettes, tint, compositeValue, silhouetteTexture, level;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnPreRender() override { RecordSilhouettes(); }
  ImageEffect imageEffect() const override { return ImageEffect::Opaque; }
  void OnRenderImage(engine::Ref<engine::RenderTexture> source, engine::Ref<engine::RenderTexture> destination) override {
    ComposeHighlight(source, destination);
  }

  [[nodiscard]] bool CanDraw() const;
  void RecordObject(engine::GameObject& object);

  engine::Ref<engine::Material> blurMaterial_;
  engine::Ref<engine::Material> compositeMaterial_;
  engine::Ref<engine::CommandBuffer> buffer_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::RenderTexture> silhouettes_;
  bool active_ = true;
  Properties ids_{};
};
