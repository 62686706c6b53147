#include "core/scene_watchers.h"

#include "core/events.h"
#include "core/global_game_state.h"
#include "engine/physics/collider.h"
#include "interaction/hotspot.h"

namespace {

const engine::Register<SceneLoadWatcher> registerSceneLoadWatcher;
const engine::Register<ObjectEventPublisher> registerObjectEventPublisher;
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

void ObjectEventPublisher::AnnounceEnter(engine::Ref<engine::Collider> other) {
  EventBus<OnRevealableAdded>::Raise(other->GetComponent<Hotspot>());
}

void ObjectEventPublisher::AnnounceExit(engine::Ref<engine::Collider> other) {
  EventBus<OnRevealableRemoved>::Raise(other->GetComponent<Hotspot>());
}
