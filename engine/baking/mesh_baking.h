#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/behaviour.h"
#include "engine/runtime/coroutine.h"

// The mesh-baking kit, which combines the textures of a group of objects into atlases and their
// meshes into one. Nothing is combined here: each component records the calls it gets, and a bake
// succeeds or fails as the game data or a test tells it to.
namespace engine {

class GameObject;
class Material;
class TypeInfo;

/// What an atlas bake made, shared by the texture baker and the mesh baker.
class TextureBakeResults : public Object {};

/// Filled by a bake that runs over frames.
struct BakeResult {
  bool isFinished = false;
  bool success = false;
};

/// Combines the textures of its objects into atlases.
class TextureBaker : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Bakes at once; as told by `succeeds`.
  bool CreateAtlases();
  /// Bakes over `framesToBake` frames (at least one), then fills the result and calls
  /// `onBuiltAtlasesSuccess`, whether or not the bake succeeded. The progress reporter and the editor hooks
  /// are not used.
  [[nodiscard]] Coroutine CreateAtlasesCoroutine(std::function<void(float)> progress, BakeResult& result,
                                                 bool saveAtlasesAsAssets, std::function<void()> editorHooks,
                                                 float maxSecondsPerFrame);
  [[nodiscard]] std::vector<Ref<GameObject>> GetObjectsToCombine() const { return objectsToCombine; }

  Ref<TextureBakeResults> textureBakeResults;
  Ref<Material> resultMaterial;
  std::function<void()> onBuiltAtlasesSuccess;
  std::vector<Ref<GameObject>> objectsToCombine;
  /// Whether bakes succeed, and how many frames one over frames takes.
  bool succeeds = true;
  std::int32_t framesToBake = 3;
  /// Each call, as "CreateAtlases" or "CreateAtlasesCoroutine 0.01".
  std::vector<std::string> calls;
};

/// Combines the meshes of its objects into one, with the atlases of a texture bake.
class MeshBaker : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  void ClearMesh();
  /// Adds the first list's objects and removes the second's; true when it could.
  bool AddDeleteGameObjects(const std::vector<Ref<GameObject>>& add, const std::vector<Ref<GameObject>>& remove,
                            bool disableRendererInSource);
  void Apply();

  Ref<TextureBakeResults> textureBakeResults;
  /// The objects combined since the last `ClearMesh`.
  std::vector<Ref<GameObject>> combined;
  /// Each call, as "ClearMesh", "AddDeleteGameObjects 2 0 true" or "Apply".
  std::vector<std::string> calls;
};

}  // namespace engine
