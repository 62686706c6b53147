/*
 * Keeps shader property values in a flat list searched from the front, and builds materials on top
 * of it. A copy is made in two steps: the registered fields go through the type registry, then
 * CopyPropertiesFrom brings over the property bag and the current pass, which Describe does not
 * register. Keywords and passes are checked before they change anything.
 */
#include "engine/rendering/material.h"

#include <algorithm>

#include "engine/rendering/texture.h"

namespace engine {
namespace {

const Register<Material> registerMaterial{"A shader with its property values and keywords."};

}  // namespace

void PropertyBag::Set(std::int32_t property, PropertyValue value) {
  for (auto& [id, held] : entries_) {
    // Overwriting in place keeps the entry's position, so entries() stays in first-set order and
    // an id occurs once.
    if (id == property) {
      held = std::move(value);
      return;
    }
  }
  entries_.emplace_back(property, std::move(value));
}

bool PropertyBag::Has(std::int32_t property) const {
  return std::ranges::find(entries_, property, &std::pair<std::int32_t, PropertyValue>::first) != entries_.end();
}

void Material::Describe(TypeInfo& type) {
  type.Field("shader", &Material::shader);
  type.Field("color", &Material::color);
  type.Field("mainTexture", &Material::mainTexture);
  type.Field("keywords", &Material::shaderKeywords);
}

Ref<Material> Material::Create(Ref<Shader> shader) {
  const Ref<Material> material = CreateAsset<Material>(shader ? shader->name() : std::string());
  material->shader = shader;
  return material;
}

Ref<Material> Material::CreateCopy(const Material& other) {
  // CopyOf leaves its result to the caller; here ownership moves on to AdoptAsset and the caller
  // gets a Ref.
  return &static_cast<Material&>(detail::AdoptAsset(CopyOf(other)));
}

std::unique_ptr<Material> CopyOf(const Material& original) {
  auto copy = std::make_unique<Material>();
  copy->SetName(original.name());
  TypeInfo::Find(typeid(Material))->Copy(original, *copy, {});
  copy->CopyPropertiesFrom(original);
  return copy;
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) shaderKeywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase(shaderKeywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::ranges::find(shaderKeywords, keyword) != shaderKeywords.end();
}

std::int32_t Material::passCount() const {
  return shader ? shader->passCount : 0;
}

bool Material::SetPass(std::int32_t pass) {
  // A shader with 2 passes accepts 0 and 1; without a shader passCount() is 0, so every pass is
  // refused.
  if (pass < 0 || pass >= passCount()) return false;
  currentPass_ = pass;
  return true;
}

// Leaves shader, color and mainTexture alone; CopyOf copies those as fields beforehand.
void Material::CopyPropertiesFrom(const Material& other) {
  properties_ = other.properties_;
  shaderKeywords = other.shaderKeywords;
  currentPass_ = other.currentPass_;
}

}  // namespace engine
