/*
 * Decides where the player stands after a scene change, and keeps a watcher for an overlay alive
 * across scenes. On its first Update the selector picks a spawn by the remembered scene name,
 * places the navigator, raises an event with the position, and then lets a `FlagSpawnPoint` on the
 * same object move the player again. The overlay spawner is separate: scene loads arm or disarm
 * it, and its Update passes its fields to the watcher step.
 */
#include "frontend/spawn_points.h"

#include <algorithm>

#include "control/character_navigator.h"
#include "core/events.h"
#include "core/find_instance.h"
#include "core/global_game_state.h"
#include "frontend/config.h"
#include "frontend/marker_overlay_watcher.h"

namespace {

const engine::Register<FlagSpawnPoint> registerFlagSpawnPoint{
    "Places the player at its spawn point when a named story flag has the expected value."};
const engine::Register<SpawnPointSelector> registerSpawnPointSelector{
    "Puts the player at the spawn point of the scene it came from, or at the default one."};
const engine::Register<MarkerOverlaySpawner> registerMarkerOverlaySpawner{
    "The persistent watcher that shows an overlay while a marker object exists in its scene, once a run."};

auto& spawnerInstance = engine::RunStatic<engine::Ref<MarkerOverlaySpawner>>();

// Takes the first navigator found; with none the reference is empty, and the callers log that.
engine::Ref<CharacterNavigator> FindNavigator() {
  const auto navigators = engine::FindObjectsOfType<CharacterNavigator>();
  return navigators.empty() ? nullptr : navigators.front();
}

}  // namespace

void FlagSpawnPoint::Describe(engine::TypeInfo& type) {
  type.Field("flagName", &FlagSpawnPoint::flagName);
  type.Field("expectedValue", &FlagSpawnPoint::expectedValue);
  type.Field("spawnPoint", &FlagSpawnPoint::spawnPoint);
  type.Field("foundValue", &FlagSpawnPoint::foundValue);
  type.Operation("Apply", &FlagSpawnPoint::Apply);
}

// The last entry of that name wins. If no entry has it, `foundValue` keeps what it held, false by
// default, so an expected value of false then counts as a match.
void FlagSpawnPoint::Apply() {
  GlobalGameState::ForEachStoryFlag([this](const StoryFlagEntry& entry) {
    if (entry.name == flagName) foundValue = entry.flag;
  });
  if (foundValue != expectedValue) return;
  if (const auto navigator = FindNavigator()) {
    navigator->PlaceAt(spawnPoint);
  } else {
    engine::Log::Error("{}: there is no player to place", ToString());
  }
}

void SpawnPointSelector::Describe(engine::TypeInfo& type) {
  type.Field("spawnPoints", &SpawnPointSelector::spawnPoints);
  type.Field("arrivalScenes", &SpawnPointSelector::arrivalScenes);
  type.Field("defaultSpawn", &SpawnPointSelector::defaultSpawn);
  type.Field("placed", &SpawnPointSelector::placed);
  type.Operation("Place", &SpawnPointSelector::Place);
}

// The `placed` flag guards only this automatic call; the "Place" operation moves the player again
// whenever it is called.
void SpawnPointSelector::Update() {
  if (!placed) Place();
}

void SpawnPointSelector::Place() {
  const engine::Ref<CharacterNavigator> navigator = FindNavigator();
  // Set before the player is looked for, so a scene without one logs a single error instead of one
  // every frame.
  placed = true;
  if (!navigator) {
    engine::Log::Error("{}: there is no player to place", ToString());
    return;
  }
  const engine::Ref<engine::Transform> spawn = SelectSpawn(GlobalGameState::currentSceneName.value_or(""));
  navigator->PlaceAt(spawn);
  // With no spawn there is no position to send, so no event goes out.
  if (spawn) EventBus<OnSpawnPoint>::Raise(spawn->position());
  // Must come last: a matching story flag then overrides the choice by scene, and otherwise the
  // placement above stands.
  if (const auto flagSpawn = GetComponent<FlagSpawnPoint>()) flagSpawn->Apply();
}

// Spawn points and arrival scenes are paired by index, and the first matching name wins. An empty
// name, as when no scene has been recorded, goes straight to the default.
engine::Ref<engine::Transform> SpawnPointSelector::SelectSpawn(const std::string& sceneName) {
  if (sceneName.empty()) return DefaultSpawn();
  // The exchange runs only when the list is short, so the error appears once per selector. Three
  // points with two names log it, and the third point is never compared.
  if (arrivalScenes.size() < spawnPoints.size() && !std::exchange(reportedShortList_, true)) {
    engine::Log::Error("{}: {} spawn points but only {} arrival scenes; the rest are never chosen",
                       ToString(), spawnPoints.size(), arrivalScenes.size());
  }
  // The shorter length keeps the index valid in both lists; a surplus scene name is ignored and
  // leads to the default.
  const std::size_t pairs = std::min(spawnPoints.size(), arrivalScenes.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    if (arrivalScenes[i] == sceneName) {
      engine::Log::Info("Arriving from {}", sceneName);
      return spawnPoints[i];
    }
  }
  return DefaultSpawn();
}

engine::Ref<engine::Transform> SpawnPointSelector::DefaultSpawn() const {
  return defaultSpawn ? engine::Ref<engine::Transform>(&defaultSpawn->transform()) : nullptr;
}

void MarkerOverlaySpawner::Describe(engine::TypeInfo& type) {
  type.Field("overlayPrefab", &MarkerOverlaySpawner::overlayPrefab);
}

engine::Ref<MarkerOverlaySpawner> MarkerOverlaySpawner::Instance() {
  return FindInstanceOrReport(spawnerInstance, config::kMarkerOverlaySpawnerObjectName,
                              "There is no marker overlay spawner");
}

// The object outlives its scene, so the overlay fields keep their values from one scene to the
// next.
void MarkerOverlaySpawner::Awake() {
  gameObject().KeepAcrossSceneLoads();
  spawnerInstance = this;
}

void MarkerOverlaySpawner::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &MarkerOverlaySpawner::HandleSceneLoaded});
}

// Must name the same object and method as OnEnable, or the handler would stay subscribed.
void MarkerOverlaySpawner::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &MarkerOverlaySpawner::HandleSceneLoaded});
}

void MarkerOverlaySpawner::OnDestroy() {
  spawnerInstance = nullptr;
}

// Evaluated at every load, so loading a scene of another name disarms the overlay again.
void MarkerOverlaySpawner::HandleSceneLoaded(const engine::Scene& scene) {
  overlayArmed = scene.name == config::kOverlaySceneName;
}

void MarkerOverlaySpawner::Update() {
  StepOverlayWatcher({overlayPrefab, overlayArmed, overlayFrameCounter, overlayInstance, overlayState});
}
