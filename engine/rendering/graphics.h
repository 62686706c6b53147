#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/rendering/command_buffer.h"
#include "engine/rendering/material.h"
#include "engine/runtime/run_static.h"

namespace engine {

class Camera;
class RenderTexture;

/// A material's values at one moment: what a blit drew with, even if the material changes after.
struct MaterialSnapshot {
  explicit MaterialSnapshot(const Material& material);

  [[nodiscard]] float GetFloat(std::int32_t property) const { return properties.Get<float>(property); }
  [[nodiscard]] Vector4 GetVector(std::int32_t property) const { return properties.Get<Vector4>(property); }
  /// Black and transparent for a colour never set, as a material's.
  [[nodiscard]] Color GetColor(std::int32_t property) const { return properties.Get(property, Color{0, 0, 0, 0}); }
  [[nodiscard]] Ref<Texture> GetTexture(std::int32_t property) const { return properties.Get<Ref<Texture>>(property); }
  [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const;

  Ref<Material> material;
  std::string name;
  PropertyBag properties;
  std::vector<std::string> keywords;
  Ref<Texture> mainTexture;
  Color color;
};

/// One thing that happened while the frame was rendered.
struct RenderEvent {
  enum class Kind {
    /// A camera begins: `camera`.
    BeginCamera,
    /// The camera's clear, by its clear flags.
    Clear,
    /// A command of `buffer` ran at `event` (a light's when `lightEvent`); `target` is what it bound or read.
    Command,
    /// A command of `buffer` that names a destroyed object, left out.
    Skipped,
    /// An image effect's `OnRenderImage` ran, from `source` to `destination`.
    ImageEffect,
    /// An immediate blit, with its material as it was then.
    Blit,
    EndCamera,
  };

  Kind kind = Kind::BeginCamera;
  Ref<Camera> camera;
  /// The camera's, the buffer's or the image effect's name.
  std::string name;
  std::int32_t event = -1;
  bool lightEvent = false;
  std::optional<RenderCommand> command;
  RenderTarget source;
  RenderTarget destination;
  std::optional<MaterialSnapshot> material;
  std::int32_t pass = -1;
};

/// What one frame's rendering step did, in order, and what it left allocated.
struct FrameRecord {
  /// The events of one kind, in order.
  [[nodiscard]] std::vector<const RenderEvent*> Of(RenderEvent::Kind kind) const;
  /// One line for each event, as the runner logs them.
  [[nodiscard]] std::vector<std::string> Lines() const;

  std::int64_t frame = 0;
  std::vector<RenderEvent> events;
  std::int32_t liveRenderTextures = 0;
  std::int32_t temporaries = 0;
};

/// Rendering is recorded, never drawn.
class Graphics {
 public:
  /// Draws the source (none for no texture) into the destination (none for the screen) with every pass
  /// of the material (pass -1) or one; without a material, a plain copy.
  static void Blit(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Material> material = {},
                   std::int32_t pass = -1);

  /// The record of the last frame's rendering step, with the blits made since the one before.
  [[nodiscard]] static const FrameRecord& lastFrame() { return state().last; }

  /// The frame's rendering step, run by the world: every enabled camera of an active object, by depth.
  static void Render();

 private:
  struct State {
    FrameRecord pending;
    FrameRecord last;
    /// Bound while a camera's buffers run.
    RenderTarget current;
  };
  static State& state() { return state_; }
  static void RenderCamera(Camera& camera);
  static void RunLightBuffers(Camera& camera);
  static void RunBuffer(Camera& camera, const CommandBuffer& buffer, std::int32_t event, bool lightEvent);
  static void RunImageEffects(Camera& camera, bool opaque);

  static inline State& state_ = RunStatic<State>();
};

/// A line for the log: "RenderTexture 512 x 256" style names of what a target is.
[[nodiscard]] std::string Describe(const RenderTarget& target);

}  // namespace engine
