#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/behaviour.h"
#include "engine/rendering/assets.h"
#include "engine/rendering/mesh.h"

namespace engine {

enum class ShadowCastingMode : std::int32_t { Off, On, TwoSided, ShadowsOnly };

/// Makes its object visible while it is enabled.
class Renderer : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// The renderer's own copies of `sharedMaterials`, made at the first call. Changing one affects no
  /// other renderer. An empty slot stays empty.
  [[nodiscard]] std::vector<Ref<Material>> materials();
  /// The first of `materials`; none without one.
  [[nodiscard]] Ref<Material> material();
  /// The first of `sharedMaterials`; none without one.
  [[nodiscard]] Ref<Material> sharedMaterial() const;
  /// Whether `materials` has made the copies.
  [[nodiscard]] bool hasOwnMaterials() const { return madeOwn_; }
  /// Makes it the first material, shared and own alike: `material` gives it back as it is, uncopied.
  void SetMaterial(Ref<Material> material);

  std::vector<Ref<Material>> sharedMaterials;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;

 private:
  /// What `materials` gives: copies it made, or materials set since.
  std::vector<Ref<Material>> own_;
  std::vector<std::unique_ptr<Material>> ownMaterials_;
  bool madeOwn_ = false;
};

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer : public Renderer {};

/// Draws the particles of the `ParticleSystem` on its object.
class ParticleSystemRenderer : public Renderer {};

/// Draws a mesh of its own, deformed by its blend shapes.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(TypeInfo& type);

  /// 0 for a shape never set; outside the mesh's shapes, 0 and ignored.
  [[nodiscard]] float GetBlendShapeWeight(std::int32_t index) const;
  void SetBlendShapeWeight(std::int32_t index, float weight);

  Ref<Mesh> sharedMesh;

 private:
  std::vector<float> weights_;
};

}  // namespace engine
