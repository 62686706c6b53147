/*
 * Drives the measurement as a small state machine, moved on by `Update` once a frame. A scene load
 * sets `loaded`; after a delay the first code is applied, and then settling and sampling alternate
 * until all codes have an average. `FinishCode` then writes the scene's line and requests the next
 * scene, whose load event starts the cycle again. The smoothed frame rate is updated before the
 * state machine runs, so each sample includes the current frame.
 */
#include "core/persistence/quality_benchmark.h"

#include <filesystem>
#include <numeric>

#include "core/config.h"
#include "core/persistence/quality_settings_manager.h"
#include "core/text.h"
#include "engine/input/input.h"
#include "engine/rendering/quality_settings.h"
#include "engine/runtime/application.h"
#include "engine/serialisation/files.h"

namespace {

using engine::Log;
using engine::QualitySettings;
using engine::Time;

const engine::Register<QualityBenchmark> registerQualityBenchmark{
    "A developer tool: F7 measures the frame rate of every scene under 27 graphics settings."};

constexpr float kSmoothing = 0.1f;
/// Game seconds from a scene's load to its first code, from applying a code to sampling, and of sampling.
constexpr float kLoadDelay = 10;
// Gives the smoothed rate time to forget the previous code. At 30 frames a second this is 45
// frames, after which 0.9 to the power of 45, less than 1 percent, of the old value is left.
constexpr float kSettleTime = 1.5f;
// With the other waits, a scene takes about 10 + 27 * (1.5 + 8) = 266.5 game seconds.
constexpr float kSampleTime = 8;
/// Scenes before this build index are start-up screens; from the last one on the run ends.
constexpr int kFirstScene = 4;
constexpr int kLastScene = 70;

std::filesystem::path FilePath() {
  return engine::Application::persistentDataPath + std::string(config::kBenchmarkFileName);
}

bool IsSkipped(std::string_view path) {
  return std::ranges::any_of(config::kBenchmarkSkippedScenes,
                             [&](std::string_view fragment) { return ContainsText(path, fragment); });
}

}  // namespace

void QualityBenchmark::Describe(engine::TypeInfo& type) {
  type.Operation("StartBenchmark", &QualityBenchmark::StartBenchmark);
}

// Three values for each digit give 3 * 3 * 3 = 27 codes. This must stay equal to `kCodeCount`,
// because `position` runs up to that count and indexes both `codes` and `results`.
std::vector<std::int32_t> QualityBenchmark::Codes() {
  std::vector<std::int32_t> list;
  for (std::int32_t units = 0; units <= 2; ++units) {
    for (std::int32_t tens = 1; tens <= 3; ++tens) {
      for (std::int32_t hundreds = 1; hundreds <= 3; ++hundreds)
        list.push_back(hundreds * 100 + tens * 10 + units);
    }
  }
  return list;
}

void QualityBenchmark::StartBenchmark(std::int32_t firstBuildIndex) {
  codes = Codes();
  resultsText = std::string(config::kBenchmarkLabel);
  for (const std::int32_t code : codes)
    resultsText += std::to_string(code) + std::string(config::kBenchmarkSeparator);
  resultsText += config::kBenchmarkLineEnd;
  // The heading goes only into a new file; a later run adds its lines below the existing ones.
  WriteResults(true);

  // The heading must not be repeated in front of the first scene's averages.
  resultsText.clear();
  results.assign(kCodeCount, 0);
  position = 0;
  // A load that happened before the start does not count; the first code waits for the scene
  // requested below.
  loaded = false;
  samples.clear();
  running = true;
  LoadBenchmarkScene(firstBuildIndex);
}

bool QualityBenchmark::LoadBenchmarkScene(std::int32_t buildIndex) {
  if (buildIndex != -1) {
    engine::SceneManager::LoadSceneAsync(buildIndex);
    return false;
  }
  const int current = engine::SceneManager::activeScene().buildIndex;
  if (current < kFirstScene) {
    engine::SceneManager::LoadSceneAsync(kFirstScene);
    return false;
  }
  // The limit applies to the current scene, not to the next: from 69 the search may pick 70, or a
  // later scene if 70 is skipped.
  if (current >= kLastScene) return true;
  // The build list may end before the last index: past its end the paths are empty, and the run ends.
  for (int next = current + 1;; ++next) {
    const std::string path = engine::SceneManager::ScenePathByBuildIndex(next);
    if (path.empty()) return true;
    if (!IsSkipped(path)) {
      engine::SceneManager::LoadSceneAsync(next);
      return false;
    }
  }
}

// Code 321 splits into 1, 21 - 1 = 20 and 321 - 21 = 300: texture limit 1, hard shadows only and 4
// anti-aliasing samples.
void QualityBenchmark::ApplyCode(std::int32_t code, std::uint8_t vSync) {
  const std::int32_t units = code % 10;
  SetValues(units, code % 100 - units, code % 1000 - code % 100, vSync);
}

void QualityBenchmark::SetValues(std::int32_t texture, std::int32_t shadow, std::int32_t antiAliasing,
                                 std::uint8_t vSync) {
  textureLimit = texture;
  shadowCode = shadow;
  antiAliasingCode = antiAliasing;
  vSyncCount = vSync;
  QualitySettings::masterTextureLimit = textureLimit;
  QualitySettingsManager::SetShadowsByCode(shadowCode);
  // A code other than these three leaves the anti-aliasing as it was.
  if (antiAliasingCode == 100) QualitySettings::antiAliasing = 0;
  if (antiAliasingCode == 200) QualitySettings::antiAliasing = 2;
  if (antiAliasingCode == 300) QualitySettings::antiAliasing = 4;
  QualitySettings::vSyncCount = vSyncCount;
}

void QualityBenchmark::ReapplyTextureLimit() {
  QualitySettings::masterTextureLimit = textureLimit;
}

void QualityBenchmark::WriteResults(bool createOnly) {
  const std::filesystem::path file = FilePath();
  // Results are written even if the file was deleted during the run; the new file then has no
  // heading.
  if (!std::filesystem::exists(file)) {
    engine::AppendToFile(file, resultsText);
    Log::Error("The quality benchmark writes to {}", file.string());
  } else if (!createOnly) {
    engine::AppendToFile(file, resultsText);
  }
}

void QualityBenchmark::Awake() {
  rememberedPixelLights = QualitySettings::pixelLightCount;
}

void QualityBenchmark::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &QualityBenchmark::HandleSceneLoaded});
}

void QualityBenchmark::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &QualityBenchmark::HandleSceneLoaded});
}

// Notes every scene load while enabled, also outside a run; `StartBenchmark` clears the flag
// again.
void QualityBenchmark::HandleSceneLoaded(const engine::Scene& /*scene*/) {
  loaded = true;
  loadTime = Time::time();
}

void QualityBenchmark::Update() {
  // Moves a tenth of the way to the latest frame time. From 0, a first frame of 0.02 seconds gives
  // 0.002 and thus a rate of 500, which falls towards 50 over the next frames. Unscaled time keeps
  // the rate independent of the game's time scale.
  smoothedFrameTime += (Time::unscaledDeltaTime() - smoothedFrameTime) * kSmoothing;
  frameRate = 1 / smoothedFrameTime;
  if (running) Advance();
  if (engine::Input::GetKeyDown(engine::Key::F7)) StartBenchmark(kFirstScene);
}

void QualityBenchmark::Advance() {
  if (loaded && Time::time() - loadTime > kLoadDelay) {
    // Cleared so that this block runs once for each loaded scene.
    loaded = false;
    ApplyCode(codes[static_cast<std::size_t>(position)], 0);
    samples.clear();
    Settle();
  }
  // The first sample is taken in the same frame in which settling ends.
  if (settling && Time::time() - settleStart > kSettleTime) {
    settling = false;
    sampleStart = Time::time();
    sampling = true;
  }
  if (sampling) {
    if (Time::time() - sampleStart < kSampleTime) {
      samples.push_back(frameRate);
    } else {
      FinishCode();
    }
  }
}

void QualityBenchmark::FinishCode() {
  sampling = false;
  const float sum = std::accumulate(samples.begin(), samples.end(), 0.0f);
  // No samples, or an endless rate, saturates rather than overflow.
  const std::int32_t average = engine::TruncateToInt(sum / static_cast<float>(samples.size()));
  results[static_cast<std::size_t>(position)] = average;
  resultsText += std::to_string(average) + std::string(config::kBenchmarkSeparator);
  Log::Error("Average frame rate {}", average);
  ++position;
  samples.clear();
  if (position < kCodeCount) {
    ApplyCode(codes[static_cast<std::size_t>(position)], 0);
    samples.clear();
    Settle();
    return;
  }
  position = 0;
  resultsText += config::kBenchmarkLineEnd;
  // Written before the next scene is requested, so finished scenes stay on file if the run breaks
  // off.
  WriteResults(false);
  resultsText.clear();
  // While the next scene loads, `running` stays true but `loaded`, `settling` and `sampling` are
  // all false, so `Advance` does nothing until the load event.
  if (LoadBenchmarkScene(-1)) running = false;
}

void QualityBenchmark::Settle() {
  settleStart = Time::time();
  settling = true;
}
