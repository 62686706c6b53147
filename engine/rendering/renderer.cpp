#include "engine/rendering/renderer.h"

namespace engine {
namespace {

const Register<Renderer> registerRenderer;

std::unique_ptr<Material> CopyOf(Ref<Material> original) {
  if (!original) return nullptr;
  auto copy = std::make_unique<Material>();
  copy->SetName(original->name());
  TypeInfo::Find(typeid(Material))->Copy(*original, *copy, {});
  copy->CopyPropertiesFrom(*original);
  return copy;
}

}  // namespace

void Renderer::Describe(TypeInfo& type) {
  type.Field("materials", &Renderer::sharedMaterials);
}

Ref<Material> Renderer::material() {
  const std::vector<Ref<Material>> own = materials();
  return own.empty() ? nullptr : own.front();
}

void Renderer::SetMaterial(Ref<Material> material) {
  if (sharedMaterials.empty()) sharedMaterials.emplace_back();
  sharedMaterials.front() = material;
  ownMaterials_.clear();
}

std::vector<Ref<Material>> Renderer::materials() {
  if (ownMaterials_.empty()) {
    for (const Ref<Material>& shared : sharedMaterials) ownMaterials_.push_back(CopyOf(shared));
  }
  std::vector<Ref<Material>> own;
  for (const auto& material : ownMaterials_) own.emplace_back(material.get());
  return own;
}

}  // namespace engine
