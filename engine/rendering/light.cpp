/*
 * Keeps the list of enabled lights and, for each light, its attached command buffers and its
 * shadow map. Enabling and disabling maintain the shared list, which Graphics::RunLightBuffers
 * copies for each camera before it asks each shadow-casting light for its buffers and map. The
 * Describe methods list the fields of both types by name.
 */
#include "engine/rendering/light.h"

#include <algorithm>

#include "engine/data/type_registry.h"
#include "engine/rendering/material.h"
#include "engine/rendering/texture.h"

namespace engine {
namespace {

const Register<Light> registerLight{"A light."};
const Register<Projector> registerProjector{"Projects its material onto what lies in its frustum."};

/// The side of every shadow map, in texels.
constexpr std::int32_t kShadowMapSize = 1024;

}  // namespace

void Light::Describe(TypeInfo& type) {
  // The names are separate strings, so renaming a member leaves its name here unchanged.
  // Attachments and the shadow map are run-time state and are not listed.
  type.Field("type", &Light::type);
  type.Field("color", &Light::color);
  type.Field("intensity", &Light::intensity);
  type.Field("bounceIntensity", &Light::bounceIntensity);
  type.Field("range", &Light::range);
  type.Field("spotAngle", &Light::spotAngle);
  type.Field("shadows", &Light::shadows);
  type.Field("shadowStrength", &Light::shadowStrength);
  type.Field("shadowNearPlane", &Light::shadowNearPlane);
  type.Field("cullingMask", &Light::cullingMask);
  type.Field("cookie", &Light::cookie);
}

void Light::OnEnable() {
  enabled_.push_back(this);
}

void Light::OnDisable() {
  std::erase(enabled_, Ref<Light>(this));
}

void Light::OnDestroy() {
  // The light made this texture and hands out only references to it, so it ends with the light.
  DestroyImmediate(shadowMap_);
}

void Light::AddCommandBuffer(LightEvent event, Ref<CommandBuffer> buffer) {
  // An empty buffer is ignored, and one attached twice at an event runs twice.
  attachments_.Add(event, buffer);
}

void Light::RemoveCommandBuffer(LightEvent event, Ref<CommandBuffer> buffer) {
  attachments_.Remove(event, buffer);
}

std::vector<Ref<CommandBuffer>> Light::GetCommandBuffers(LightEvent event) const {
  return attachments_.At(event);
}

std::int32_t Light::commandBufferCount() const {
  return attachments_.count();
}

Ref<RenderTexture> Light::shadowMap() {
  // Also true once the map has been destroyed, in which case a new one is made. The name is fixed
  // at that moment: a light called "Sun" gives "Sun shadow map", even if it is renamed later.
  if (!shadowMap_) {
    shadowMap_ = RenderTexture::Create(kShadowMapSize, kShadowMapSize, 16, RenderTextureFormat::Shadowmap,
                                       name() + " shadow map");
  }
  return shadowMap_;
}

void Projector::Describe(TypeInfo& type) {
  type.Field("nearClipPlane", &Projector::nearClipPlane);
  type.Field("farClipPlane", &Projector::farClipPlane);
  type.Field("fieldOfView", &Projector::fieldOfView);
  type.Field("aspectRatio", &Projector::aspectRatio);
  type.Field("orthographic", &Projector::orthographic);
  type.Field("orthographicSize", &Projector::orthographicSize);
  type.Field("material", &Projector::material);
  type.Field("ignoreLayers", &Projector::ignoreLayers);
}

}  // namespace engine
