/*
 * Moves the game to another scene on a key press, at the end of a scrolling text, on a flag, after
 * idle time or from a button. Each component works alone, most of them by polling in `Update`, and
 * each has its own way to start a load only once: a latch, disabling itself, clearing the flag or
 * refilling the timer. Where a fader is used, it is spawned before the load is requested, so the
 * cover starts first. The buttons don't load at all but raise a scene change request.
 */
#include "frontend/scene_loaders.h"

#include <algorithm>

#include "core/events.h"
#include "core/global_game_state.h"
#include "engine/data/game_data.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "frontend/config.h"
#include "frontend/scene_transitions.h"
#include "interaction/scene_helpers.h"

namespace {

const engine::Register<PressAnyKeyLoader> registerPressAnyKeyLoader{
    "A press-any-key screen: the first key spawns the fader, and the next scene loads."};
const engine::Register<AnyKeyLoader> registerAnyKeyLoader{
    "A scrolling text that leaves for the next scene at its end, or at a key."};
const engine::Register<AsyncSceneLoader> registerAsyncSceneLoader{
    "Loads one of three fixed scenes when scene data sets its flag, and may preload two."};
const engine::Register<IdleReturnTimer> registerIdleReturnTimer{
    "The persistent timer that takes the game back to its start scene after a minute without input."};
const engine::Register<SceneJumpButtons> registerSceneJumpButtons{
    "The travel panel's buttons: each sends the game to its scene, once per panel."};

// The one timer in charge. It is set by the first `Awake` and cleared only when that same timer is
// destroyed.
auto& idleInstance = engine::RunStatic<engine::Ref<IdleReturnTimer>>();

}  // namespace

void PressAnyKeyLoader::Describe(engine::TypeInfo& type) {
  type.Field("nextScene", &PressAnyKeyLoader::nextScene, engine::ExpectSceneName);
  type.Field("countdown", &PressAnyKeyLoader::countdown);
  type.Field("triggered", &PressAnyKeyLoader::triggered);
  type.Field("faderPrefab", &PressAnyKeyLoader::faderPrefab);
  type.Field("anyKeyAllowed", &PressAnyKeyLoader::anyKeyAllowed);
}

void PressAnyKeyLoader::Update() {
  if (triggered) {
    // Asked again each frame until the load replaces this scene.
    if (countdown <= 0) {
      // With `countdown` at 0.5 and frames of 0.25 s, the frame of the key only sets `triggered`,
      // the next two bring the value to 0.25 and 0, and the third asks for the load.
      engine::SceneManager::LoadScene(nextScene);
    } else {
      countdown -= engine::Time::deltaTime();
    }
  } else if (engine::Input::anyKeyDown() && anyKeyAllowed) {
    SpawnFader(*this, faderPrefab);
    // From here on `Update` takes the other branch, so further keys spawn no second fader.
    triggered = true;
  }
}

void AnyKeyLoader::Describe(engine::TypeInfo& type) {
  type.Field("scrollTarget", &AnyKeyLoader::scrollTarget);
  type.Field("endMarker", &AnyKeyLoader::endMarker);
  type.Field("scrollSpeed", &AnyKeyLoader::scrollSpeed);
  type.Field("nextScene", &AnyKeyLoader::nextScene, engine::ExpectSceneName);
  type.Field("anyKeyAllowed", &AnyKeyLoader::anyKeyAllowed);
  type.Field("settingsSource", &AnyKeyLoader::settingsSource);
}

void AnyKeyLoader::Start() {
  // Speed, scene and key permission all come from `settingsSource`, which replaces whatever the
  // scene stored in these fields. The name is remapped once here, and `Update` loads it as it
  // stands.
  scrollSpeed = settingsSource->Unused;
  nextScene = RemapMenuScene(settingsSource->Text);
  anyKeyAllowed = settingsSource->Flag;
}

void AnyKeyLoader::Update() {
  scrollTarget->localPosition.y += scrollSpeed * engine::Time::deltaTime();
  // The end marker counts whether or not keys are allowed; at exactly 0 the text still scrolls on.
  if (endMarker->position().y > 0 || (anyKeyAllowed && engine::Input::anyKeyDown())) {
    engine::SceneManager::LoadSceneAsync(nextScene);
    // The scene keeps running while the load is under way. Disabling the component stops `Update`,
    // which would otherwise request the load again on the next frame.
    SetEnabled(false);
  }
}

void AsyncSceneLoader::Describe(engine::TypeInfo& type) {
  type.Field("requestFirst", &AsyncSceneLoader::requestFirst);
  type.Field("requestSecond", &AsyncSceneLoader::requestSecond);
  type.Field("requestThird", &AsyncSceneLoader::requestThird);
  type.Field("faderPrefab", &AsyncSceneLoader::faderPrefab);
  type.Operation("PreloadSceneIndex1", &AsyncSceneLoader::PreloadSceneIndex1);
  type.Operation("PreloadSceneIndex0", &AsyncSceneLoader::PreloadSceneIndex0);
}

void AsyncSceneLoader::Update() {
  bool* const requests[] = {&requestFirst, &requestSecond, &requestThird};
  for (std::size_t i = 0; i < std::size(requests); ++i) {
    // Reads and clears the flag in one step, so each setting of it gives one fader and one load.
    // The index of the flag is also the index of its scene in the config list.
    if (!std::exchange(*requests[i], false)) continue;
    SpawnFader(*this, faderPrefab);
    engine::SceneManager::LoadSceneAsync(config::kAsyncLoaderScenes[i]);
  }
}

engine::Coroutine AsyncSceneLoader::Preload(int buildIndex, std::shared_ptr<engine::AsyncOperation>& stored) {
  stored = engine::SceneManager::LoadSceneAsync(buildIndex, engine::LoadSceneMode::Additive);
  // Holds the loaded scene back from activation. `stored` is the component's public field, through
  // which other code can reach the operation and set this to true.
  stored->allowSceneActivation = false;
  // The coroutine keeps its own pointer, so it goes on waiting for this operation even if a second
  // preload replaces the field.
  const std::shared_ptr<const engine::AsyncOperation> operation = stored;
  while (!operation->isDone) co_await engine::NextFrame();
}

void IdleReturnTimer::Describe(engine::TypeInfo& type) {
  type.Field("timeout", &IdleReturnTimer::timeout);
  type.Field("faderPrefab", &IdleReturnTimer::faderPrefab);
  type.Field("activityInputs", &IdleReturnTimer::activityInputs);
}

engine::Ref<IdleReturnTimer> IdleReturnTimer::Instance() {
  return idleInstance;
}

void IdleReturnTimer::Awake() {
  if (idleInstance) {
    // A later scene may bring its own copy of the timer. The copy removes its whole game object,
    // and the first timer carries on with its remaining time.
    engine::Destroy(&gameObject());
    return;
  }
  idleInstance = this;
  gameObject().KeepAcrossSceneLoads();
  remaining = timeout;
}

void IdleReturnTimer::OnDestroy() {
  // A discarded duplicate also gets here, and without the comparison it would clear the reference
  // to the surviving timer.
  if (idleInstance == engine::Ref<IdleReturnTimer>(this)) idleInstance = nullptr;
}

void IdleReturnTimer::Update() {
  // In the start scene the count stands still: it is neither lowered nor refilled.
  if (engine::SceneManager::activeScene().name == config::kIdleReturnSceneName) return;
  // The clamp makes the exact test against 0 below work: 0.01 s left and a frame of 0.02 s give 0,
  // not -0.01.
  remaining = std::clamp(remaining - engine::Time::deltaTime(), 0.0f, timeout);
  // Only the positive direction of the engine's axes counts.
  if (engine::Input::anyKey() || AxisOrZero(config::kIdleAxes[0]) > 0 || AxisOrZero(config::kIdleAxes[1]) > 0)
    remaining = timeout;
  activityThisFrame = false;
  for (const engine::Ref<PlatformInput>& input : activityInputs) {
    if (input->GetAxis() != 0) activityThisFrame = true;
    if (input->GetButton()) activityThisFrame = true;
  }
  // Refilling comes before the test for 0, so input in the very frame in which the time runs out
  // still prevents the return.
  if (activityThisFrame) remaining = timeout;
  if (remaining == 0) {
    SpawnFader(*this, faderPrefab);
    StartCoroutine(
        LoadSceneRoutine(std::string(config::kIdleReturnSceneName),
                         {.remap = SceneLoadSteps::Remap::BeforeLog, .logPrefix = "Idle, so back to "}));
    // The load takes more than this frame. With a full timer the next frames don't find 0 again
    // and start a second return.
    remaining = timeout;
  }
}

void SceneJumpButtons::Describe(engine::TypeInfo& type) {
  type.Field("faderPrefab", &SceneJumpButtons::faderPrefab);
  type.Operation("GoToScene1", &SceneJumpButtons::GoToScene1);
  type.Operation("GoToScene2", &SceneJumpButtons::GoToScene2);
  type.Operation("GoToScene3", &SceneJumpButtons::GoToScene3);
  type.Operation("GoToScene4", &SceneJumpButtons::GoToScene4);
  type.Operation("GoToScene5", &SceneJumpButtons::GoToScene5);
  type.Operation("GoToScene6", &SceneJumpButtons::GoToScene6);
  type.Operation("Close", &SceneJumpButtons::Close);
}

void SceneJumpButtons::Close() {
  EventBus<OnShortcutM>::Raise();
}

void SceneJumpButtons::GoTo(std::size_t destination) {
  const std::string_view sceneName = config::kTravelScenes.at(destination);
  // Choosing the current scene raises the same event as `Close`. This is checked before the latch,
  // so it doesn't use up the panel's one jump.
  if (engine::SceneManager::activeScene().name == sceneName) {
    EventBus<OnShortcutM>::Raise();
    return;
  }
  // The latch is shared by all six buttons: after one jump has started, a press for another scene
  // does nothing.
  if (jumpStarted) return;
  jumpStarted = true;
  SpawnFader(*this, faderPrefab);
  StartCoroutine(Jump(std::string(sceneName)));
  if (const auto parent = transform().parent()) {
    // Hides the panel by its alpha alone. Without a parent or a `CanvasGroup` on it the jump still
    // goes ahead, with the panel left visible.
    if (const auto group = parent->gameObject().GetComponent<engine::ui::CanvasGroup>()) group->alpha = 0;
  }
}

// Takes the name by value, because the coroutine needs it after the wait, when `GoTo` has long
// returned.
engine::Coroutine SceneJumpButtons::Jump(std::string sceneName) {
  co_await engine::Seconds(config::kStandardLoadWait);
  EventBus<OnSceneChangeRequest>::Raise(sceneName);
}
