#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/type_registry.h"
#include "engine/maths/maths.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };

/// A picture's size and sampling; nothing is drawn, so most textures hold no picture.
class Texture : public Object {
 public:
  static void Describe(TypeInfo& type);

  std::int32_t width = 0;
  std::int32_t height = 0;
  FilterMode filterMode = FilterMode::Bilinear;
  /// Row by row from the bottom, 0 to 1; empty when the picture has no alpha data, which is opaque.
  std::vector<float> alpha;
};

/// A picture with texels, row by row from the bottom.
class Texture2D : public Texture {
 public:
  static void Describe(TypeInfo& type);
  static Ref<Texture2D> Create(std::int32_t width, std::int32_t height, std::string name = {});

  /// White outside the picture.
  [[nodiscard]] Color GetPixel(std::int32_t x, std::int32_t y) const;
  /// Ignored outside the picture.
  void SetPixel(std::int32_t x, std::int32_t y, Color colour);
  /// Hands the texels to the graphics card; counted.
  void Apply() { ++applied; }

  std::vector<Color> pixels;
  std::int32_t applied = 0;
};

/// A volume of texels, slice by slice, each slice row by row.
class Texture3D : public Texture {
 public:
  static Ref<Texture3D> Create(std::int32_t width, std::int32_t height, std::int32_t depth, std::string name = {});

  void Apply() { ++applied; }

  std::int32_t depth = 0;
  std::vector<Color> pixels;
  std::int32_t applied = 0;
};

enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, ARGBFloat, RHalf, RFloat, RGHalf, Depth, Shadowmap };

/// A texture the game draws into, as a descriptor: no texel is held. Releasing frees what it holds on
/// the graphics card; it is created again when next drawn into.
class RenderTexture : public Texture {
 public:
  /// A new render texture, created at once.
  static Ref<RenderTexture> Create(std::int32_t width, std::int32_t height, std::int32_t depthBits,
                                   RenderTextureFormat format = RenderTextureFormat::Default, std::string name = {});
  /// One of the pool's textures of that description, free until `ReleaseTemporary`; made when none is.
  /// Its filter starts bilinear.
  static Ref<RenderTexture> GetTemporary(std::int32_t width, std::int32_t height, std::int32_t depthBits = 0,
                                         RenderTextureFormat format = RenderTextureFormat::Default);
  /// Gives a temporary back to the pool. Anything else, or one given back already, is ignored.
  static void ReleaseTemporary(Ref<RenderTexture> texture);

  /// Render textures that exist and are created, temporaries not counted.
  [[nodiscard]] static std::int32_t liveCount();
  /// Temporaries taken and not given back.
  [[nodiscard]] static std::int32_t temporariesInUse();

  void Release() { created = false; }
  void Create() { created = true; }
  [[nodiscard]] bool IsCreated() const { return created; }
  /// Says the contents are not needed any more; counted.
  void DiscardContents() { ++discards; }

  RenderTextureFormat format = RenderTextureFormat::Default;
  std::int32_t depthBits = 0;
  bool created = true;
  std::int32_t discards = 0;
  /// Part of the temporary pool; `inUse` while taken.
  bool temporary = false;
  bool inUse = false;
};

}  // namespace engine
