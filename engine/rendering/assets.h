#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/data/type_registry.h"
#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"
#include "engine/runtime/run_static.h"

// What things are drawn with. Nothing is drawn, so these assets describe a picture without holding it.
namespace engine {

class Sprite : public Object {
 public:
  static void Describe(TypeInfo& type);

  Ref<Texture> texture;
};

/// A list of shader variants that can be compiled ahead of their first use. Nothing is compiled here:
/// each warm-up is only counted and logged.
class ShaderVariantCollection : public Object {
 public:
  static void Describe(TypeInfo& type);

  void WarmUp();
  [[nodiscard]] int warmUps() const { return warmUps_; }

  std::int32_t variantCount = 0;

 private:
  int warmUps_ = 0;
};

/// What frees memory between scenes; both are counted.
class Resources {
 public:
  /// Would free every asset that nothing refers to.
  static void UnloadUnusedAssets();
  [[nodiscard]] static int unloadCount() { return unloadCount_; }

 private:
  static inline int& unloadCount_ = RunStatic(0);
};

class GarbageCollector {
 public:
  static void Collect();
  [[nodiscard]] static int collectCount() { return collectCount_; }

 private:
  static inline int& collectCount_ = RunStatic(0);
};

}  // namespace engine
