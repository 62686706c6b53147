/*
 * Gives each renderer private copies of its shared materials on first request, and keeps
 * blend-shape weights for skinned meshes. ownMaterials_ owns the copies while own_ holds what
 * callers receive, so a slot in own_ may also refer to a material set from outside. SetMaterial
 * and material() both go through materials(), which makes the copies once.
 */
#include "engine/rendering/renderer.h"

#include <algorithm>

#include "engine/runtime/log.h"

namespace engine {
namespace {

const Register<Renderer> registerRenderer{"Makes its object visible while it is enabled."};
const Register<MeshRenderer> registerMeshRenderer{"Draws the mesh of the `MeshFilter` on its object."};
const Register<SkinnedMeshRenderer> registerSkinnedMeshRenderer{
    "Draws a mesh of its own, deformed by its blend shapes."};
const Register<ParticleSystemRenderer> registerParticleSystemRenderer{
    "Draws the particles of the `ParticleSystem` on its object."};

}  // namespace

void Renderer::Describe(TypeInfo& type) {
  type.Field("materials", &Renderer::sharedMaterials);
  type.Field("shadowCastingMode", &Renderer::shadowCastingMode);
  type.Field("receiveShadows", &Renderer::receiveShadows);
}

Ref<Material> Renderer::material() {
  const std::vector<Ref<Material>> own = materials();
  return own.empty() ? nullptr : own.front();
}

Ref<Material> Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

std::vector<Ref<Material>> Renderer::materials() {
  // A flag is used because an empty own_ is also a valid result, for a renderer without shared
  // materials.
  if (!madeOwn_) {
    madeOwn_ = true;
    for (const Ref<Material>& shared : sharedMaterials) {
      // An empty slot adds a null to both lists, so the indices keep matching sharedMaterials.
      ownMaterials_.push_back(shared ? CopyOf(*shared) : nullptr);
      own_.emplace_back(ownMaterials_.back().get());
    }
  }
  return own_;
}

void Renderer::SetMaterial(Ref<Material> material) {
  // The copies must exist before the first slot is replaced; otherwise a later materials() call
  // would append them behind the material set here.
  static_cast<void>(materials());
  if (own_.empty()) own_.emplace_back();
  if (sharedMaterials.empty()) sharedMaterials.emplace_back();
  // The replaced copy stays in ownMaterials_, so references handed out earlier remain valid while
  // the renderer lives.
  own_.front() = material;
  sharedMaterials.front() = material;
}

void SkinnedMeshRenderer::Describe(TypeInfo& type) {
  // This Describe hides the inherited one, so the base fields are added by an explicit call.
  Renderer::Describe(type);
  type.Field("mesh", &SkinnedMeshRenderer::sharedMesh);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(std::int32_t index) const {
  return index >= 0 && static_cast<std::size_t>(index) < weights_.size() ? weights_[static_cast<std::size_t>(index)] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::int32_t index, float weight) {
  // Without a mesh every index is refused.
  if (!sharedMesh || index < 0 || index >= sharedMesh->blendShapeCount()) {
    Log::Error("{} has no blend shape {}: its weight stays as it is", name(), index);
    return;
  }
  // The list grows only as far as the highest index set: setting 3 first gives four weights, with
  // 0 to 2 at zero.
  if (weights_.size() <= static_cast<std::size_t>(index)) weights_.resize(static_cast<std::size_t>(index) + 1);
  weights_[static_cast<std::size_t>(index)] = weight;
}

}  // namespace engine
