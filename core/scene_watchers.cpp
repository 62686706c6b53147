/*
 * Listens for scene loads on an object that outlives them and stores whether
 * `GlobalGameState::IsResetScene` accepts the loaded scene's name. The handler is registered only
 * while the component is enabled, so a load in between leaves the previous answer standing.
 */
#include "core/scene_watchers.h"

#include "core/events.h"
#include "core/global_game_state.h"

namespace {

const engine::Register<SceneLoadWatcher> registerSceneLoadWatcher{
    "Remembers across scene loads whether the scene loaded last starts the story afresh."};
const engine::Register<EmptyMarkerA> registerEmptyMarkerA{"A mark for scene objects to carry; does nothing."};
const engine::Register<EmptyMarkerB> registerEmptyMarkerB{"A mark for scene objects to carry; does nothing."};

}  // namespace

void SceneLoadWatcher::Describe(engine::TypeInfo& type) {
  type.Field("secondFlag", &SceneLoadWatcher::secondFlag);
}

void SceneLoadWatcher::RecordScene(const engine::Scene& scene) {
  resetSceneLoaded = GlobalGameState::IsResetScene(scene.name);
  secondFlag = false;
}

void SceneLoadWatcher::Awake() {
  resetSceneLoaded = false;
  // Otherwise the watcher would go with its scene and miss the next load.
  gameObject().KeepAcrossSceneLoads();
}

void SceneLoadWatcher::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &SceneLoadWatcher::RecordScene});
}

void SceneLoadWatcher::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &SceneLoadWatcher::RecordScene});
}
