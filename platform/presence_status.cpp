/*
 * Keeps a presence text that follows the loaded scene and hands it to PrefsFacade, at once on a
 * scene load and then again at intervals counted in Update calls. Awake publishes the component as
 * the shared instance, and OnEnable and OnDisable bracket its scene-load subscription, so the text
 * stops following scenes while it is disabled. Separately, a delayed scene load is run as a
 * coroutine on the engine's host.
 */
#include "platform/presence_status.h"

#include "core/config.h"
#include "core/find_instance.h"
#include "core/global_game_state.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/prefs_facade.h"
#include "core/platform_string.h"
#include "engine/objects/coroutine_host.h"
#include "engine/ui/graphic.h"
#include "frontend/marker_overlay_watcher.h"
#include "platform/config.h"

namespace {

const engine::Register<PresenceStatusUpdater> registerPresenceStatusUpdater{
    "Keeps the player's presence text and hands it to the platform."};
const engine::Register<PlatformHooks> registerPlatformHooks{
    "The platform's hooks; of them only the delayed scene load does anything on this platform."};
const engine::Register<InertComponentA> registerInertComponentA{
    "A component that scenes may hold; does nothing."};
const engine::Register<InertComponentB> registerInertComponentB{
    "A component that scenes may hold; does nothing."};
const engine::Register<InertComponentC> registerInertComponentC{
    "A component that scenes may hold; does nothing."};
const engine::Register<InertComponentD> registerInertComponentD{
    "A component that scenes may hold; does nothing."};

// Takes the name by value: the coroutine resumes after the caller has returned, so it needs its
// own copy. The name is remapped only after the wait, just before the load.
engine::Coroutine LoadAfterDelay(std::string sceneName) {
  co_await engine::Seconds(config::kDelayedSceneLoadSeconds);
  engine::SceneManager::LoadSceneAsync(RemapMenuScene(sceneName));
}

}  // namespace

void PresenceStatusUpdater::Describe(engine::TypeInfo& type) {
  type.Field("showPlatformText", &PresenceStatusUpdater::showPlatformText);
  type.Field("overlayPrefab", &PresenceStatusUpdater::overlayPrefab);
  type.Field("overlayArmed", &PresenceStatusUpdater::overlayArmed);
  type.Field("overlayState", &PresenceStatusUpdater::overlayState);
  type.Field("statusText", &PresenceStatusUpdater::statusText);
  type.Field("resendCounter", &PresenceStatusUpdater::resendCounter);
  type.Operation("ShowPlatformText", &PresenceStatusUpdater::ShowPlatformText);
}

engine::Ref<PresenceStatusUpdater> PresenceStatusUpdater::Instance() {
  return FindInstanceOrReport(instance, config::kPresenceUpdaterObjectName,
                              "There is no presence status updater");
}

void PresenceStatusUpdater::Awake() {
  gameObject().KeepAcrossSceneLoads();
  instance = this;
}

// Sends nothing itself; the text goes out from Update or at the next scene load.
void PresenceStatusUpdater::Start() {
  statusText = config::kMenuPresenceText;
  resendCounter = 0;
}

void PresenceStatusUpdater::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &PresenceStatusUpdater::OnSceneLoaded});
}

void PresenceStatusUpdater::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &PresenceStatusUpdater::OnSceneLoaded});
}

void PresenceStatusUpdater::OnDestroy() {
  // A later updater may have replaced this one in Awake; its reference must survive this one's
  // destruction.
  if (instance == engine::Ref<PresenceStatusUpdater>(this)) instance = nullptr;
}

void PresenceStatusUpdater::Update() {
  StepOverlayWatcher({overlayPrefab, overlayArmed, overlayFrameCounter, overlayInstance, overlayState});
  // Compares the value before the increment, so from 0 the send falls on call number
  // kPresenceResendFrames. The match is exact, so the counter must not start above that constant
  // less one.
  if (resendCounter++ == config::kPresenceResendFrames - 1) {
    resendCounter = 0;
    PrefsFacade::SetPresenceStatus(statusText);
  }
}

void PresenceStatusUpdater::OnSceneLoaded(const engine::Scene& scene) {
  statusText = scene.name == config::kResetSceneName ? config::kMenuPresenceText : config::kInGamePresenceText;
  PrefsFacade::SetPresenceStatus(statusText);
  // Shortens the wait for the first repeat to kPresenceFirstResendFrames updates. With 100 and 10,
  // say, the counter starts at 90 and the tenth Update sees 99 and sends; later repeats take the
  // full 100.
  resendCounter = config::kPresenceResendFrames - config::kPresenceFirstResendFrames;
}

void PresenceStatusUpdater::ShowPlatformText() {
  if (!showPlatformText) return;
  const auto object = engine::GameObject::Find(config::kPlatformTextObjectName);
  if (!object) return;
  if (const auto text = object->GetComponent<engine::ui::Text>()) text->text = GetPlatformString(GameSettings::textLanguage);
}

void PlatformHooks::Describe(engine::TypeInfo& type) {
  type.Field("firstText", &PlatformHooks::firstText);
  type.Field("secondText", &PlatformHooks::secondText);
  type.Operation("LoadSceneDelayed", &PlatformHooks::LoadSceneDelayed);
}

void PlatformHooks::LoadSceneDelayed(std::string sceneName) {
  engine::CoroutineHost::Run(LoadAfterDelay(std::move(sceneName)));
}

void InertComponentD::Describe(engine::TypeInfo& type) {
  type.Field("value", &InertComponentD::value);
}
