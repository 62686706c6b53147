#include "engine/rendering/assets.h"

#include "engine/runtime/log.h"

namespace engine {
namespace {

const Register<Texture> registerTexture;
const Register<Sprite> registerSprite;
const Register<Shader> registerShader;
const Register<Material> registerMaterial;
const Register<RenderTexture> registerRenderTexture;
const Register<ShaderVariantCollection> registerShaderVariantCollection;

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

}  // namespace engine
