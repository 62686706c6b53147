#include "engine/rendering/assets.h"

namespace engine {
namespace {

const Register<Texture> registerTexture;
const Register<Sprite> registerSprite;
const Register<Shader> registerShader;
const Register<Material> registerMaterial;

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

}  // namespace engine
