/*
 * Connects the loading picture to scene switches: the hook entry on
 * GlobalGameState::sceneSwitching looks up the indicator and calls its inherited Show. Without an
 * indicator the switch goes on with no picture.
 */
#include "frontend/loading_indicator.h"

#include "core/find_instance.h"
#include "core/global_game_state.h"
#include "frontend/config.h"

namespace {

const engine::Register<LoadingIndicator> registerLoadingIndicator{
    "The persistent manager that spawns the loading picture just before a scene load."};

auto& instance = engine::RunStatic<engine::Ref<LoadingIndicator>>();

void ShowForSceneSwitch() {
  if (const auto indicator = LoadingIndicator::Instance()) indicator->Show();
}
const engine::Hook<>::Entry showForSceneSwitch(GlobalGameState::sceneSwitching, &ShowForSceneSwitch);

}  // namespace

void LoadingIndicator::Describe(engine::TypeInfo& type) {
  SceneIndicator::Describe(type);
}

engine::Ref<LoadingIndicator> LoadingIndicator::Instance() {
  return FindInstance(instance, config::kLoadingIndicatorObjectName);
}

void LoadingIndicator::Awake() {
  // Lets the manager outlive the scene that created it, so it is there for later switches.
  gameObject().KeepAcrossSceneLoads();
  if (instance) {
    engine::Destroy(&gameObject());
  } else {
    instance = this;
  }
}

void LoadingIndicator::OnDestroy() {
  instance = nullptr;
}
