/*
 * Covers the screen during a scene change and runs the load itself. A fader fades in when it
 * starts, outlives the old scene and fades out on `OnSceneStarted`, after which it destroys
 * itself. The load routine and the spawn helper are independent of each other, so a caller that
 * wants a cover spawns the fader and then starts the routine.
 */
#include "frontend/scene_transitions.h"

#include "core/events.h"
#include "core/global_game_state.h"
#include "engine/ui/fades.h"
#include "frontend/config.h"
#include "frontend/loading_indicator.h"

namespace {

const engine::Register<SceneTransitionFader> registerSceneTransitionFader{
    "The full-screen cover of a scene change."};
const engine::Register<IndicatorSpinner> registerIndicatorSpinner{
    "Turns its object a quarter turn a second about its z axis, clockwise from the front, on scaled time."};
const engine::Register<RotatingSpinner> registerRotatingSpinner{
    "The same as `IndicatorSpinner`, under the other name that scenes use."};

}  // namespace

void SceneTransitionFader::Describe(engine::TypeInfo& type) {
  type.Field("fadeInTime", &SceneTransitionFader::fadeInTime);
  type.Field("fadeOutTime", &SceneTransitionFader::fadeOutTime);
  type.Field("destroyAfterFadeOut", &SceneTransitionFader::destroyAfterFadeOut);
  type.Field("canvasGroup", &SceneTransitionFader::canvasGroup);
  type.Operation("FadeIn", &SceneTransitionFader::FadeIn);
  type.Operation("FadeOut", &SceneTransitionFader::FadeOut);
  type.Operation("FadeOutOnly", &SceneTransitionFader::FadeOutOnly);
}

void SceneTransitionFader::Start() {
  if (const auto canvas = GetComponent<engine::ui::Canvas>()) canvas->sortOrder = config::kFaderSortingOrder;
  // The fader has to outlive the load, or it would vanish with the old scene and never hear that
  // the new one has started.
  gameObject().KeepAcrossSceneLoads();
  FadeIn();
}

void SceneTransitionFader::OnEnable() {
  listening_.Listen<OnSceneStarted>({this, &SceneTransitionFader::FadeOut});
}

void SceneTransitionFader::OnDisable() {
  listening_.Reset();
}

void SceneTransitionFader::FadeIn() {
  // A fade of zero length sets the start value, so the real fade begins at transparent whatever
  // alpha the prefab was saved with.
  engine::ui::FadeAlpha(canvasGroup, 0, 0);
  engine::ui::FadeAlpha(canvasGroup, 1, fadeInTime);
}

void SceneTransitionFader::FadeOut() {
  FadeOutOnly();
  // The delay covers the whole fade plus a short linger, so the object isn't removed while still
  // partly visible.
  if (destroyAfterFadeOut) engine::Destroy(&gameObject(), fadeOutTime + config::kFaderLinger);
  // Started whatever the flag says: with `destroyAfterFadeOut` off, the object still goes once the
  // safety time is over. `FadeOutOnly` sets no such end.
  StartCoroutine(SafetyRoutine());
}

void SceneTransitionFader::FadeOutOnly() {
  engine::ui::FadeAlpha(canvasGroup, 0, fadeOutTime);
}

engine::Coroutine SceneTransitionFader::SafetyRoutine() {
  co_await engine::Seconds(config::kFaderSafetySeconds);
  engine::Destroy(&gameObject());
  co_await engine::NextFrame();
}

void IndicatorSpinner::Describe(engine::TypeInfo& type) {
  type.Field("spinning", &IndicatorSpinner::spinning);
  type.Operation("StartSpinning", &IndicatorSpinner::StartSpinning);
}

void IndicatorSpinner::Update() {
  if (!spinning) return;
  engine::Transform& turned = transform();
  // Scaling by the frame time keeps the speed the same at any frame rate.
  turned.localRotation = turned.localRotation *
                         engine::Euler({0, 0, config::kSpinnerDegreesPerSecond * engine::Time::deltaTime()});
}

engine::Coroutine LoadSceneRoutine(std::string sceneName, SceneLoadSteps steps) {
  if (steps.indicator) {
    if (const auto indicator = LoadingIndicator::Instance()) indicator->Show();
  }
  if (steps.wait > 0) co_await engine::Seconds(steps.wait);
  // The two remap settings differ only in the name that gets logged, the remapped or the original
  // one; both load the remapped scene. With neither, the name is loaded as given.
  if (steps.remap == SceneLoadSteps::Remap::BeforeLog) sceneName = RemapMenuScene(sceneName);
  engine::Log::Error("{}{}", steps.logPrefix, sceneName);
  if (steps.remap == SceneLoadSteps::Remap::AfterLog) sceneName = RemapMenuScene(sceneName);
  engine::SceneManager::LoadSceneAsync(sceneName);
}

// The new instance isn't handed back, so callers can't steer the fader through this function.
void SpawnFader(const engine::Object& caller, engine::Ref<engine::GameObject> prefab) {
  engine::Guard(&caller, [&] { engine::Instantiate(prefab); });
}
