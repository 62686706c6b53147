/*
 * Decides from the current graphicsDeviceType whether depth is reversed, and picks the projection
 * convention for rendering into textures accordingly.
 */
#include "engine/rendering/render_settings.h"

#include <algorithm>
#include <array>

namespace engine {

bool SystemInfo::usesReversedDepth() {
  // A back end not listed here, such as OpenGLCore, counts as not reversed, and TextureProjection
  // then asks for the unchanged convention.
  constexpr std::array kReversed = {GraphicsDeviceType::Direct3D11, GraphicsDeviceType::Direct3D12,
                                    GraphicsDeviceType::Metal,      GraphicsDeviceType::PlayStation4,
                                    GraphicsDeviceType::Vulkan,     GraphicsDeviceType::XboxOne};
  return std::ranges::find(kReversed, graphicsDeviceType) != kReversed.end();
}

Matrix4x4 SystemInfo::TextureProjection(const Matrix4x4& projection) {
  return ProjectionForTexture(projection, usesReversedDepth() ? ProjectionConvention::kFlippedReversed
                                                              : ProjectionConvention::kUnchanged);
}

}  // namespace engine
