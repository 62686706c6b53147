#include "interaction/scene_exit_trigger.h"

namespace {
const engine::Register<SceneExitTrigger> registerSceneExitTrigger;
}
