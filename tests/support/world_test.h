#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/temporary_folder.h"
#include "engine/engine.h"
#include "engine/world/world.h"

/// Keeps the lines of the engine log.
class LogCapture {
 public:
  /// How many lines of any level contain the text.
  [[nodiscard]] int Count(std::string_view text) const;

  std::vector<std::string> lines;
  std::vector<std::string> errors;

 private:
  engine::LogSink sink_{[this](engine::LogLevel level, std::string_view text) {
    lines.emplace_back(text);
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  }};
};

/// A fresh world with a save folder of its own. The test fails if the frame loop had to contain an
/// error that the test did not claim with `TakeUnhandledErrors`.
class WorldTest : public testing::Test {
 protected:
  /// A power of two, so that sums of frame times are exact.
  static constexpr float kFrameTime = 1.0f / 64;

  WorldTest();
  ~WorldTest() override;

  void Step(int frames = 1, float frameTime = kFrameTime);
  /// Steps for that much real time.
  void StepSeconds(float seconds);
  /// Steps until the condition holds; false if it does not within that much real time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

  /// Adds a scene to the build list and loads it. Its objects wake together after `build`.
  static void LoadScene(
      std::string name, std::function<void()> build = [] {});

  /// A new object with a `T`, which `configure` sets up before it wakes.
  template <class T, std::invocable<T&> Configure>
  static engine::Ref<T> Spawn(std::string name, Configure configure) {
    return engine::GameObject::Create(std::move(name))->AddComponent<T>(configure);
  }
  template <class T>
  static engine::Ref<T> Spawn(std::string name = "Object") {
    return engine::GameObject::Create(std::move(name))->AddComponent<T>();
  }

  std::vector<std::string> TakeUnhandledErrors();

  TemporaryFolder folder;
  LogCapture log;
  engine::World world;
};

/// The main camera, `height` metres above the origin and looking straight down: screen up is +Z.
engine::Ref<engine::GameObject> AddCameraLookingDown(float height = 20);

/// Writes a file, and the folders that lead to it.
void WriteFile(const std::filesystem::path& file, std::string_view content);

MATCHER_P2(IsNear, expected, tolerance, "") {
  return engine::Distance(arg, expected) <= tolerance;
}
inline auto IsAt(float x, float y, float z, float tolerance = 1e-4f) {
  return IsNear(engine::Vector3(x, y, z), tolerance);
}

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
}  // namespace glm
