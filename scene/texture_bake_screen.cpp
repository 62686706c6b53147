/*
 * Draws a label and two buttons that bake the target's textures and then combine its meshes. Both
 * buttons go through PrepareTextureBaker first and reach BuildMesh last. BakeNow does it all in
 * one call, while BakeOverFrames starts a coroutine and leaves the mesh to OnAtlasesBuilt, which
 * reads the outcome from `result_`.
 */
#include "scene/texture_bake_screen.h"

#include <string>

#include "engine/gui/gui.h"
#include "engine/rendering/assets.h"
#include "scene/config.h"

namespace {

const engine::Register<RuntimeTextureBakeDemo> registerRuntimeTextureBakeDemo{
    "A test screen that bakes its target's textures into atlases and combines their meshes."};

// Taken as x, y, width and height, the label ends at 35 and the buttons span 40 to 70 and 80 to
// 110, so none overlap.
constexpr engine::Rect kLabelRect{10, 10, 300, 25};
constexpr engine::Rect kBakeNowRect{10, 40, 200, 30};
constexpr engine::Rect kBakeOverFramesRect{10, 80, 200, 30};
constexpr float kMaxBakeSecondsPerFrame = 0.01f;

}  // namespace

void RuntimeTextureBakeDemo::Describe(engine::TypeInfo& type) {
  type.Field("Target", &RuntimeTextureBakeDemo::Target);
  type.Field("ElapsedTime", &RuntimeTextureBakeDemo::ElapsedTime);
}

void RuntimeTextureBakeDemo::DrawScreen() {
  engine::Gui::Label(kLabelRect, fmt::format("{}{:g}", config::kBakeLabel, ElapsedTime));
  if (engine::Gui::Button(kBakeNowRect, std::string(config::kBakeNowCaption))) BakeNow();
  if (engine::Gui::Button(kBakeOverFramesRect, std::string(config::kBakeOverFramesCaption))) BakeOverFrames();
}

engine::Ref<engine::TextureBaker> RuntimeTextureBakeDemo::PrepareTextureBaker() const {
  const auto textureBaker = Target ? Target->GetComponent<engine::TextureBaker>() : nullptr;
  if (!textureBaker) {
    engine::Log::Error("{} {}", ToString(), config::kBakersMissingLine);
    return nullptr;
  }
  // Each bake gets a new results asset and material, so it does not write into those assigned for
  // an earlier one.
  textureBaker->textureBakeResults = engine::CreateAsset<engine::TextureBakeResults>();
  textureBaker->resultMaterial = engine::Material::Create(engine::Shader::Find(config::kBakeShader));
  return textureBaker;
}

void RuntimeTextureBakeDemo::BuildMesh(engine::TextureBaker& textureBaker) const {
  const auto meshBaker = Target ? Target->GetComponentInChildren<engine::MeshBaker>() : nullptr;
  if (!meshBaker) {
    engine::Log::Error("{} {}", ToString(), config::kBakersMissingLine);
    return;
  }
  // The old mesh is cleared first, the new atlas results are handed over before the objects are
  // added, and Apply comes last to put the additions into effect.
  meshBaker->ClearMesh();
  meshBaker->textureBakeResults = textureBaker.textureBakeResults;
  (void)meshBaker->AddDeleteGameObjects(textureBaker.GetObjectsToCombine(), {}, true);
  meshBaker->Apply();
}

void RuntimeTextureBakeDemo::BakeNow() {
  const auto textureBaker = PrepareTextureBaker();
  if (!textureBaker) return;
  // Only the atlas step lies between the two readings; preparing the baker and building the mesh
  // are not counted in `ElapsedTime`.
  const float start = engine::Time::realtimeSinceStartup();
  (void)textureBaker->CreateAtlases();
  ElapsedTime = engine::Time::realtimeSinceStartup() - start;
  BuildMesh(*textureBaker);
}

void RuntimeTextureBakeDemo::BakeOverFrames() {
  engine::Log::Info("Bake started at frame {}", engine::Time::frameCount());
  const auto textureBaker = PrepareTextureBaker();
  if (!textureBaker) return;
  // The bake may outlast this component, so the callback holds a reference it can test instead of
  // a bare `this`. It is set before the coroutine starts, so that even an early end finds it.
  const engine::Ref<RuntimeTextureBakeDemo> self = this;
  textureBaker->onBuiltAtlasesSuccess = [self] {
    if (self) self->OnAtlasesBuilt();
  };
  StartCoroutine(textureBaker->CreateAtlasesCoroutine(nullptr, result_, false, nullptr, kMaxBakeSecondsPerFrame));
}

void RuntimeTextureBakeDemo::OnAtlasesBuilt() {
  engine::Log::Info("{}", config::kAtlasesBuiltLine);
  // The baker is fetched again because `Target` may have changed or gone during the frames of the
  // bake. The closing line is logged even when no mesh is built.
  const auto textureBaker = Target ? Target->GetComponent<engine::TextureBaker>() : nullptr;
  if (textureBaker && result_.isFinished && result_.success) BuildMesh(*textureBaker);
  engine::Log::Info("{}{}", config::kBakeDoneLine, engine::Time::frameCount());
}
