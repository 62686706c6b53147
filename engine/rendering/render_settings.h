#pragma once

#include <cstdint>

#include "engine/maths/matrix.h"
#include "engine/objects/object.h"
#include "engine/rendering/texture.h"
#include "engine/runtime/run_static.h"

namespace engine {

class Material;

/// The scene's lighting environment. Set by code; a scene load leaves it as it was.
class RenderSettings {
 public:
  static inline auto& skybox = RunStatic<Ref<Material>>();
  static inline float& reflectionIntensity = RunStatic(1.0f);
  static inline Color& ambientLight = RunStatic(Color{0.2f, 0.2f, 0.2f, 1});
  static inline float& ambientIntensity = RunStatic(1.0f);
  static inline bool& fog = RunStatic(false);
};

/// The platform's numbers for graphics back ends.
enum class GraphicsDeviceType : std::int32_t {
  OpenGL2 = 0,
  Direct3D9 = 1,
  Direct3D11 = 2,
  Null = 4,
  OpenGLES2 = 8,
  OpenGLES3 = 11,
  PlayStation4 = 13,
  XboxOne = 14,
  Metal = 16,
  OpenGLCore = 17,
  Direct3D12 = 18,
  Vulkan = 21,
};

/// What the graphics device offers. Tests and the game data may change it.
class SystemInfo {
 public:
  static inline GraphicsDeviceType& graphicsDeviceType = RunStatic(GraphicsDeviceType::Metal);
  static inline bool& supportsImageEffects = RunStatic(true);
  static inline bool& supports3DTextures = RunStatic(true);
  static inline std::int32_t& graphicsShaderLevel = RunStatic<std::int32_t>(50);
  static inline std::int32_t& maxTextureSize = RunStatic<std::int32_t>(8192);

  /// Whether the device's depth runs from 1 at the near plane to 0 at the far one.
  [[nodiscard]] static bool usesReversedDepth();
  /// A projection as the device wants it for rendering into a texture: flipped and reversed where
  /// its depth is reversed.
  [[nodiscard]] static Matrix4x4 TextureProjection(const Matrix4x4& projection);
  [[nodiscard]] static bool SupportsRenderTextureFormat(RenderTextureFormat /*format*/) { return true; }
};

}  // namespace engine
