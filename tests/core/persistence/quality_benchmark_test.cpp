/*
 * Runs the quality benchmark over build lists made for each test. In each scene it visits, the
 * benchmark works through 27 codes and then appends one line to its results file, with a header if
 * the file is new. The tests advance game time by the length of a scene's run, then look at the
 * active scene, the running flag and the lines in the file.
 */
#include "core/persistence/quality_benchmark.h"

#include "engine/input/input.h"
#include "engine/rendering/quality_settings.h"
#include "engine/serialisation/files.h"
#include "tests/support/world_test.h"

namespace {

using engine::QualitySettings;
using engine::SceneManager;
using engine::ShadowQuality;

class Benchmark : public WorldTest {
 protected:
  /// Scenes 0 to count - 1, and the benchmark on an object kept across loads.
  void BuildGame(int count) {
    for (int i = 0; i < count; ++i)
      SceneManager::AddScene(i == 5 ? "Credits" : "Level" + std::to_string(i), [] {});
    SceneManager::LoadSceneNow(2);
    benchmark = Spawn<QualityBenchmark>("Benchmark");
    // The run loads other scenes, and the benchmark would otherwise go with the scene it was
    // spawned in.
    benchmark->gameObject().KeepAcrossSceneLoads();
  }
  [[nodiscard]] std::string Results() const {
    const engine::Bytes content = engine::ReadFile(folder.path() / "quality_benchmark.txt");
    return {content.begin(), content.end()};
  }

  engine::Ref<QualityBenchmark> benchmark;
};

TEST_F(Benchmark, CodesComeInTheirOrderAndSetTheQualitySettings) {
  // The first digit runs fastest through 1 to 3, then the second through 1 to 3, then the last
  // through 0 to 2, which makes 3 * 3 * 3 = 27. The nine codes ending in 0 come first, so index 9
  // holds 111.
  const std::vector<std::int32_t> codes = QualityBenchmark::Codes();
  ASSERT_EQ(codes.size(), 27u);
  EXPECT_EQ((std::vector<std::int32_t>(codes.begin(), codes.begin() + 4)),
            (std::vector<std::int32_t>{110, 210, 310, 120}));
  EXPECT_EQ(codes[9], 111);
  EXPECT_EQ(codes.back(), 332);

  const auto bench = Spawn<QualityBenchmark>();
  struct Case {
    std::int32_t code;
    std::int32_t textureLimit;
    ShadowQuality shadows;
    std::int32_t antiAliasing;
  };
  // The last digit is the texture limit. The second chooses the shadows: 1 off, 2 hard only, 3
  // all. The first chooses the anti-aliasing: 1, 2 and 3 give 0, 2 and 4.
  for (const Case& entry : {Case{231, 1, ShadowQuality::All, 2}, Case{112, 2, ShadowQuality::Off, 0},
                            Case{320, 0, ShadowQuality::HardOnly, 4}}) {
    QualitySettings::vSyncCount = 1;
    bench->ApplyCode(entry.code, 0);
    EXPECT_EQ(QualitySettings::masterTextureLimit, entry.textureLimit) << entry.code;
    EXPECT_EQ(QualitySettings::shadows, entry.shadows) << entry.code;
    EXPECT_EQ(QualitySettings::antiAliasing, entry.antiAliasing) << entry.code;
    EXPECT_EQ(QualitySettings::vSyncCount, 0);
  }
}

TEST_F(Benchmark, F7RunsEveryLaterSceneAndEndsAtTheEndOfTheBuildList) {
  BuildGame(7);
  engine::InputDevice::Press(engine::Key::F7);
  Step();
  engine::InputDevice::Release(engine::Key::F7);
  Step(3);
  EXPECT_EQ(SceneManager::activeScene().buildIndex, 4) << "from index 2, the run starts at 4";
  EXPECT_TRUE(benchmark->running);

  // 10 s, then 27 times 1.5 s and 8 s, on game time; the Credits scene is skipped.
  StepSeconds(10 + 27 * 9.5f + 2);
  // One scene takes 10 + 27 * 9.5 = 266.5 s, and the 2 s to spare let the next one load.
  EXPECT_EQ(SceneManager::activeScene().buildIndex, 6);
  StepSeconds(10 + 27 * 9.5f + 2);
  EXPECT_FALSE(benchmark->running) << "past the last scene the run ends";

  const std::string results = Results();
  // The header and one line each for scenes 4 and 6.
  EXPECT_EQ(std::ranges::count(results, '\n'), 3);
  EXPECT_TRUE(results.starts_with("codes;110;210;310;"));
  EXPECT_NE(results.find("\n64;64;"), std::string::npos) << results;
  EXPECT_EQ(log.Count("The quality benchmark writes to"), 1);
}

TEST_F(Benchmark, SecondRunWritesNoHeader) {
  WriteFile(folder.path() / "quality_benchmark.txt", "old\n");
  BuildGame(5);
  // Index 4 is the last of five scenes, so the run covers a single scene and adds a single line.
  benchmark->StartBenchmark(4);
  StepSeconds(10 + 27 * 9.5f + 2);
  EXPECT_FALSE(benchmark->running);
  const std::string results = Results();
  EXPECT_TRUE(results.starts_with("old\n64;")) << results;
  EXPECT_EQ(std::ranges::count(results, '\n'), 2);
}

TEST_F(Benchmark, CodeWithoutSamplesAveragesToZero) {
  BuildGame(5);
  benchmark->StartBenchmark(4);
  // Frames of 20 s: each code settles in one frame and its sampling ends in the next, empty.
  Step(100, 20);
  // Two frames for each of 27 codes make 54, so 100 frames also cover the opening wait.
  EXPECT_FALSE(benchmark->running);
  std::string zeros;
  for (int i = 0; i < 27; ++i) zeros += "0;";
  EXPECT_NE(Results().find("\n" + zeros + "\n"), std::string::npos) << Results();
}

TEST_F(Benchmark, RunEndsAfterTheSceneAtIndexSeventy) {
  // Indices go up to 71, so a scene is still left after 70 and the end of the build list cannot be
  // what stops the run.
  BuildGame(72);
  benchmark->StartBenchmark(70);
  StepSeconds(10 + 27 * 9.5f + 2);
  EXPECT_FALSE(benchmark->running);
  EXPECT_EQ(SceneManager::activeScene().buildIndex, 70);
  EXPECT_EQ(std::ranges::count(Results(), '\n'), 2);
}

}  // namespace
