#pragma once

#include "engine/baking/mesh_baking.h"
#include "engine/engine.h"

/// A test screen that bakes the textures of its target's objects into atlases and combines their
/// meshes, at once or over frames, with two buttons of the immediate-mode GUI.
class RuntimeTextureBakeDemo : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The label with the last immediate bake's time, and the two buttons.
  void DrawScreen();
  /// The texture baker's callback when a bake over frames ends, successful or not.
  void OnAtlasesBuilt();

  [[nodiscard]] const engine::BakeResult& result() const { return result_; }

  engine::Ref<engine::GameObject> Target;
  /// Real seconds of the last immediate atlas bake. Real time stands still within a headless frame.
  float ElapsedTime = 0;

 private:
  void OnGui() override { DrawScreen(); }

  void BakeNow();
  void BakeOverFrames();
  /// The target's texture baker, given a new results asset and result material; none, with an error,
  /// when it has none.
  [[nodiscard]] engine::Ref<engine::TextureBaker> PrepareTextureBaker() const;
  /// Combines the baked objects into the mesh baker below the target.
  void BuildMesh(engine::TextureBaker& textureBaker) const;

  engine::BakeResult result_;
};
