/*
 * Runs a scene exit in two stages: the player's entry into the volume or a call of Trigger arms
 * it, and Update then counts the delay down and requests the scene change. A click event is a
 * separate path that only runs a step and does not arm the exit by itself. The subscription to
 * that event lasts while the component is enabled.
 */
#include "interaction/scene_exit_trigger.h"

#include "core/events.h"
#include "core/global_game_state.h"
#include "engine/data/game_data.h"
#include "engine/physics/collider.h"
#include "interaction/config.h"
#include "interaction/hotspot.h"
#include "interaction/interaction_step.h"

namespace {
const engine::Register<SceneExitTrigger> registerSceneExitTrigger{"A way out of the scene."};
}

void SceneExitTrigger::Describe(engine::TypeInfo& type) {
  type.Field("TargetScene", &SceneExitTrigger::TargetScene, engine::ExpectSceneName);
  type.Field("ClickOwner", &SceneExitTrigger::ClickOwner);
  type.Field("ClickStep", &SceneExitTrigger::ClickStep);
  type.Field("ExitPrefab", &SceneExitTrigger::ExitPrefab);
  type.Field("ArrivalPoint", &SceneExitTrigger::ArrivalPoint);
  type.Field("ZoneEnabled", &SceneExitTrigger::ZoneEnabled);
  type.Field("Armed", &SceneExitTrigger::Armed);
  type.Field("ExitDelay", &SceneExitTrigger::ExitDelay);
  type.Field("Clicked", &SceneExitTrigger::Clicked);
  type.Operation("Trigger", &SceneExitTrigger::Trigger);
}

void SceneExitTrigger::OnEnable() {
  listening_.Listen<OnExitClicked>({this, &SceneExitTrigger::HandleExitClicked});
}

void SceneExitTrigger::OnDisable() {
  listening_.Reset();
}

void SceneExitTrigger::Trigger() {
  engine::Log::Info("The exit {} is triggered", gameObject().name());
  // Makes OnTriggerEnter ignore the volume from now on, so walking in afterwards does not arm the
  // exit again.
  Clicked = true;
  Arm();
}

void SceneExitTrigger::HandleExitClicked(engine::Ref<SceneExitTrigger> exit) {
  // The event reaches every listening exit, so each one must pick out its own click. ClickOwner
  // and ClickStep are used unchecked and have to be set on a clickable exit.
  if (exit != engine::Ref<SceneExitTrigger>(this)) return;
  ClickOwner->SetCurrentStep(ClickStep);
  ClickStep->Execute(ClickOwner);
}

void SceneExitTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
  if (Clicked || !ZoneEnabled) return;
  const std::optional<int> playerLayer = engine::Layers::Find(config::kPlayerLayerName);
  // If the player layer does not exist, no collider counts as the player.
  if (!playerLayer || other->gameObject().layer() != *playerLayer) return;
  Arm();
}

void SceneExitTrigger::Arm() {
  Armed = true;
  // An exit without its transition still leaves.
  if (ExitPrefab) engine::Instantiate(ExitPrefab);
}

// With a delay of 0.5 and updates of 0.2 seconds the delay goes to 0.3, 0.1 and -0.1, and the
// fourth update sends the request. The flag requested_ keeps later updates from repeating it.
void SceneExitTrigger::Update() {
  if (!Armed) return;
  // The test comes before the subtraction: the request follows the update in which the delay ran out.
  if (ExitDelay < 0 && !std::exchange(requested_, true)) {
    // The position is stored before the request is raised, so listeners to the request already
    // find the new one.
    if (ArrivalPoint) {
      GlobalGameState::playerPosition = ArrivalPoint->position();
    } else {
      engine::Log::Error("{}: there is no arrival point; the player's position is kept", ToString());
    }
    engine::Log::Info("Leaving for {}", TargetScene);
    EventBus<OnSceneChangeRequest>::Raise(TargetScene);
  }
  ExitDelay -= engine::Time::deltaTime();
}
