/*
 * Steps of an interaction chain that change what is present in a scene, or ask for the next one.
 * Each Execute runs the base step first; the two instant steps then stop if Require finds no
 * target. Work on a hotspot that may still be busy is left to flags that take effect once it is
 * idle. The scene change starts a coroutine and raises its request through the event bus after a
 * delay.
 */
#include "interaction/scene_steps.h"

#include "core/events.h"
#include "core/global_game_state.h"
#include "engine/data/game_data.h"
#include "engine/physics/collider.h"
#include "engine/rendering/renderer.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_manager.h"

namespace {

const engine::Register<InteractionLayerToggle> registerInteractionLayerToggle{
    "Takes a hotspot out of the player's reach, or brings it back."};
const engine::Register<InteractionActivator> registerInteractionActivator{
    "Activates an object, or retires it from the inventory, hotspots or the scene."};
const engine::Register<SceneChangeStep> registerSceneChangeStep{"Asks for another scene."};

// Seconds between spawning the prefab and raising the request, during which the prefab can already
// be seen.
constexpr float kSceneChangeRequestDelay = 0.5f;

// An unknown layer name changes nothing and is logged as an error.
void MoveToLayer(engine::GameObject& object, std::string_view layerName) {
  if (const std::optional<int> layer = engine::Layers::Find(layerName)) {
    object.SetLayer(*layer);
  } else {
    engine::Log::Error("{} stays on its layer: the game has no layer \"{}\"", object.name(), layerName);
  }
}

// Gives all parts of one kind the same state. Earlier differences are not remembered: a renderer
// that was off before a hide is on after the matching show.
template <class Part>
void SwitchAll(const engine::GameObject& root, bool on) {
  for (const engine::Ref<Part>& part : root.GetComponentsInChildren<Part>()) part->SetEnabled(on);
}

}  // namespace

void InteractionLayerToggle::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("target", &InteractionLayerToggle::target);
  type.Field("alsoSwitchRenderers", &InteractionLayerToggle::alsoSwitchRenderers);
  type.Field("hiddenLayerName", &InteractionLayerToggle::hiddenLayerName);
  type.Field("disable", &InteractionLayerToggle::disable);
}

void InteractionLayerToggle::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  if (!Require(target, "target")) return;

  // Bringing the target back also clears a disable that is still waiting for it to become idle.
  target->disableWhenIdle = disable;
  if (!disable) target->SetEnabled(true);
  // The layer changes at once, even while the target is busy. The way back leads to the
  // interactable layer, whatever layer the object had before.
  MoveToLayer(target->gameObject(), disable ? hiddenLayerName : config::kInteractableLayerName);
  if (alsoSwitchRenderers) {
    SwitchAll<engine::Renderer>(target->gameObject(), !disable);
    SwitchAll<engine::Collider>(target->gameObject(), !disable);
    target->visible = !disable;
  }
}

void InteractionActivator::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("target", &InteractionActivator::target);
  type.Field("deactivate", &InteractionActivator::deactivate);
}

void InteractionActivator::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  if (!Require(target, "target")) return;

  if (!deactivate) {
    // Activation ignores what the target is; the cases below matter only for retiring it. An
    // object that is both an item and a hotspot is treated as an item.
    target->SetActive(true);
  } else if (const auto item = target->GetComponent<InventoryItem>()) {
    InventoryManager::Remove(item);
  } else if (const auto targetHotspot = target->GetComponent<Hotspot>()) {
    targetHotspot->deactivateWhenIdle = true;
  } else {
    target->SetActive(false);
  }
}

void SceneChangeStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("sceneName", &SceneChangeStep::sceneName, engine::ExpectSceneName);
  type.Field("prefab", &SceneChangeStep::prefab);
  type.Field("spawnPoint", &SceneChangeStep::spawnPoint);
}

void SceneChangeStep::Execute(engine::Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  engine::Log::Info("Changing the scene");
  // Copied into the game state now, as the spawn point belongs to the scene that is about to go.
  // Without one, the stored position stays as it was.
  if (spawnPoint) GlobalGameState::playerPosition = spawnPoint->position();
  if (prefab) engine::Instantiate(prefab);
  // A second Execute restarts the delay, so at most one request is pending.
  StopAllCoroutines();
  StartCoroutine(RequestAfterDelay());
}

engine::Coroutine SceneChangeStep::RequestAfterDelay() {
  co_await engine::Seconds(kSceneChangeRequestDelay);
  EventBus<OnSceneChangeRequest>::Raise(sceneName);
}
