#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/type_registry.h"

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

}  // namespace engine
