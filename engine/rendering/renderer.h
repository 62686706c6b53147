#pragma once

#include <memory>
#include <vector>

#include "engine/objects/behaviour.h"
#include "engine/rendering/assets.h"

namespace engine {

/// Makes its object visible while it is enabled.
class Renderer : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// The renderer's own copies of `sharedMaterials`, made at the first call. Changing one affects no
  /// other renderer. An empty slot stays empty.
  [[nodiscard]] std::vector<Ref<Material>> materials();
  /// The first of `materials`; none without one.
  [[nodiscard]] Ref<Material> material();
  /// Puts `material` in the first slot, adding one if there is none. The own copies are dropped and
  /// made again, from the new list, at the next call to `materials`.
  void SetMaterial(Ref<Material> material);

  std::vector<Ref<Material>> sharedMaterials;

 private:
  std::vector<std::unique_ptr<Material>> ownMaterials_;
};

}  // namespace engine
