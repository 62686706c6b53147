/*
 * Walks each frame's cameras and writes down what they do as a list of events, drawing nothing.
 * Render sorts the cameras and hands each to RenderCamera, which interleaves script callbacks,
 * light buffers, camera buffers and image effects in a fixed order. All of them, and Blit when
 * scripts call it, append to the one pending record, so the order of calls is the order of the
 * log. Render then swaps that record into the place lastFrame reads. The Show functions and
 * Describe turn the events into text for FrameRecord::Lines.
 */
#include "engine/rendering/graphics.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/objects/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/light.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/texture.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

std::string NameOf(const Object* object) {
  return object ? object->name() : "(destroyed)";
}

std::string Show(Vector4 v) {
  return fmt::format("({:g}, {:g}, {:g}, {:g})", v.x, v.y, v.z, v.w);
}
std::string Show(Color c) {
  return fmt::format("({:g}, {:g}, {:g}, {:g})", c.r, c.g, c.b, c.a);
}

std::string Show(const PropertyValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        // Integers are widened to double so that one format serves both types: 3 shows as "3" and
        // 0.5 as "0.5".
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::int32_t>) {
          return fmt::format("{:g}", static_cast<double>(held));
        } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Color>) {
          return Show(held);
        } else if constexpr (std::is_same_v<T, Ref<Texture>>) {
          return NameOf(held.Get());
        } else if constexpr (std::is_same_v<T, Matrix4x4>) {
          return "matrix";
        } else {
          // The alternatives left over are lists, shown by their length alone.
          return fmt::format("{} vectors", held.size());
        }
      },
      value);
}

// Gives the name, then each property, then each keyword, as in "Blur _Amount=0.5 +FAST".
std::string Show(const MaterialSnapshot& material) {
  std::string text = material.name;
  for (const auto& [id, value] : material.properties.entries()) {
    text += fmt::format(" {}={}", Shader::PropertyName(id), Show(value));
  }
  for (const std::string& keyword : material.keywords) text += " +" + keyword;
  return text;
}

// `target` is the destination RunBuffer stored in the event, with CurrentActive already replaced
// by what was bound. Only the set-target and global-texture lines use it; a blit shows its targets
// as they were recorded, so it may still read "the current target".
std::string Show(const RenderCommand& command, const RenderTarget& target) {
  return std::visit(
      [&](const auto& c) -> std::string {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, ClearCommand>) {
          return fmt::format("clear{}{} to {}", c.colour ? " colour" : "", c.depth ? " depth" : "", Show(c.background));
        } else if constexpr (std::is_same_v<T, SetRenderTargetCommand>) {
          return fmt::format("target {} with depth {}", Describe(target), Describe(c.depth));
        } else if constexpr (std::is_same_v<T, BlitCommand>) {
          return fmt::format("blit {} to {} with {} pass {}", Describe(c.source), Describe(c.destination),
                             NameOf(c.material.Get()), c.pass);
        } else if constexpr (std::is_same_v<T, DrawMeshCommand>) {
          return fmt::format("draw mesh {} sub-mesh {} with {} pass {}", NameOf(c.mesh.Get()), c.subMesh,
                             NameOf(c.material.Get()), c.pass);
        } else if constexpr (std::is_same_v<T, DrawRendererCommand>) {
          return fmt::format("draw {} sub-mesh {} with {} pass {}", NameOf(c.renderer.Get()), c.subMesh,
                             NameOf(c.material.Get()), c.pass);
        } else if constexpr (std::is_same_v<T, SetGlobalTextureCommand>) {
          return fmt::format("global {} = {}", Shader::PropertyName(c.property), Describe(target));
        } else if constexpr (std::is_same_v<T, SetGlobalFloatCommand>) {
          return fmt::format("global {} = {:g}", Shader::PropertyName(c.property), c.value);
        } else {
          return fmt::format("keyword {} {}", c.keyword, c.enabled ? "on" : "off");
        }
      },
      command);
}

/// Why a command cannot run: the name of what it lacks, or null.
const char* MissingResource(const RenderCommand& command) {
  const auto dead = [](const auto& ref) { return ref.IsDestroyed(); };
  // Only the Texture kind can be gone; the other kinds hold no object of their own.
  const auto deadTarget = [](const RenderTarget& t) {
    return t.kind == RenderTarget::Kind::Texture && !t.texture;
  };
  return std::visit(
      [&](const auto& c) -> const char* {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, SetRenderTargetCommand>) {
          return deadTarget(c.colour) || deadTarget(c.depth) ? "render texture" : nullptr;
        } else if constexpr (std::is_same_v<T, BlitCommand>) {
          if (deadTarget(c.source) || deadTarget(c.destination)) return "render texture";
          // A blit may have no material, which means a plain copy, so only a destroyed one counts
          // as missing. The draw commands below need theirs and fail on an empty reference as
          // well.
          return dead(c.material) ? "material" : nullptr;
        } else if constexpr (std::is_same_v<T, DrawMeshCommand>) {
          if (!c.mesh) return "mesh";
          return !c.material ? "material" : nullptr;
        } else if constexpr (std::is_same_v<T, DrawRendererCommand>) {
          if (!c.renderer) return "renderer";
          return !c.material ? "material" : nullptr;
        } else if constexpr (std::is_same_v<T, SetGlobalTextureCommand>) {
          return deadTarget(c.texture) ? "render texture" : nullptr;
        } else {
          return nullptr;
        }
      },
      command);
}

// Fills in what every event shares. The other fields keep their defaults, so `event` and `pass`
// stay -1 unless the caller sets them.
RenderEvent MakeEvent(RenderEvent::Kind kind, Ref<Camera> camera, std::string name) {
  RenderEvent event;
  event.kind = kind;
  event.camera = camera;
  event.name = std::move(name);
  return event;
}

std::string ShowEvent(std::int32_t event, bool light) {
  return fmt::format("{} event {}", light ? "light" : "camera", event);
}

}  // namespace

std::string Describe(const RenderTarget& target) {
  switch (target.kind) {
    case RenderTarget::Kind::None: return "none";
    case RenderTarget::Kind::Texture: {
      const Texture* texture = target.texture.Get();
      // A live texture reads like "Sun shadow map 1024x1024"; a dead one has no size to read and
      // becomes "(destroyed)".
      return texture ? fmt::format("{} {}x{}", texture->name(), texture->width, texture->height) : NameOf(texture);
    }
    case RenderTarget::Kind::CurrentActive: return "the current target";
    case RenderTarget::Kind::CameraTarget: return "the camera target";
    case RenderTarget::Kind::CameraDepth: return "the camera depth";
  }
  // Reached only if the kind holds a value outside the enumeration.
  return "none";
}

// Copies the values so that later changes to the material do not alter the record. The const_cast
// is there because the reference is to a non-const Material; nothing is written through it here.
// Textures are still held by reference, so one destroyed later shows as such in the log.
MaterialSnapshot::MaterialSnapshot(const Material& source)
    : material(const_cast<Material*>(&source)),
      name(source.name()),
      properties(source.properties()),
      keywords(source.shaderKeywords),
      mainTexture(source.mainTexture),
      color(source.color) {}

bool MaterialSnapshot::IsKeywordEnabled(std::string_view keyword) const {
  return std::ranges::find(keywords, keyword) != keywords.end();
}

// The pointers lead into `events` and last only as long as that vector is left alone. Those taken
// from lastFrame() die at the next Render, which swaps the record back to pending and clears it.
std::vector<const RenderEvent*> FrameRecord::Of(RenderEvent::Kind kind) const {
  std::vector<const RenderEvent*> found;
  for (const RenderEvent& event : events) {
    if (event.kind == kind) found.push_back(&event);
  }
  return found;
}

std::vector<std::string> FrameRecord::Lines() const {
  std::vector<std::string> lines;
  lines.push_back(fmt::format("Frame {} rendered: {} live render textures, {} temporaries", frame,
                              liveRenderTextures, temporaries));
  for (const RenderEvent& event : events) {
    switch (event.kind) {
      case RenderEvent::Kind::BeginCamera: {
        // Depth, size and viewport are read from the camera now, not from the event, so they show
        // its present values. Once the camera is destroyed only the recorded name is left.
        const Camera* camera = event.camera.Get();
        lines.push_back(camera ? fmt::format("Camera {} at depth {:g}, {} x {}, viewport ({:g}, {:g}, {:g}, {:g})",
                                             event.name, camera->depth, camera->pixelWidth(), camera->pixelHeight(),
                                             camera->rect.x, camera->rect.y, camera->rect.width, camera->rect.height)
                               : fmt::format("Camera {}", event.name));
        break;
      }
      // For a clear, `pass` carries the camera's clear flags as a number.
      case RenderEvent::Kind::Clear: lines.push_back(fmt::format("  clear by flags {}", event.pass)); break;
      case RenderEvent::Kind::Command:
        // Command and Skipped events can be dereferenced without a test because RunBuffer, which
        // makes both, stores the command before it decides between them.
        lines.push_back(fmt::format("  {} at {}: {}", event.name, ShowEvent(event.event, event.lightEvent),
                                    Show(*event.command, event.destination)));
        break;
      case RenderEvent::Kind::Skipped:
        lines.push_back(fmt::format("  {} at {}: skipped {}", event.name, ShowEvent(event.event, event.lightEvent),
                                    Show(*event.command, event.destination)));
        break;
      case RenderEvent::Kind::ImageEffect:
        lines.push_back(fmt::format("  image effect {}: {} to {}", event.name, Describe(event.source),
                                    Describe(event.destination)));
        break;
      case RenderEvent::Kind::Blit:
        // The deeper indent sets blits under the image effect or camera they follow. The material
        // text comes from the snapshot, not the live material.
        lines.push_back(fmt::format("    blit {} to {} pass {}{}", Describe(event.source), Describe(event.destination),
                                    event.pass, event.material ? " with " + Show(*event.material) : ""));
        break;
      case RenderEvent::Kind::EndCamera: break;
    }
  }
  return lines;
}

void Graphics::Blit(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Material> material,
                    std::int32_t pass) {
  // Outside RenderCamera there is no current camera, so a blit made between frames is recorded
  // without one and stands before the next frame's first camera.
  RenderEvent event = MakeEvent(RenderEvent::Kind::Blit, Camera::current(), {});
  event.pass = pass;
  // An empty reference must not go through the texture constructor, which would mark it as a
  // texture that is gone. No source becomes None, and no destination becomes the camera target.
  event.source = source ? RenderTarget(source) : RenderTarget();
  event.destination = destination ? RenderTarget(destination) : RenderTarget(RenderTarget::Kind::CameraTarget);
  if (material) event.material.emplace(*material);
  state().pending.events.push_back(std::move(event));
}

void Graphics::Render() {
  // Iterates over a copy, since the callbacks run below may enable or disable cameras. One enabled
  // during this step waits for the next frame.
  std::vector<Ref<Camera>> cameras = Camera::enabledCameras();
  // Lower depth renders first, and the stable sort leaves cameras of equal depth in the order they
  // were listed: depths 1, 0, 0 render as second, third, first.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  for (const Ref<Camera>& camera : cameras) {
    // Checked again here because an earlier camera's callbacks may have destroyed or disabled this
    // one.
    if (Camera* live = camera.Get(); live && live->isActiveAndEnabled()) RenderCamera(*live);
  }
  State& all = state();
  // The counts are taken after every camera has finished, so temporaries the image effects
  // released are not among them.
  all.pending.frame = Time::frameCount();
  all.pending.liveRenderTextures = RenderTexture::liveCount();
  all.pending.temporaries = RenderTexture::temporariesInUse();
  // The pending record keeps its room for the next frame.
  std::swap(all.last, all.pending);
  // After the swap this holds the record from the frame before; clearing it keeps old events out
  // of the next frame.
  all.pending.events.clear();
}

void Graphics::RenderCamera(Camera& camera) {
  FrameRecord& record = state().pending;
  // Set before any callback runs, so that blits made by scripts are recorded under this camera,
  // and reset at the end.
  Camera::current_ = &camera;
  record.events.push_back(MakeEvent(RenderEvent::Kind::BeginCamera, &camera, camera.name()));
  // Comes before the clear flags and buffer lists are read, so changes a script makes to them here
  // take effect in this same frame.
  camera.gameObject().Send(&Behaviour::OnPreRender);
  RenderEvent clear = MakeEvent(RenderEvent::Kind::Clear, &camera, camera.name());
  clear.pass = static_cast<std::int32_t>(camera.clearFlags);
  state().pending.events.push_back(std::move(clear));
  RunLightBuffers(camera);
  // A buffer may detach others as it runs, so the list is taken anew for each event.
  for (std::int32_t event = 0; event < kCameraEventCount; ++event) {
    // Each event starts again from the camera's own target. A target bound by one buffer therefore
    // carries over to later buffers at the same event, but not to the next event.
    state().current = camera.targetTexture ? RenderTarget(camera.targetTexture) : RenderTarget(RenderTarget::Kind::CameraTarget);
    for (const Ref<CommandBuffer>& buffer : camera.GetCommandBuffers(static_cast<CameraEvent>(event))) {
      if (const CommandBuffer* live = buffer.Get()) RunBuffer(camera, *live, event, false);
    }
    // Image effects run after the buffers attached to their "before" event and ahead of those at
    // the matching "after" event, which is the next number in the loop.
    if (event == static_cast<std::int32_t>(CameraEvent::BeforeImageEffectsOpaque)) RunImageEffects(camera, true);
    if (event == static_cast<std::int32_t>(CameraEvent::BeforeImageEffects)) RunImageEffects(camera, false);
  }
  camera.gameObject().Send(&Behaviour::OnPostRender);
  state().pending.events.push_back(MakeEvent(RenderEvent::Kind::EndCamera, &camera, camera.name()));
  Camera::current_ = nullptr;
}

// Runs once for each camera, so a light's buffer is recorded twice in a frame with two cameras.
// Lights without shadows are passed over, and of the light events only the two listed are run.
void Graphics::RunLightBuffers(Camera& camera) {
  const std::vector<Ref<Light>> lights = Light::enabledLights();
  for (const Ref<Light>& light : lights) {
    if (!light || !light->isActiveAndEnabled() || light->shadows == LightShadows::None) continue;
    for (const LightEvent event : {LightEvent::AfterShadowMap, LightEvent::BeforeScreenspaceMask}) {
      for (const Ref<CommandBuffer>& buffer : light->GetCommandBuffers(event)) {
        // Set anew for each buffer, unlike the camera loop, so one light buffer never inherits the
        // target another has bound. Asking for the map also creates it if the light has none yet.
        state().current = RenderTarget(light->shadowMap());
        if (const CommandBuffer* live = buffer.Get()) RunBuffer(camera, *live, static_cast<std::int32_t>(event), true);
      }
    }
  }
}

void Graphics::RunBuffer(Camera& camera, const CommandBuffer& buffer, std::int32_t event, bool lightEvent) {
  std::vector<RenderEvent>& events = state().pending.events;
  RenderTarget& current = state().current;
  for (const RenderCommand& command : buffer.commands()) {
    // `ran` refers into the event vector, so nothing in this loop body may append another event
    // while it is in use.
    RenderEvent& ran = events.emplace_back(MakeEvent(RenderEvent::Kind::Command, &camera, buffer.name()));
    ran.event = event;
    ran.lightEvent = lightEvent;
    // Stored as a copy, so the record still holds after the buffer is cleared and filled again.
    ran.command = command;
    if (const char* missing = MissingResource(command)) {
      ran.kind = RenderEvent::Kind::Skipped;
      Log::Warning("{} left out a command whose {} is gone", buffer.name(), missing);
      // A skipped command changes neither the current target nor any global, and the rest of the
      // buffer still runs.
      continue;
    }
    const auto resolve = [&](const RenderTarget& target) {
      // Returns a copy, so the result stays as it was when `current` is assigned from it.
      return target.kind == RenderTarget::Kind::CurrentActive ? current : target;
    };
    if (const auto* target = std::get_if<SetRenderTargetCommand>(&command)) {
      // Only the colour target is tracked as current; the depth target stays in the stored
      // command.
      current = ran.destination = resolve(target->colour);
    } else if (const auto* blit = std::get_if<BlitCommand>(&command)) {
      // The source is resolved before the destination becomes current. With A bound, a blit from
      // the current target to B reads A and leaves B bound.
      ran.source = resolve(blit->source);
      current = ran.destination = resolve(blit->destination);
    } else if (const auto* global = std::get_if<SetGlobalTextureCommand>(&command)) {
      ran.destination = resolve(global->texture);
      // In a light's buffer the current target starts as the shadow map, so naming it here hands
      // the map itself to shaders.
      Shader::SetGlobalTexture(global->property, ran.destination.texture);
    } else if (const auto* value = std::get_if<SetGlobalFloatCommand>(&command)) {
      // Global values and keywords outlive the buffer: nothing here puts the earlier ones back.
      // Clears and draws match no branch and are only recorded.
      Shader::SetGlobalFloat(value->property, value->value);
    } else if (const auto* keyword = std::get_if<SetKeywordCommand>(&command)) {
      if (keyword->enabled) {
        Shader::EnableKeyword(keyword->keyword);
      } else {
        Shader::DisableKeyword(keyword->keyword);
      }
    }
  }
}

void Graphics::RunImageEffects(Camera& camera, bool opaque) {
  const Behaviour::ImageEffect wanted = opaque ? Behaviour::ImageEffect::Opaque : Behaviour::ImageEffect::Final;
  std::vector<Ref<Behaviour>> effects;
  for (const Ref<Behaviour>& behaviour : camera.gameObject().GetComponents<Behaviour>()) {
    if (behaviour->isActiveAndEnabled() && behaviour->imageEffect() == wanted) effects.push_back(behaviour);
  }
  // Leaves before any temporary is taken when there is nothing to run.
  if (effects.empty()) return;
  const std::int32_t width = camera.pixelWidth();
  const std::int32_t height = camera.pixelHeight();
  // Effects form a chain, each reading the image the one before wrote. Two effects use three
  // images: the first goes from 0 to 1, the second from 1 to 2.
  std::vector<Ref<RenderTexture>> images{RenderTexture::GetTemporary(width, height, 24)};
  for (const Ref<Behaviour>& effect : effects) {
    Behaviour* live = effect.Get();
    // An earlier effect may have destroyed or disabled this one. Skipping it adds no image, so the
    // next effect reads the last one written.
    if (!live || !live->isActiveAndEnabled()) continue;
    // Held by value because the next line grows the vector, which may move its elements and leave
    // a reference dangling.
    const Ref<RenderTexture> source = images.back();
    const Ref<RenderTexture> destination = images.emplace_back(RenderTexture::GetTemporary(width, height, 0));
    RenderEvent ran = MakeEvent(RenderEvent::Kind::ImageEffect, &camera, live->ToString());
    ran.source = RenderTarget(source);
    ran.destination = RenderTarget(destination);
    // Recorded before the call, so the blits the effect makes follow its own line in the log.
    state().pending.events.push_back(std::move(ran));
    Guard(live, [&] { live->OnRenderImage(source, destination); });
  }
  // Released only once the whole chain has run, as each destination is the next effect's source.
  for (const Ref<RenderTexture>& image : images) RenderTexture::ReleaseTemporary(image);
}

}  // namespace engine
