#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/temporary_folder.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_state_manager.h"
#include "core/scene_watchers.h"
#include "engine/runtime/application.h"
#include "engine/rendering/camera.h"
#include "engine/world/world.h"
#include "engine/serialisation/nrbf_writer.h"
#include "interaction/flow_steps.h"
#include "interaction/hotspot.h"

namespace {

/// A scene "Hall" with its camera and `count` saved objects, half of them hotspots and half marked
/// objects, with a branch switch on one hotspot in five, and its state stored once.
class SavedScene {
 public:
  explicit SavedScene(std::int64_t count) {
    engine::Application::persistentDataPath = folder_.path();
    engine::SceneManager::AddScene("Hall", [this, count] {
      const auto camera = engine::GameObject::Create("Camera");
      camera->tag = std::string(engine::kMainCameraTag);
      camera->AddComponent<engine::Camera>();
      engine::GameObject::Create("SaveFileBackend")->AddComponent<SaveFileBackend>()->Load(false);
      for (std::int64_t i = 0; i < count / 2; ++i) {
        const auto object = engine::GameObject::Create(fmt::format("Hotspot{}", i));
        object->AddComponent<Hotspot>([](Hotspot& hotspot) { hotspot.saveState = true; });
        if (i % 5 == 0) object->AddComponent<BranchSwitchStep>();
      }
      for (std::int64_t i = 0; i < count / 2; ++i) {
        engine::GameObject::Create(fmt::format("Marked{}", i))->AddComponent<EmptyMarkerA>();
      }
      manager = engine::GameObject::Create("Manager")->AddComponent<SaveStateManager>();
    });
    engine::SceneManager::LoadSceneNow(0);
    world_.Step(1.0f / 60);
    manager->SaveCurrentState();
  }

  engine::Ref<SaveStateManager> manager;

 private:
  TemporaryFolder folder_;
  engine::World world_;
};

void SceneStoreAndApply(benchmark::State& state) {
  const SavedScene scene(state.range(0));
  for (auto _ : state) {
    scene.manager->SaveCurrentState();
    scene.manager->ApplyStoredState();
  }
}
BENCHMARK(SceneStoreAndApply)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// Writing and reading the same state, with no scene to collect from or apply to.
void SceneStoreBaselineWriteAndRead(benchmark::State& state) {
  const SavedScene scene(state.range(0));
  const SaveGameData saved = *scene.manager->currentState;
  for (auto _ : state) {
    const engine::Bytes bytes = engine::nrbf::Writer::Write(saved);
    benchmark::DoNotOptimize(engine::nrbf::StoredObject(bytes).As<SaveGameData>());
  }
}
BENCHMARK(SceneStoreBaselineWriteAndRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// Loading the scene again, its objects made afresh and its stored state applied at its start, which
/// stores it again and has the store written.
void SceneLoadOfSavedObjects(benchmark::State& state) {
  const SavedScene scene(state.range(0));
  for (auto _ : state) {
    engine::SceneManager::LoadSceneNow(0);
    EventBus<OnSceneStarted>::Raise();
  }
}
BENCHMARK(SceneLoadOfSavedObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
