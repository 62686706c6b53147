#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/objects/object.h"

namespace engine {

class Material;
class Mesh;
class Renderer;
class RenderTexture;
class Texture;
class TypeInfo;

/// Where a camera runs a command buffer, numbered as the platform numbers them.
enum class CameraEvent : std::int32_t {
  BeforeDepthTexture,
  AfterDepthTexture,
  BeforeDepthNormalsTexture,
  AfterDepthNormalsTexture,
  BeforeGBuffer,
  AfterGBuffer,
  BeforeLighting,
  AfterLighting,
  BeforeFinalPass,
  AfterFinalPass,
  BeforeForwardOpaque,
  AfterForwardOpaque,
  BeforeImageEffectsOpaque,
  AfterImageEffectsOpaque,
  BeforeSkybox,
  AfterSkybox,
  BeforeForwardAlpha,
  AfterForwardAlpha,
  BeforeImageEffects,
  AfterImageEffects,
  AfterEverything,
  BeforeReflections,
  AfterReflections,
};
inline constexpr std::int32_t kCameraEventCount = 23;

/// Where a light runs a command buffer while its shadows are drawn.
enum class LightEvent : std::int32_t {
  BeforeShadowMap,
  AfterShadowMap,
  BeforeScreenspaceMask,
  AfterScreenspaceMask,
};

/// A texture a command names: a render texture, or one the camera or light supplies when the command runs.
struct RenderTarget {
  enum class Kind {
    None,
    Texture,
    /// Whatever is bound when the command runs: the camera's target, or a light's shadow map.
    CurrentActive,
    CameraTarget,
    CameraDepth,
  };

  RenderTarget() = default;
  RenderTarget(Kind kind) : kind(kind) {}
  RenderTarget(Ref<Texture> texture);

  bool operator==(const RenderTarget&) const = default;

  Kind kind = Kind::None;
  Ref<Texture> texture;
};

/// Clears the flagged buffers of the current target.
struct ClearCommand {
  bool depth = true;
  bool colour = true;
  Color background;
};
struct SetRenderTargetCommand {
  RenderTarget colour;
  /// None keeps the colour target's own depth.
  RenderTarget depth;
};
/// Draws `source` (none for no texture) into `destination` with the material's pass; no material copies.
struct BlitCommand {
  RenderTarget source;
  RenderTarget destination;
  Ref<Material> material;
  std::int32_t pass = -1;
};
struct DrawMeshCommand {
  Ref<Mesh> mesh;
  Matrix4x4 matrix{1};
  Ref<Material> material;
  std::int32_t subMesh = 0;
  std::int32_t pass = -1;
};
struct DrawRendererCommand {
  Ref<Renderer> renderer;
  Ref<Material> material;
  std::int32_t subMesh = 0;
  std::int32_t pass = -1;
};
struct SetGlobalTextureCommand {
  std::int32_t property = 0;
  RenderTarget texture;
};
struct SetGlobalFloatCommand {
  std::int32_t property = 0;
  float value = 0;
};
struct SetKeywordCommand {
  std::string keyword;
  bool enabled = true;
};

using RenderCommand = std::variant<ClearCommand, SetRenderTargetCommand, BlitCommand, DrawMeshCommand,
                                   DrawRendererCommand, SetGlobalTextureCommand, SetGlobalFloatCommand,
                                   SetKeywordCommand>;

/// A named list of rendering commands that a camera or a light runs at one of its events, every time
/// it renders, until the list is cleared. Values are kept as they were given; resources are kept by
/// reference and read when the command runs.
class CommandBuffer : public Object {
 public:
  static Ref<CommandBuffer> Create(std::string name = {});

  void Clear() { commands_.clear(); }
  void SetRenderTarget(RenderTarget colour, RenderTarget depth = {});
  void ClearRenderTarget(bool depth, bool colour, Color background);
  void Blit(RenderTarget source, RenderTarget destination, Ref<Material> material = {}, std::int32_t pass = -1);
  void DrawMesh(Ref<Mesh> mesh, const Matrix4x4& matrix, Ref<Material> material, std::int32_t subMesh = 0,
                std::int32_t pass = -1);
  void DrawRenderer(Ref<Renderer> renderer, Ref<Material> material, std::int32_t subMesh = 0,
                    std::int32_t pass = -1);
  void SetGlobalTexture(std::int32_t property, RenderTarget texture);
  void SetGlobalFloat(std::int32_t property, float value);
  void EnableShaderKeyword(std::string keyword);
  void DisableShaderKeyword(std::string keyword);

  [[nodiscard]] const std::vector<RenderCommand>& commands() const { return commands_; }

 private:
  std::vector<RenderCommand> commands_;
};

/// The command buffers attached to a camera or a light, each at one of its events. A buffer may be
/// attached more than once; removing takes every attachment of it at that event.
template <class Event>
class CommandBufferAttachments {
 public:
  struct Attachment {
    Event event;
    Ref<CommandBuffer> buffer;
  };

  void Add(Event event, Ref<CommandBuffer> buffer) {
    if (buffer) attachments_.push_back({event, buffer});
  }
  void Remove(Event event, Ref<CommandBuffer> buffer) {
    std::erase_if(attachments_, [&](const Attachment& a) { return a.event == event && a.buffer == buffer; });
  }
  void RemoveAll(Event event) {
    std::erase_if(attachments_, [&](const Attachment& a) { return a.event == event; });
  }
  /// The live buffers at the event, in the order they were attached.
  [[nodiscard]] std::vector<Ref<CommandBuffer>> At(Event event) const {
    std::vector<Ref<CommandBuffer>> found;
    for (const Attachment& attachment : attachments_) {
      if (attachment.event == event && attachment.buffer) found.push_back(attachment.buffer);
    }
    return found;
  }
  /// The live buffers at every event.
  [[nodiscard]] std::int32_t count() const {
    return static_cast<std::int32_t>(
        std::ranges::count_if(attachments_, [](const Attachment& a) { return bool(a.buffer); }));
  }
  [[nodiscard]] const std::vector<Attachment>& all() const { return attachments_; }

 private:
  std::vector<Attachment> attachments_;
};

}  // namespace engine
