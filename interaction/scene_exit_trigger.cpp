#include "interaction/scene_exit_trigger.h"

namespace {
const engine::Register<SceneExitTrigger> registerSceneExitTrigger;
}

void SceneExitTrigger::Describe(engine::TypeInfo& type) {
  type.Field("exitPrefab", &SceneExitTrigger::exitPrefab);
  type.Operation("Trigger", &SceneExitTrigger::Trigger);
}

void SceneExitTrigger::Trigger() {
  triggered = exitStarted = true;
  engine::Log::Info("The exit {} is triggered", gameObject().name());
  if (exitPrefab) engine::Instantiate(exitPrefab, transform().position(), engine::Quaternion());
}
