#pragma once

#include <cstdint>
#include <string_view>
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
class Shader : public Object {
 public:
  /// The same number for the same property name throughout a run.
  [[nodiscard]] static std::int32_t PropertyToId(std::string_view name);
};

class Material : public Object {
 public:
  static void Describe(TypeInfo& type);

  /// 0 for a property never set.
  [[nodiscard]] float GetFloat(std::int32_t property) const;
  void SetFloat(std::int32_t property, float value);
  [[nodiscard]] float GetFloat(std::string_view property) const {
    return GetFloat(Shader::PropertyToId(property));
  }
  void SetFloat(std::string_view property, float value) { SetFloat(Shader::PropertyToId(property), value); }
  /// Takes the other's properties, for a copy of it.
  void CopyPropertiesFrom(const Material& other) { floats_ = other.floats_; }

  Ref<Shader> shader;
  /// The main colour.
  Color color;

 private:
  /// By property id.
  std::vector<std::pair<std::int32_t, float>> floats_;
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
