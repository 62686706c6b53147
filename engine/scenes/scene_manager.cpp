/*
 * Keeps the list of scenes that can be built and carries out loads in two ways. `LoadScene` only
 * records a request, which `RunImmediateLoad` takes up later. The asynchronous calls queue a
 * `Load`, which `AdvanceLoads` moves through its stages and `FinishActivatedLoad` builds. Both
 * ways end in `LoadSceneNow`, except that an additive load goes to `AddSceneObjects`. The state is
 * held in run statics, so the scene list too is empty again after a run ends.
 */
#include "engine/scenes/scene_manager.h"

#include <deque>
#include <utility>

#include "engine/config.h"
#include "engine/objects/lifecycle.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

struct BuildEntry {
  Scene scene;
  std::function<void()> build;
};

struct Load {
  enum class Stage { Reading, Ready, Activated };

  int buildIndex;
  std::shared_ptr<AsyncOperation> operation;
  LoadSceneMode mode = LoadSceneMode::Single;
  Stage stage = Stage::Reading;
};

// A deque keeps references to its entries valid when more are appended, and the load functions
// hold one while scene code runs.
auto& buildList = RunStatic<std::deque<BuildEntry>>();
auto& loads = RunStatic<std::deque<Load>>();
auto& active = RunStatic<Scene>();
/// The build index of the immediate load asked for.
auto& immediate = RunStatic<std::optional<int>>();
auto& lastMode = RunStatic<LoadSceneMode>(LoadSceneMode::Single);

void MarkDone(AsyncOperation& operation) {
  operation.progress = 1;
  operation.isDone = true;
}

void RefuseLoad(const auto& key) {
  Log::Error("Scene \"{}\" cannot be loaded: it is not in the build list", key);
  NoteRefusedData();
}

// The result is never null: for an unknown scene it is an operation already done, so a caller that
// waits on it is not left waiting.
template <class Key>
std::shared_ptr<AsyncOperation> BeginLoad(Key key, LoadSceneMode mode = LoadSceneMode::Single) {
  auto operation = std::make_shared<AsyncOperation>();
  if (const std::optional<Scene> scene = SceneManager::FindScene(key)) {
    loads.push_back({scene->buildIndex, operation, mode});
  } else {
    RefuseLoad(key);
    MarkDone(*operation);
  }
  return operation;
}

}  // namespace

void SceneManager::AddScene(std::string name, std::function<void()> build) {
  // The count is taken before the entry is appended, so the first scene gets 0 and each build
  // index equals its place in the list.
  buildList.push_back({{std::move(name), sceneCount()}, std::move(build)});
}

int SceneManager::sceneCount() {
  return static_cast<int>(buildList.size());
}

// If two scenes share a name, the one added first is found.
std::optional<Scene> SceneManager::FindScene(std::string_view name) {
  for (const BuildEntry& entry : buildList) {
    if (entry.scene.name == name) return entry.scene;
  }
  return std::nullopt;
}

std::optional<Scene> SceneManager::FindScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) return std::nullopt;
  return buildList[static_cast<std::size_t>(buildIndex)].scene;
}

std::string SceneManager::ScenePathByBuildIndex(int buildIndex) {
  const std::optional<Scene> scene = FindScene(buildIndex);
  return scene ? "scenes/" + scene->name + ".json" : std::string();
}

LoadSceneMode SceneManager::lastLoadMode() {
  return lastMode;
}

const Scene& SceneManager::activeScene() {
  return active;
}

const Scene& SceneManager::keptScene() {
  static const Scene kept{"Kept"};
  return kept;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return BeginLoad(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return BeginLoad(buildIndex, mode);
}

void SceneManager::LoadScene(std::string_view name) {
  if (const std::optional<Scene> scene = FindScene(name)) {
    // A second request before the load runs replaces the first.
    immediate = scene->buildIndex;
  } else {
    RefuseLoad(name);
  }
}

void SceneManager::RunImmediateLoad() {
  // Cleared before the load runs, so a request made by the new scene's own code is kept for the
  // next call.
  if (const std::optional<int> buildIndex = std::exchange(immediate, std::nullopt)) {
    Guard(nullptr, [&] { LoadSceneNow(*buildIndex); });
  }
}

void SceneManager::LoadSceneNow(int buildIndex) {
  const BuildEntry& entry = buildList.at(static_cast<std::size_t>(buildIndex));
  Lifecycle::DestroyActiveScene();
  // The active scene and its load time are set before the objects wake, so code run by `Wake` sees
  // the new scene and a `timeSinceLevelLoad` of 0.
  active = entry.scene;
  detail::clock.levelLoaded = detail::clock.scaled;
  Lifecycle::Wake(Lifecycle::BuildDormant(entry.build));
  lastMode = LoadSceneMode::Single;
  sceneLoaded.RaiseGuarded(entry.scene);
  // A duplicate manager that destroys itself in `Awake` must not live to see `Start`.
  Lifecycle::DestroyDue();
}

// Destroys nothing beforehand and leaves the active scene and its load time as they were.
void SceneManager::AddSceneObjects(int buildIndex) {
  const BuildEntry& entry = buildList.at(static_cast<std::size_t>(buildIndex));
  Lifecycle::Wake(Lifecycle::BuildDormant(entry.build));
  lastMode = LoadSceneMode::Additive;
  sceneLoaded.RaiseGuarded(entry.scene);
  Lifecycle::DestroyDue();
}

// Moves only the front load, by one stage a call: the first call makes it ready, and a later one
// activates it if allowed. A load whose activation is held back also holds up those queued behind
// it.
void SceneManager::AdvanceLoads() {
  if (loads.empty()) return;
  Load& load = loads.front();
  if (load.stage == Load::Stage::Reading) {
    load.stage = Load::Stage::Ready;
    load.operation->progress = config::kSceneReadyProgress;
  } else if (load.operation->allowSceneActivation) {
    load.stage = Load::Stage::Activated;
  }
}

void SceneManager::FinishActivatedLoad() {
  if (loads.empty() || loads.front().stage != Load::Stage::Activated) return;
  const Load load = std::move(loads.front());
  // Taken off the queue before scene code runs, so loads which that code starts join a queue
  // without this one.
  loads.pop_front();
  if (load.mode == LoadSceneMode::Additive) {
    Guard(nullptr, [&] { AddSceneObjects(load.buildIndex); });
  } else {
    Guard(nullptr, [&] { LoadSceneNow(load.buildIndex); });
  }
  MarkDone(*load.operation);
}

}  // namespace engine
