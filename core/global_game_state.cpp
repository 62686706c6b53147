/*
 * Carries one story across scene loads and runs each switch from one scene to the next. `Start`
 * seeds the run-wide lists if `reset` asks for it, then loads the settings; the first `Update`
 * announces the scene and starts listening for a switch. The handler stops listening, notes the
 * scene being left and starts the coroutine that waits and loads.
 */
#include "core/global_game_state.h"

#include <cmath>

#include "core/events.h"
#include "core/persistence/controls_options_settings.h"
#include "core/persistence/game_settings.h"
#include "core/text.h"
#include "engine/rendering/cursor.h"
#include "engine/runtime/clocks.h"

namespace {

const engine::Register<GlobalGameState> registerGlobalGameState{
    "The state that the whole game shares and that outlives scene loads."};

/// Measures time on the steady clock, as it is there to tell how long saving takes.
struct Stopwatch {
  /// Steady seconds; none while the watch is stopped at zero.
  std::optional<double> started;
};
auto& stopwatch = engine::RunStatic<std::optional<Stopwatch>>();

/// A float of seconds stops advancing by a frame after some 145 hours, so the sum is kept here.
auto& exactPlayTime = engine::RunStatic(0.0);

void AddPlayTime(float seconds) {
  // `playTime` can be written by others, and such a write shows as a mismatch with the rounded
  // sum. With a sum of 10.5 and `playTime` set to 300, the sum restarts from 300 before the frame
  // is added.
  const bool setFromOutside = static_cast<float>(exactPlayTime) != GlobalGameState::playTime;
  if (setFromOutside) exactPlayTime = GlobalGameState::playTime;
  exactPlayTime += seconds;
  GlobalGameState::playTime = static_cast<float>(exactPlayTime);
}

}  // namespace

std::string RemapMenuScene(std::string_view sceneName) {
  if (GlobalGameState::IsResetScene(sceneName) && sceneName != config::kReplacementSceneName)
    return std::string(config::kReplacementSceneName);
  return std::string(sceneName);
}

void GlobalGameState::Describe(engine::TypeInfo& type) {
  type.Field("subscribed", &GlobalGameState::subscribed);
  // Bound to the component's own list, not to the static member that has this name.
  type.Field("storyFlagsA", &GlobalGameState::sceneStoryFlagsA);
  type.Field("storyFlagsB", &GlobalGameState::sceneStoryFlagsB);
  type.Field("namedInts", &GlobalGameState::sceneNamedInts);
  type.Operation("SetStoryFlag", &GlobalGameState::SetStoryFlag);
  type.Operation("SceneSwitchHandler", &GlobalGameState::SceneSwitchHandler);
}

bool GlobalGameState::GetStoryFlag(std::string_view name) {
  bool flag = false;
  ForEachStoryFlag([&](const StoryFlagEntry& entry) {
    // No early exit, so a later duplicate overrides: true in list A and false in list B reads as
    // false.
    if (entry.name == name) flag = entry.flag;
  });
  return flag;
}

void GlobalGameState::SetStoryFlag(const std::string& name, bool flag) {
  bool found = false;
  ForEachStoryFlag([&](StoryFlagEntry& entry) {
    // The name is tested first, so `found` flips at the first match and later duplicates keep
    // their value.
    if (entry.name == name && !std::exchange(found, true)) entry.flag = flag;
  });
}

std::int32_t GlobalGameState::GetNamedInt(std::string_view name) {
  for (const NamedIntEntry& entry : engine::ElementsOf(namedInts)) {
    if (entry.name == name) return entry.value;
  }
  return 0;
}

bool GlobalGameState::IsResetScene(std::string_view sceneName) {
  return ContainsText(sceneName, config::kResetSceneName);
}

// Takes the name by value because the coroutine still needs it after the wait, when a caller's
// string may be gone.
engine::Coroutine GlobalGameState::LoadSceneBehindIndicator(std::string sceneName) {
  sceneName = RemapMenuScene(sceneName);
  sceneSwitching();
  co_await engine::Seconds(config::kSceneSwitchDelay);
  co_await engine::Completion(engine::SceneManager::LoadSceneAsync(sceneName));
}

void GlobalGameState::StartTiming() {
  stopwatch = Stopwatch{engine::Clocks::SteadySeconds()};
}

void GlobalGameState::LogTiming() {
  if (!stopwatch) return;
  const double now = engine::Clocks::SteadySeconds();
  // A stopped watch counts from now, so a second call in a row logs 0.
  const double elapsed = now - stopwatch->started.value_or(now);
  engine::Log::Info("Elapsed milliseconds: {}", static_cast<std::int64_t>(std::floor(elapsed * 1000)));
  stopwatch->started.reset();
}

void GlobalGameState::Start() {
  if (IsResetScene(engine::SceneManager::activeScene().name)) reset = true;
  if (reset) {
    // Shares the list rather than copying it, so a later `SetStoryFlag` changes the component's
    // list too.
    storyFlagsA = sceneStoryFlagsA;
    storyFlagsB = sceneStoryFlagsB;
    namedInts = sceneNamedInts;
    reset = false;
  }
  storyReady();
  ControlsOptionsSettings::LoadAndApply();
  loadingRecords();
  // Must follow the seeding: it writes a story flag into the lists, which seeding would replace.
  GameSettings::LanguageFromSystem();
  engine::Cursor::visible = false;
}

void GlobalGameState::Update() {
  if (!subscribed) AnnounceScene();
  AddPlayTime(engine::Time::deltaTime());
  sceneStoryFlagsA = storyFlagsA;
  sceneStoryFlagsB = storyFlagsB;
  sceneNamedInts = namedInts;
}

void GlobalGameState::OnDisable() {
  listening_.Reset();
}

void GlobalGameState::AnnounceScene() {
  // Guarded, or a failing listener would have the scene announced again on every frame and never left.
  engine::Guard(this, EventBus<OnSceneStarted>::Raise);
  listening_.Listen<OnSceneSwitch>({this, &GlobalGameState::SceneSwitchHandler});
  subscribed = true;
}

void GlobalGameState::SceneSwitchHandler(std::string sceneName) {
  // Dropped before the wait begins, so a second switch event cannot start another load meanwhile.
  listening_.Reset();
  currentSceneName = engine::SceneManager::activeScene().name;
  StartCoroutine(LoadSceneBehindIndicator(std::move(sceneName)));
}
