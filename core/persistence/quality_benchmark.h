#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

/// A developer tool: F7 walks through the game's scenes in build order and, in each, measures the frame
/// rate under 27 combinations of texture limit, shadows and anti-aliasing, appending one line of
/// averages a scene to a file of the persistent data folder. All waits are on game time.
class QualityBenchmark : public engine::Behaviour {
 public:
  static constexpr std::int32_t kCodeCount = 27;

  static void Describe(engine::TypeInfo& type);

  /// 110, 210, 310, 120, ..., 332: the units outermost, the hundreds innermost.
  [[nodiscard]] static std::vector<std::int32_t> Codes();

  void StartBenchmark(std::int32_t firstBuildIndex);
  /// Loads the build index, or with -1 the next scene worth measuring. True when there is none left.
  static bool LoadBenchmarkScene(std::int32_t buildIndex);
  /// The units set the texture limit, the tens the shadows, the hundreds the anti-aliasing.
  void ApplyCode(std::int32_t code, std::uint8_t vSyncCount);
  /// Creates the file with the results text if it does not exist; otherwise appends the text, unless
  /// `createOnly`.
  void WriteResults(bool createOnly);

  void SetValues(std::int32_t textureLimit, std::int32_t shadowCode, std::int32_t antiAliasingCode,
                 std::uint8_t vSyncCount);
  void ReapplyTextureLimit();
  void StopRunning() { running = false; }

  float smoothedFrameTime = 0;
  float frameRate = 0;
  std::int32_t textureLimit = 2;
  std::int32_t shadowCode = 10;
  std::int32_t antiAliasingCode = 100;
  std::uint8_t vSyncCount = 0;
  std::string resultsText;
  std::vector<std::int32_t> codes;
  std::vector<std::int32_t> results;
  /// The code being measured.
  std::int32_t position = 0;
  bool running = false;
  float loadTime = 0;
  /// The scene has loaded and its run has not begun.
  bool loaded = false;
  float settleStart = 0;
  bool settling = false;
  float sampleStart = 0;
  bool sampling = false;
  std::vector<float> samples;
  std::int32_t rememberedPixelLights = 0;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void HandleSceneLoaded(const engine::Scene& scene);
  void Advance();
  void FinishCode();
  void Settle();
};
