#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/persistence/save_records.h"
#include "engine/engine.h"
#include "engine/rendering/assets.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

class PlatformInput;

/// Warms one shader variant collection every 150 frames, then loads the next start-up scene 10.2 s
/// after the last.
class ShaderWarmupLoader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::int32_t frameCounter = 0;
  std::vector<engine::Ref<engine::ShaderVariantCollection>> variantCollections;
  std::int32_t nextIndex = 0;

 private:
  void Start() override;
  void Update() override;
};

/// The warm-up screen without the warm-up: on its 60th frame it loads the same scene 10.2 s later.
class DelayedSceneLoad : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::int32_t frameCounter = 0;

 private:
  void Start() override { frameCounter = 0; }
  void Update() override;
};

/// Lets the player set the picture brightness on the game's first run; on later runs it leads
/// straight on to the main menu. The brightness follows the slider in every frame.
class BrightnessCalibrationScreen : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Stores the slider's value with the controls options and loads the main menu at once.
  void Confirm();

  engine::Ref<engine::ui::Text> valueText;
  std::string targetScene;
  engine::Ref<PlatformInput> confirmInput;
  engine::Ref<PlatformInput> adjustInput;
  engine::Ref<engine::ui::Slider> slider;
  /// Slider units a second while the axis is held.
  float adjustSpeed = 1;
  /// The controls options in force, taken at start and at the confirmation.
  std::shared_ptr<ControlsOptionsRecord> record;

 private:
  void Start() override;
  void Update() override;
};
