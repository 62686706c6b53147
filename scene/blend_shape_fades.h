#pragma once

#include <string>
#include <vector>

#include "engine/characters/lip_sync.h"
#include "engine/engine.h"
#include "engine/rendering/renderer.h"

/// The skinned renderer of a source object: its own, else the body of the character it moves. Logs and
/// gives none when it has neither.
[[nodiscard]] engine::Ref<engine::SkinnedMeshRenderer> FindFadedRenderer(engine::Ref<engine::GameObject> source);

/// Fades every blend shape of a mesh from where it stood at start to 0, then switches its object off.
class BlendShapeFader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float duration = 1;
  engine::Ref<engine::GameObject> sourceObject;

 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::SkinnedMeshRenderer> renderer_;
  float elapsed_ = 0;
  /// By shape index.
  std::vector<float> startWeights_;
};

/// Fades the blend shape of one name to a target weight, then switches its object off.
class BlendShapeFadeByName : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::string blendShapeName;
  float duration = 1;
  float targetWeight = 100;
  engine::Ref<engine::GameObject> sourceObject;

 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::SkinnedMeshRenderer> renderer_;
  /// -1 when no shape has the name: nothing is written.
  std::int32_t shapeIndex_ = -1;
  float elapsed_ = 0;
  float startWeight_ = 0;
};

/// A lip-sync blend system that is always ready and drives nothing of its own.
class CustomBlendSystem : public engine::BlendSystem {
 public:
  static void Describe(engine::TypeInfo& type);

 protected:
  void MarkReady() override { SetReady(true); }
};
