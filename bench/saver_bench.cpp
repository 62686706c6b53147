#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/temporary_folder.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_state_manager.h"
#include "core/scene_watchers.h"
#include "engine/runtime/application.h"
#include "engine/world/world.h"
#include "engine/serialisation/nrbf_writer.h"
#include "interaction/flow_steps.h"
#include "interaction/hotspot.h"

namespace {

constexpr int kHotspots = 1000;
constexpr int kMarkedObjects = 1000;
constexpr int kBranchSteps = 200;

/// A scene of many saved objects, with its state stored once.
class SavedScene {
 public:
  SavedScene() {
    engine::Application::persistentDataPath = folder_.path();
    engine::SceneManager::AddScene("Hall", [this] {
      engine::GameObject::Create("SaveFileBackend")->AddComponent<SaveFileBackend>()->Load(false);
      for (int i = 0; i < kHotspots; ++i) {
        const auto object = engine::GameObject::Create(fmt::format("Hotspot{}", i));
        object->AddComponent<Hotspot>([](Hotspot& hotspot) { hotspot.saveState = true; });
        if (i < kBranchSteps) object->AddComponent<BranchSwitchStep>();
      }
      for (int i = 0; i < kMarkedObjects; ++i) {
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
  const SavedScene scene;
  for (auto _ : state) {
    scene.manager->SaveCurrentState();
    scene.manager->ApplyStoredState();
  }
}
BENCHMARK(SceneStoreAndApply)->Unit(benchmark::kMillisecond);

/// Writing and reading the same state, with no scene to collect from or apply to.
void SceneStoreBaselineWriteAndRead(benchmark::State& state) {
  const SavedScene scene;
  const SaveGameData saved = *scene.manager->currentState;
  for (auto _ : state) {
    const engine::Bytes bytes = engine::nrbf::Writer::Write(saved);
    benchmark::DoNotOptimize(engine::nrbf::StoredObject(bytes).As<SaveGameData>());
  }
}
BENCHMARK(SceneStoreBaselineWriteAndRead)->Unit(benchmark::kMillisecond);

}  // namespace
