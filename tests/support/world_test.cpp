/*
 * Drives the world frame by frame for the tests and checks the log when a test ends. The waiting
 * helpers all go through `Step`, so time advances only when a test asks for it.
 */
#include "tests/support/world_test.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/rendering/camera.h"
#include "engine/runtime/application.h"

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

WorldTest::WorldTest() {
  engine::Application::persistentDataPath = folder.path();
}

WorldTest::~WorldTest() {
  // Errors that the test took earlier are gone from the log by now, so only unclaimed ones fail
  // it.
  EXPECT_THAT(TakeUnhandledErrors(), testing::IsEmpty());
}

void WorldTest::Step(int frames, float frameTime) {
  for (int i = 0; i < frames; ++i) world.Step(frameTime);
}

void WorldTest::StepSeconds(float seconds) {
  // Rounds up to whole frames: 0.02 s is 1.28 frames, so 2 run.
  Step(static_cast<int>(std::ceil(seconds / kFrameTime)));
}

bool WorldTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  // Tests the condition before the first frame and again after the last. One that already holds
  // costs no frame, and 30 s allows 1920.
  for (float elapsed = 0; !condition(); elapsed += kFrameTime) {
    if (elapsed >= seconds) return false;
    Step();
  }
  return true;
}

void WorldTest::LoadScene(std::string name, std::function<void()> build) {
  engine::SceneManager::AddScene(std::move(name), std::move(build));
  // The scene just added is the last in the list, hence count minus one.
  engine::SceneManager::LoadSceneNow(engine::SceneManager::sceneCount() - 1);
}

std::vector<std::string> WorldTest::TakeUnhandledErrors() {
  const auto unhandled = [](const std::string& line) { return line.starts_with("Unhandled error"); };
  std::vector<std::string> taken;
  std::ranges::copy_if(log.errors, std::back_inserter(taken), unhandled);
  // Erases from `errors` only; `lines` keeps the text, so `Count` still finds it.
  std::erase_if(log.errors, unhandled);
  return taken;
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

engine::Ref<engine::GameObject> AddCameraLookingDown(float height) {
  const auto camera = engine::GameObject::Create("Camera");
  camera->tag = std::string(engine::kMainCameraTag);
  camera->transform().localPosition = {0, height, 0};
  camera->transform().localRotation = engine::Euler({90, 0, 0});
  camera->AddComponent<engine::Camera>();
  return camera;
}
