#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/behaviour.h"
#include "engine/rendering/command_buffer.h"
#include "engine/runtime/run_static.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;
class TypeInfo;

enum class LightType : std::int32_t { Spot, Directional, Point, Area };
enum class LightShadows : std::int32_t { None, Hard, Soft };

/// A light. Nothing is lit; a light that casts shadows runs its command buffers as cameras render.
class Light : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  void AddCommandBuffer(LightEvent event, Ref<CommandBuffer> buffer);
  void RemoveCommandBuffer(LightEvent event, Ref<CommandBuffer> buffer);
  [[nodiscard]] std::vector<Ref<CommandBuffer>> GetCommandBuffers(LightEvent event) const;
  [[nodiscard]] std::int32_t commandBufferCount() const;
  /// What its shadows are drawn into, made when it is first asked for and kept with the light.
  [[nodiscard]] Ref<RenderTexture> shadowMap();
  /// The enabled lights on active objects, in the order they were enabled.
  [[nodiscard]] static const std::vector<Ref<Light>>& enabledLights() { return enabled_; }

  LightType type = LightType::Point;
  Color color;
  float intensity = 1;
  float bounceIntensity = 1;
  float range = 10;
  /// The full angle of a spot's cone, in degrees.
  float spotAngle = 30;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;
  float shadowNearPlane = 0.2f;
  std::int32_t cullingMask = -1;
  Ref<Texture> cookie;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static inline auto& enabled_ = RunStatic<std::vector<Ref<Light>>>();

  CommandBufferAttachments<LightEvent> attachments_;
  Ref<RenderTexture> shadowMap_;
};

/// Projects its material onto what lies in its frustum.
class Projector : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  float nearClipPlane = 0.1f;
  float farClipPlane = 100;
  float fieldOfView = 60;
  float aspectRatio = 1;
  bool orthographic = false;
  float orthographicSize = 2;
  Ref<Material> material;
  /// Layers it does not project onto.
  std::int32_t ignoreLayers = 0;
};

}  // namespace engine
