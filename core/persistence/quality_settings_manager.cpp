/*
 * Watches the frame rate and moves up or down a table of graphics levels. `Update` smooths the
 * frame time and, in adaptive scenes, averages the rate over a window; `CloseWindow` then raises,
 * lowers or keeps the level and sets the pause before the next window. All level changes pass
 * through `MoveToLevel`, which keeps the index inside the table and applies the new level. Each
 * scene load decides anew whether adapting is on, and resets the highlight requesters and the
 * pixel light count.
 */
#include "core/persistence/quality_settings_manager.h"

#include <algorithm>
#include <iterator>

#include "core/config.h"
#include "core/text.h"
#include "engine/rendering/quality_settings.h"
#include "engine/rendering/screen.h"

namespace {

using engine::QualitySettings;
using engine::Resolution;
using engine::ShadowQuality;
using engine::Time;

const engine::Register<QualitySettingsManager> registerQualitySettingsManager{
    "The persistent manager that picks one of seven graphics levels and adapts it to the frame rate."};

// A higher `resolutionStep` means a smaller picture, as it counts through `kBaseSizes` from 1.
struct QualityLevel {
  std::int32_t resolutionStep;
  ShadowQuality shadows;
  bool effects;
};
// Neighbouring levels differ in exactly one setting, so a single move changes only the resolution,
// the shadows or the effects. Keep this in mind when adding a row; the range check follows the
// table's size.
constexpr QualityLevel kLevels[] = {{5, ShadowQuality::Off, false},     {4, ShadowQuality::Off, false},
                                    {4, ShadowQuality::Off, true},      {4, ShadowQuality::HardOnly, true},
                                    {3, ShadowQuality::HardOnly, true}, {3, ShadowQuality::All, true},
                                    {2, ShadowQuality::All, true}};

/// From step 1 on.
constexpr Resolution kBaseSizes[] = {{3840, 2160}, {1920, 1080}, {1600, 900},
                                     {1280, 720},  {1024, 576},  {256, 144}};
constexpr float kBaseAspect = 16.0f / 9.0f;

constexpr float kFrameTimeSmoothing = 0.1f;
constexpr float kRaiseFromFrameRate = 27;
// Rates from 22 up to just below 27 keep the level. The gap stops small swings from moving it back
// and forth.
constexpr float kLowerBelowFrameRate = 22;

// Seconds of game time.
constexpr float kWindowLength = 3;
constexpr float kPauseAfterChange = 1;
constexpr float kPause = 4;

constexpr std::int32_t kManyPixelLights = 4;

float Ratio(std::int32_t a, std::int32_t b) {
  return static_cast<float>(a) / static_cast<float>(b);
}

/// Shrinks a 16:9 size to the display if it is larger, then grows it along one axis to the display's
/// shape. The sizes depend on single precision and on the order of the operations: 4:3 gives 1280 by 959.
Resolution FitToDisplay(Resolution size, Resolution display) {
  const auto times = [](std::int32_t pixels, float factor) {
    return engine::TruncateToInt(static_cast<float>(pixels) * factor);
  };
  const auto over = [](std::int32_t pixels, float divisor) {
    return engine::TruncateToInt(static_cast<float>(pixels) / divisor);
  };

  const float aspect = Ratio(display.width, display.height);
  // A display narrower than 16:9 is limited by its width. For a base of 1920 by 1080 on 1280 by
  // 960, the size first shrinks to 1280 by 720, and then the height grows by 4/3 to 959 after
  // truncation.
  if (aspect < kBaseAspect) {
    if (size.width > display.width)
      size = {display.width, over(size.height, Ratio(size.width, display.width))};
    return {size.width, times(size.height, kBaseAspect / aspect)};
  }
  // Here the height is the limit. A base of 1920 by 1080 on 3440 by 1440 fits as it is, and its
  // width grows by about 1.34 to roughly 2580.
  if (size.height > display.height) {
    size = {over(size.width, Ratio(size.height, display.height)), display.height};
  }
  return {times(size.width, aspect / kBaseAspect), size.height};
}

}  // namespace

void QualitySettingsManager::Describe(engine::TypeInfo& type) {
  type.Field("shader", &QualitySettingsManager::shader);
  type.Operation("ApplyQualityLevel", &QualitySettingsManager::ApplyQualityLevel);
  type.Operation("RaiseLevel", &QualitySettingsManager::RaiseLevel);
  type.Operation("LowerLevel", &QualitySettingsManager::LowerLevel);
  type.Operation("StartAdaptive", &QualitySettingsManager::StartAdaptive);
  type.Operation("StopAdaptive", &QualitySettingsManager::StopAdaptive);
  type.Operation("ToggleEffects", &QualitySettingsManager::ToggleEffects);
}

void QualitySettingsManager::ApplyQualityLevel() {
  // The index needs no check: it starts at 3 and only `MoveToLevel` changes it, after testing the
  // range.
  const QualityLevel& level = kLevels[level_];
  SetResolutionStep(level.resolutionStep);
  QualitySettings::shadows = level.shadows;
  // This replaces a choice made with `ToggleEffects`, so the effects follow the level again after
  // each move.
  SetEffects(level.effects);
}

bool QualitySettingsManager::RaiseLevel() {
  return MoveToLevel(level_ + 1);
}

bool QualitySettingsManager::LowerLevel() {
  return MoveToLevel(level_ - 1);
}

bool QualitySettingsManager::MoveToLevel(std::int32_t level) {
  // The false result also tells `CloseWindow` that nothing changed, which selects the longer
  // pause.
  if (level < 0 || level >= std::ssize(kLevels)) return false;
  level_ = level;
  ApplyQualityLevel();
  return true;
}

void QualitySettingsManager::StartAdaptive() {
  adaptive_ = true;
  nextCheck_ = Time::time() + kPause;
}

bool QualitySettingsManager::IsAdaptiveScene(std::string_view sceneName) {
  return std::ranges::none_of(config::kFixedQualitySceneNames,
                              [&](std::string_view fragment) { return ContainsText(sceneName, fragment); });
}

void QualitySettingsManager::Register(engine::Ref<engine::Object> requester) {
  // A requester is listed once however often it registers, so one `Unregister` removes it.
  if (std::ranges::count(requesters_, requester) == 0) requesters_.push_back(requester);
}

void QualitySettingsManager::Unregister(engine::Ref<engine::Object> requester) {
  std::erase(requesters_, requester);
}

void QualitySettingsManager::SetEffects(bool on) {
  effectsEnabled_ = on;
  // Called after the flag is stored, so that listeners reading `EffectsEnabled` get the new value.
  // It is also called when the value stays the same.
  effectsChanged();
}

void QualitySettingsManager::SetResolutionStep(std::int32_t step) {
  const bool known = step >= 1 && step <= std::ssize(kBaseSizes);
  // Steps start at 1 and the array at 0: step 2 reads index 1, 1920 by 1080.
  const Resolution base = known ? kBaseSizes[step - 1] : Resolution{};
  engine::Screen::SetResolution(FitToDisplay(base, engine::Display::systemSize));
}

void QualitySettingsManager::SetShadowsByCode(std::int32_t code) {
  if (code == 10) QualitySettings::shadows = ShadowQuality::Off;
  if (code == 20) QualitySettings::shadows = ShadowQuality::HardOnly;
  if (code == 30) QualitySettings::shadows = ShadowQuality::All;
}

void QualitySettingsManager::Awake() {
  instance = this;
  gameObject().KeepAcrossSceneLoads();
  engine::Screen::sleepTimeout = engine::Screen::kNeverSleep;
  // Must be read before `HandleSceneLoaded` first writes the count, since this is the value it
  // restores in scenes without many lights.
  rememberedPixelLights_ = QualitySettings::pixelLightCount;
}

void QualitySettingsManager::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &QualitySettingsManager::HandleSceneLoaded});
}

void QualitySettingsManager::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &QualitySettingsManager::HandleSceneLoaded});
}

void QualitySettingsManager::HandleSceneLoaded(const engine::Scene& scene) {
  // Whoever registers before this event is dropped too; objects of the new scene have to register
  // after it.
  requesters_.clear();
  if (IsAdaptiveScene(scene.name)) {
    StartAdaptive();
  } else {
    StopAdaptive();
  }
  QualitySettings::pixelLightCount =
      ContainsText(scene.name, config::kManyLightsSceneName) ? kManyPixelLights : rememberedPixelLights_;
}

void QualitySettingsManager::Update() {
  // Runs even while adapting is off, so the value is already settled when it is switched on.
  smoothedFrameTime_ += (Time::unscaledDeltaTime() - smoothedFrameTime_) * kFrameTimeSmoothing;
  if (!adaptive_) return;

  const float now = Time::time();
  if (!window_) {
    if (now > nextCheck_) window_ = Window{now, 1 / smoothedFrameTime_, 1};
  } else if (now <= window_->start + kWindowLength) {
    const auto samples = static_cast<float>(window_->samples++);
    // A running mean that needs no stored samples: an average of 30 over 2 samples and a new rate
    // of 24 give (30 * 2 + 24) / 3 = 28.
    window_->average = (window_->average * samples + 1 / smoothedFrameTime_) / (samples + 1);
  } else {
    CloseWindow();
  }
}

void QualitySettingsManager::CloseWindow() {
  const float frameRate = window_->average;
  window_.reset();
  // At 30 frames a second level 3 becomes 4 and the next window may open after 1 second. At 24, or
  // at 30 on the top level, nothing changes and the wait is 4 seconds. A refused raise cannot turn
  // into a lowering, because the two rate ranges do not overlap.
  const bool changed = (frameRate >= kRaiseFromFrameRate && RaiseLevel()) ||
                       (frameRate < kLowerBelowFrameRate && LowerLevel());
  nextCheck_ = Time::time() + (changed ? kPauseAfterChange : kPause);
}
