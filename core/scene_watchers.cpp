#include "core/scene_watchers.h"

#include "core/events.h"
#include "core/global_game_state.h"

namespace {

const engine::Register<SceneLoadWatcher> registerSceneLoadWatcher;
const engine::Register<EmptyMarkerA> registerEmptyMarkerA;
const engine::Register<EmptyMarkerB> registerEmptyMarkerB;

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
  gameObject().KeepAcrossSceneLoads();
}

void SceneLoadWatcher::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &SceneLoadWatcher::RecordScene});
}

void SceneLoadWatcher::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &SceneLoadWatcher::RecordScene});
}
