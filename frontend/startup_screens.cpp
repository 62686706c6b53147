/*
 * Drives the screens shown before the main menu. The two waiting screens count frames in Update
 * and end in the same delayed load, one of them after warming its shader collections in turn. The
 * brightness screen loads the controls options, lets the slider drive the live brightness, and on
 * confirmation saves it and loads the menu; after the first run it confirms by itself in Start.
 */
#include "frontend/startup_screens.h"

#include <fmt/format.h>

#include "core/global_game_state.h"
#include "core/persistence/controls_options_settings.h"
#include "core/persistence/save_game_writer.h"
#include "core/platform_input.h"
#include "frontend/config.h"
#include "frontend/scene_transitions.h"

namespace {

const engine::Register<ShaderWarmupLoader> registerShaderWarmupLoader{
    "Warms one shader variant collection every 150 frames, then loads the next start-up scene."};
const engine::Register<DelayedSceneLoad> registerDelayedSceneLoad{
    "The warm-up screen without the warm-up: on its 60th frame it loads the same scene 10.2 s later."};
const engine::Register<BrightnessCalibrationScreen> registerBrightnessCalibrationScreen{
    "Lets the player set the picture brightness on the game's first run."};

// The coroutine runs on the host and outlives this call. The scene name is therefore passed as its
// own string, and the prefix, a mere view, must point at text that lasts, as a literal does.
void StartDelayedLoad(engine::Behaviour& host) {
  host.StartCoroutine(LoadSceneRoutine(
      std::string(config::kAfterWarmupSceneName),
      {.indicator = false, .wait = config::kWarmupLoadDelay, .logPrefix = "Start-up wait over, loading "}));
}

}  // namespace

void ShaderWarmupLoader::Describe(engine::TypeInfo& type) {
  type.Field("variantCollections", &ShaderWarmupLoader::variantCollections);
}

void ShaderWarmupLoader::Start() {
  frameCounter = 0;
  nextIndex = 0;
}

void ShaderWarmupLoader::Update() {
  // With a spacing of 150 and two collections, warming falls on frames 150 and 300, and frame 450
  // starts the load. That last branch does not reset the counter, so it climbs past the spacing
  // and the equality is not met again.
  if (++frameCounter != config::kWarmupFrameSpacing) return;
  if (nextIndex >= static_cast<std::int32_t>(variantCollections.size())) {
    // The counter stays at the spacing, so this happens once.
    engine::Log::Error("Shader warm-up complete");
    StartDelayedLoad(*this);
    return;
  }
  engine::Log::Error("Warming up shader collection {}", nextIndex);
  variantCollections[static_cast<std::size_t>(nextIndex)]->WarmUp();
  ++nextIndex;
  // Gives the next collection a full spacing of its own, which spreads the work over separate
  // frames.
  frameCounter = 0;
  engine::Log::Error("Next shader collection: {}", nextIndex);
}

void DelayedSceneLoad::Describe(engine::TypeInfo& type) {
  type.Field("frameCounter", &DelayedSceneLoad::frameCounter);
}

void DelayedSceneLoad::Update() {
  // The test is for equality, so later frames, while the load is waiting, do not start a second
  // one.
  if (++frameCounter != config::kDelayedLoadFrame) return;
  engine::Log::Error("Start-up screen waiting");
  StartDelayedLoad(*this);
}

void BrightnessCalibrationScreen::Describe(engine::TypeInfo& type) {
  type.Field("valueText", &BrightnessCalibrationScreen::valueText);
  type.Field("confirmInput", &BrightnessCalibrationScreen::confirmInput);
  type.Field("adjustInput", &BrightnessCalibrationScreen::adjustInput);
  type.Field("slider", &BrightnessCalibrationScreen::slider);
  type.Field("adjustSpeed", &BrightnessCalibrationScreen::adjustSpeed);
  type.Operation("Confirm", &BrightnessCalibrationScreen::Confirm);
}

void BrightnessCalibrationScreen::Start() {
  targetScene = config::kMainMenuSceneName;
  // Must precede every read of the options below, which would otherwise see values from before the
  // load.
  ControlsOptionsSettings::LoadAndApply();
  record = ControlsOptionsSettings::Current;
  engine::Log::Info("Brightness screen: the record holds brightness {}, the slider {} in {} to {}",
                    record->brightness, slider->value(), slider->minValue, slider->maxValue);
  // Must come before the confirmation, which stores whatever the slider shows; on later runs the
  // saved brightness would otherwise be replaced by the slider's value from the scene.
  slider->SetValue(ControlsOptionsSettings::Brightness);
  if (!ControlsOptionsSettings::FirstRun) Confirm();
}

void BrightnessCalibrationScreen::Update() {
  // Inputs the scene leaves out read as on a platform without them: not pressed and 0.
  if (confirmInput && confirmInput->GetButtonDown()) Confirm();
  // Scaling by the frame time makes the speed independent of the frame rate: at speed 1 and 0.02
  // seconds a frame, 50 frames move the slider by 1. Only the axis's direction counts beyond the
  // dead zone, not how far it is pushed.
  const float step = engine::Time::deltaTime() * adjustSpeed;
  if (adjustInput && adjustInput->GetAxis() > config::kBrightnessAxisDeadZone)
    slider->SetValue(slider->value() + step);
  if (adjustInput && adjustInput->GetAxis() < -config::kBrightnessAxisDeadZone)
    slider->SetValue(slider->value() - step);
  // Changes the live setting alone; the record and the save wait for the confirmation.
  ControlsOptionsSettings::Brightness = slider->value();
  // The same digits whatever the player's language: fmt ignores the locale.
  if (valueText) valueText->text = fmt::format("{}", slider->value());
}

void BrightnessCalibrationScreen::Confirm() {
  // Fetched again so that the value goes into the options in force now, even if they were replaced
  // since Start.
  record = ControlsOptionsSettings::Current;
  if (!record) {
    // Only before any scene start has loaded the options.
    engine::Log::Error("{} has no controls options to store the brightness in", gameObject().name());
    return;
  }
  ControlsOptionsSettings::Brightness = slider->value();
  record->brightness = slider->value();
  // The save is issued before the scene load, while this screen and its slider value still exist.
  SaveGameWriter::SaveControlsOptions(GlobalGameState::controlsRecordKey, *record);
  engine::Log::Info("Brightness {} stored, loading {}", record->brightness, targetScene);
  engine::SceneManager::LoadScene(targetScene);
}
