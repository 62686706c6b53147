#pragma once

#include <cstdint>

#include "engine/objects/behaviour.h"

namespace engine {

class Material;
class TypeInfo;

/// The colour-grading settings that the post-processing stack builds its grading from.
struct ColorGradingSettings {
  struct Basic {
    float postExposure = 0;
    float temperature = 0;
    float tint = 0;
    float hueShift = 0;
    float saturation = 1;
    float contrast = 1;

    bool operator==(const Basic&) const = default;
  };

  Basic basic;
  bool operator==(const ColorGradingSettings&) const = default;
};

/// One model of a post-processing profile. Its settings are read as a copy and written back whole; each
/// write makes the stack rebuild what it draws with, which is counted.
class ColorGradingModel {
 public:
  [[nodiscard]] ColorGradingSettings settings() const { return settings_; }
  void set_settings(const ColorGradingSettings& settings) {
    settings_ = settings;
    ++rebuilds_;
  }
  [[nodiscard]] std::int32_t rebuilds() const { return rebuilds_; }

  bool enabled = true;

 private:
  ColorGradingSettings settings_;
  std::int32_t rebuilds_ = 0;
};

/// The post-processing stack's settings, shared by the cameras that use it.
class PostProcessingProfile : public Object {
 public:
  static void Describe(TypeInfo& type);

  ColorGradingModel colorGrading;
};

/// The post-processing stack on a camera: a final image effect that draws its profile's grading over the
/// image, with a material of its own that carries the grading's contrast; without a profile, a copy.
class PostProcessingBehaviour : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  Ref<PostProcessingProfile> profile;

 private:
  ImageEffect imageEffect() const override { return ImageEffect::Final; }
  void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;
  void OnDestroy() override;

  Ref<Material> material_;
};

}  // namespace engine
