#include "engine/rendering/assets.h"

#include <algorithm>
#include <string>

#include "engine/runtime/run_static.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

const Register<Texture> registerTexture;
const Register<Sprite> registerSprite;
const Register<Shader> registerShader;
const Register<Material> registerMaterial;
const Register<RenderTexture> registerRenderTexture;
const Register<ShaderVariantCollection> registerShaderVariantCollection;

/// Property names by id.
auto& propertyNames = RunStatic<std::vector<std::string>>();

}  // namespace

void Texture::Describe(TypeInfo& type) {
  type.Field("width", &Texture::width);
  type.Field("height", &Texture::height);
  type.Field("alpha", &Texture::alpha);
}

void Sprite::Describe(TypeInfo& type) {
  type.Field("texture", &Sprite::texture);
}

void Material::Describe(TypeInfo& type) {
  type.Field("shader", &Material::shader);
  type.Field("color", &Material::color);
}

void ShaderVariantCollection::Describe(TypeInfo& type) {
  type.Field("variantCount", &ShaderVariantCollection::variantCount);
}

void ShaderVariantCollection::WarmUp() {
  ++warmUps_;
  Log::Info("Warmed up the {} shader variants of {}", variantCount, name());
}

void Resources::UnloadUnusedAssets() {
  ++unloadCount_;
  Log::Info("Unloading unused assets");
}

void GarbageCollector::Collect() {
  ++collectCount_;
}

std::int32_t Shader::PropertyToId(std::string_view name) {
  const auto found = std::ranges::find(propertyNames, name);
  if (found != propertyNames.end()) return static_cast<std::int32_t>(found - propertyNames.begin());
  propertyNames.emplace_back(name);
  return static_cast<std::int32_t>(propertyNames.size() - 1);
}

float Material::GetFloat(std::int32_t property) const {
  const auto found = std::ranges::find(floats_, property, &std::pair<std::int32_t, float>::first);
  return found != floats_.end() ? found->second : 0;
}

void Material::SetFloat(std::int32_t property, float value) {
  const auto found = std::ranges::find(floats_, property, &std::pair<std::int32_t, float>::first);
  if (found != floats_.end()) {
    found->second = value;
  } else {
    floats_.emplace_back(property, value);
  }
}

}  // namespace engine
