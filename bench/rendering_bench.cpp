/*
 * Times the rendering of a frame in which 1,000 of 10,000 renderers glow, and next to it the bare
 * cost of appending the glow's commands to a vector. MakeScene builds the same scene for both
 * cases and returns the tagged renderers, which only the baseline uses. Each case reports its
 * number of events beside its time, so the two can be set against each other.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/persistence/quality_settings_manager.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/renderer.h"
#include "engine/world/world.h"
#include "interaction/config.h"
#include "interaction/hotspot.h"
#include "scene/camera_effects.h"
#include "scene/config.h"

namespace {

constexpr int kRenderers = 10'000;
constexpr int kTaggedEvery = 10;

// Plain pointers that keep nothing alive: they are good only while the world of the case still
// holds the scene.
struct Tagged {
  engine::MeshRenderer* renderer;
  engine::Texture* texture;
  Hotspot* hotspot;
};

/// 10,000 renderers of a two-part mesh, one in ten under a highlighted hotspot, and a camera with the glow
/// and the anti-aliasing. Gives the tagged ones.
std::vector<Tagged> MakeScene() {
  engine::Shader::Create(std::string(config::kHighlightBlurShader), 2);
  engine::Shader::Create(std::string(config::kHighlightCompositeShader), 4);
  const auto quality = engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
  quality->shader = engine::Shader::Create("Hidden/FXAA");
  engine::GameObject::Create("Main Camera")->AddComponent<CameraCommandBufferEffect>();

  const auto mesh = engine::CreateAsset<engine::Mesh>("Two parts");
  // One triangle for each part. The parts pair up by index with the two materials given to each
  // renderer: part 0 is textured and part 1 is plain.
  mesh->SetIndices(0, {0, 1, 2});
  mesh->SetIndices(1, {0, 2, 3});
  const auto textured = engine::Material::Create(engine::Shader::Create("Lit"));
  textured->mainTexture = engine::Texture2D::Create(2, 2, "Leaves");
  // The same shader but no texture, so that a tagged renderer has one part with a texture to bind
  // and one without.
  const auto plain = engine::Material::Create(textured->shader);

  std::vector<Tagged> tagged;
  for (int i = 0; i < kRenderers; ++i) {
    const bool highlighted = i % kTaggedEvery == 0;
    engine::Ref<Hotspot> hotspot;
    // Stays null for nine props in ten, which are then created without a parent.
    engine::Ref<engine::Transform> parent;
    if (highlighted) {
      hotspot = engine::GameObject::Create("Hotspot")->AddComponent<Hotspot>();
      parent = &hotspot->transform();
      quality->Register(hotspot);
    }
    const auto object = engine::GameObject::Create("Prop", parent);
    object->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    const auto renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials = {textured, plain};
    if (highlighted) {
      object->tag = std::string(config::kHighlightTag);
      tagged.push_back({renderer.Get(), textured->mainTexture.Get(), hotspot.Get()});
    }
  }
  return tagged;
}

void RenderingFrameWithGlowAmongRenderers(benchmark::State& state) {
  engine::World world;
  MakeScene();
  // Lets the new components have a frame before the first render. The loop itself does not step
  // the world, so every pass renders the same scene.
  world.Step(1.0f / 60);
  for (auto _ : state) {
    engine::Graphics::Render();
    benchmark::DoNotOptimize(engine::Graphics::lastFrame().events.data());
  }
  state.counters["events"] = static_cast<double>(engine::Graphics::lastFrame().events.size());
}
BENCHMARK(RenderingFrameWithGlowAmongRenderers)->Unit(benchmark::kMicrosecond);

/// The same commands for the tagged renderers, appended to a plain vector.
void RenderingBaselineAppendCommands(benchmark::State& state) {
  engine::World world;
  const std::vector<Tagged> tagged = MakeScene();
  // The ids and the keyword are made ready once, outside the loop, so that the timed part only
  // appends.
  const std::int32_t texture = engine::Shader::PropertyToId(config::kSilhouetteTextureProperty);
  const std::int32_t level = engine::Shader::PropertyToId(config::kHighlightLevelProperty);
  const std::string keyword(config::kSilhouetteAlphaTestKeyword);
  std::vector<engine::RenderCommand> commands;
  for (auto _ : state) {
    // Clearing keeps the capacity, so after the first pass the vector has no need to grow.
    commands.clear();
    for (const Tagged& each : tagged) {
      // Part 0 appends four commands (texture, keyword, level, draw) and part 1 three (keyword,
      // level, draw). That makes 7 for each renderer and 7,000 for the 1,000 tagged ones.
      for (std::int32_t subMesh = 0; subMesh < 2; ++subMesh) {
        if (subMesh == 0) {
          commands.emplace_back(engine::SetGlobalTextureCommand{texture, engine::Ref<engine::Texture>(each.texture)});
          commands.emplace_back(engine::SetKeywordCommand{keyword, true});
        } else {
          // The plain part has to switch the keyword off, or the setting made for part 0 would
          // still stand when it is drawn.
          commands.emplace_back(engine::SetKeywordCommand{keyword, false});
        }
        commands.emplace_back(engine::SetGlobalFloatCommand{level, each.hotspot->HighlightLevel()});
        commands.emplace_back(engine::DrawRendererCommand{each.renderer, nullptr, subMesh, 0});
      }
    }
    benchmark::DoNotOptimize(commands.data());
  }
  state.counters["events"] = static_cast<double>(commands.size());
}
BENCHMARK(RenderingBaselineAppendCommands)->Unit(benchmark::kMicrosecond);

}  // namespace
