/*
 * Records bake requests and reports preset outcomes, without building textures or geometry. The
 * texture baker answers at once or after some frames, as its fields prescribe. The mesh baker
 * keeps a list of the objects that count as combined, which its calls extend, trim or empty.
 */
#include "engine/baking/mesh_baking.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/type_registry.h"
#include "engine/objects/game_object.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

const Register<TextureBakeResults> registerTextureBakeResults{
    "What an atlas bake made, shared by the texture baker and the mesh baker."};
const Register<TextureBaker> registerTextureBaker{"Combines the textures of its objects into atlases."};
const Register<MeshBaker> registerMeshBaker{
    "Combines the meshes of its objects into one, with the atlases of a texture bake."};

}  // namespace

void TextureBaker::Describe(TypeInfo& type) {
  type.Field("objectsToCombine", &TextureBaker::objectsToCombine);
  type.Field("succeeds", &TextureBaker::succeeds);
  type.Field("framesToBake", &TextureBaker::framesToBake);
}

bool TextureBaker::CreateAtlases() {
  calls.emplace_back("CreateAtlases");
  return succeeds;
}

Coroutine TextureBaker::CreateAtlasesCoroutine(std::function<void(float)> /*progress*/, BakeResult& result,
                                               bool saveAtlasesAsAssets, std::function<void()> /*editorHooks*/,
                                               float maxSecondsPerFrame) {
  calls.push_back(fmt::format("CreateAtlasesCoroutine {} {:g}", saveAtlasesAsAssets, maxSecondsPerFrame));
  // Cleared before the first wait, so a reused result does not show an earlier outcome. It is held
  // by reference and must live until the coroutine ends.
  result = {};
  // The coroutine may be hosted by another object, so it outlives this baker safely.
  const Ref<TextureBaker> self = this;
  // Waits at least one frame: a setting of 3 waits three times, 0 or a negative one once.
  for (std::int32_t frame = 0; frame < std::max(self->framesToBake, 1); ++frame) {
    co_await NextFrame();
    // A baker destroyed during the wait leaves the result cleared and runs no callback.
    if (!self) co_return;
  }
  result = {true, self->succeeds};
  if (self->onBuiltAtlasesSuccess) self->onBuiltAtlasesSuccess();
}

void MeshBaker::Describe(TypeInfo& /*type*/) {}

void MeshBaker::ClearMesh() {
  calls.emplace_back("ClearMesh");
  combined.clear();
}

// Null and already listed objects are skipped. Removal runs last, so it wins: with A combined,
// adding A and B while removing A leaves only B.
bool MeshBaker::AddDeleteGameObjects(const std::vector<Ref<GameObject>>& add,
                                     const std::vector<Ref<GameObject>>& remove, bool disableRendererInSource) {
  calls.push_back(fmt::format("AddDeleteGameObjects {} {} {}", add.size(), remove.size(), disableRendererInSource));
  for (const Ref<GameObject>& object : add) {
    if (object && std::ranges::find(combined, object) == combined.end()) combined.push_back(object);
  }
  std::erase_if(combined, [&](const Ref<GameObject>& object) { return std::ranges::find(remove, object) != remove.end(); });
  return true;
}

void MeshBaker::Apply() {
  calls.emplace_back("Apply");
  Log::Info("{} combined {} objects", name(), combined.size());
}

}  // namespace engine
