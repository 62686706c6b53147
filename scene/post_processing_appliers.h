#pragma once

#include "engine/engine.h"
#include "engine/rendering/post_processing.h"
#include "engine/ui/slider.h"
#include "engine/ui/graphic.h"

/// Writes the player's picture brightness into the contrast of the camera's colour grading, every frame.
class PostProcessSettingApplier : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Without a profile to write into, logs an error and removes itself.
  void ApplyContrast();

  engine::Ref<engine::PostProcessingBehaviour> PostProcessTarget;

 private:
  void Update() override { ApplyContrast(); }
};

/// Writes the value of a slider into the same contrast, at start and every frame.
class PostProcessAnimator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Without a slider or a profile, logs an error once and switches itself off.
  void ApplyContrast();

  float ContrastValue = 1;
  engine::Ref<engine::PostProcessingBehaviour> PostProcessTarget;
  engine::Ref<engine::ui::Slider> SourceSlider;

 private:
  void Start() override { ApplyContrast(); }
  void Update() override { ApplyContrast(); }
};

/// Turns a rotation matrix in its text's material, by `RotationSpeed` degrees a second about each axis.
class MaterialMatrixRotator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Never ends: each frame writes the rotation for the game time so far, then waits a frame.
  engine::Coroutine RotateLoop();

  engine::Vector3 RotationSpeed{0, 0, 0};
  engine::Ref<engine::ui::StyledText> text;
  engine::Ref<engine::Material> material;

 private:
  void Awake() override;
  void Start() override { StartCoroutine(RotateLoop()); }
};
