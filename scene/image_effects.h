#pragma once

#include "engine/engine.h"
#include "engine/rendering/assets.h"
#include "engine/rendering/camera.h"

/// The camera's anti-aliasing: runs the quality manager's shader over the whole image, with the screen's
/// texel size.
class ScreenBlitEffect : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  static void AddRequired(engine::GameObject& owner) { engine::RequireComponent<engine::Camera>(owner); }

  /// Keeps the material, or makes one from the shader; without a shader the device supports, logs an
  /// error and switches the effect off.
  void PrepareMaterial();

  engine::Ref<engine::Shader> shader;
  engine::Ref<engine::Material> material;

 private:
  void Start() override;
  ImageEffect imageEffect() const override { return ImageEffect::Final; }
  void OnRenderImage(engine::Ref<engine::RenderTexture> source, engine::Ref<engine::RenderTexture> destination) override;
};

/// An image effect with a shader of its own and four values for it.
class ScreenShaderEffect : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  static void AddRequired(engine::GameObject& owner) { engine::RequireComponent<engine::Camera>(owner); }

  float Value1 = 0.01f;
  float Value2 = 1;
  float Value3 = 1;
  float Value4 = 1;

  engine::Ref<engine::Shader> shader;
  engine::Ref<engine::Material> material;

 private:
  void Awake() override;
  ImageEffect imageEffect() const override { return ImageEffect::Final; }
  void OnRenderImage(engine::Ref<engine::RenderTexture> source, engine::Ref<engine::RenderTexture> destination) override;
};
