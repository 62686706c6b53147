#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/type_registry.h"
#include "engine/runtime/run_static.h"

// What things are drawn with. Nothing is drawn, so these assets describe a picture without holding it.
namespace engine {

class Texture : public Object {
 public:
  static void Describe(TypeInfo& type);

  std::int32_t width = 0;
  std::int32_t height = 0;
  /// Row by row from the bottom, 0 to 1; empty when the picture has no alpha data, which is opaque.
  std::vector<float> alpha;
};

/// A texture the game may draw into. Releasing frees what it holds on the graphics card; it is created
/// again when next drawn into.
class RenderTexture : public Texture {
 public:
  void Release() { created = false; }

  bool created = true;
};

class Sprite : public Object {
 public:
  static void Describe(TypeInfo& type);

  Ref<Texture> texture;
};

/// Known by its name alone.
class Shader : public Object {};

class Material : public Object {
 public:
  static void Describe(TypeInfo& type);

  Ref<Shader> shader;
  Color color;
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
