/*
 * Runs the two kinds of opening scene, a timed title sequence and a full-screen movie, and ends
 * each by spawning a fader and loading the next scene in a coroutine. IntroSequence compares a
 * rising clock with its set times. IntroMoviePlayer counts down the known length of its scene's
 * movie instead of asking the video player whether it has ended. Both clocks use scaled time, so a
 * time scale of 0 holds them.
 */
#include "frontend/intro.h"

#include "core/events.h"
#include "engine/audio/audio.h"
#include "engine/data/game_data.h"
#include "engine/input/input.h"
#include "engine/rendering/cursor.h"
#include "engine/runtime/application.h"
#include "engine/ui/fades.h"
#include "frontend/config.h"
#include "frontend/scene_transitions.h"
#include "interaction/highlight_target.h"

namespace {

const engine::Register<IntroSequence> registerIntroSequence{
    "A timed title sequence that fades its graphics in and loads the next scene."};
const engine::Register<IntroMoviePlayer> registerIntroMoviePlayer{
    "Plays the full-screen movie of its scene, fades to black near its end and loads the next scene."};

/// The length of the active scene's movie; infinite, so never over, in any other scene.
float MovieSeconds() {
  const std::string& scene = engine::SceneManager::activeScene().name;
  if (scene == config::kFirstMovieScene) return config::kFirstMovieSeconds;
  if (scene == config::kSecondMovieScene) return config::kSecondMovieSeconds;
  return std::numeric_limits<float>::infinity();
}

}  // namespace

void IntroSequence::Describe(engine::TypeInfo& type) {
  type.Field("firstGraphic", &IntroSequence::firstGraphic);
  type.Field("firstTime", &IntroSequence::firstTime);
  type.Field("secondGraphic", &IntroSequence::secondGraphic);
  type.Field("thirdGraphic", &IntroSequence::thirdGraphic);
  type.Field("secondTime", &IntroSequence::secondTime);
  type.Field("canvasGroup", &IntroSequence::canvasGroup);
  type.Field("fadeOutAt", &IntroSequence::fadeOutAt);
  type.Field("endAt", &IntroSequence::endAt);
  type.Field("nextScene", &IntroSequence::nextScene, engine::ExpectSceneName);
  type.Field("faderPrefab", &IntroSequence::faderPrefab);
  type.Field("allowSkip", &IntroSequence::allowSkip);
  type.Operation("Finish", &IntroSequence::Finish);
}

void IntroSequence::Start() {
  if (const auto canvas = GetComponent<engine::ui::Canvas>()) canvas->sortOrder = config::kIntroSortingOrder;
  // A fade of zero length makes the graphics invisible from the start, ready for the fades in
  // Update. Only the third graphic is optional.
  engine::ui::FadeAlpha(firstGraphic, 0, 0);
  engine::ui::FadeAlpha(secondGraphic, 0, 0);
  if (thirdGraphic) engine::ui::FadeAlpha(thirdGraphic, 0, 0);
}

void IntroSequence::Update() {
  elapsed += engine::Time::deltaTime();
  // The flag lets the fade start once, although the time condition stays true on every later
  // frame.
  if (elapsed > firstTime && !firstShown) {
    engine::ui::FadeAlpha(firstGraphic, 1, config::kIntroFadeSeconds);
    firstShown = true;
  }
  if (elapsed > secondTime && !secondShown) {
    engine::ui::FadeAlpha(secondGraphic, 1, config::kIntroFadeSeconds);
    if (thirdGraphic) engine::ui::FadeAlpha(thirdGraphic, 1, config::kIntroFadeSeconds);
    secondShown = true;
  }
  // The exchange returns the old flag and sets it in one step, and runs only once the time has
  // come. With the default times the fade starts at 4 s and is over at 5 s, one second before the
  // scene change.
  if (elapsed > fadeOutAt && !std::exchange(fadingOut_, true)) {
    engine::ui::FadeAlpha(canvasGroup, 0, config::kIntroFadeSeconds);
  }
  if ((allowSkip && engine::Input::anyKeyDown()) || elapsed > endAt) {
    Finish();
    // Stops further updates; the elapsed time stays past the end, so Finish would otherwise run
    // again on the next frame.
    SetEnabled(false);
  }
}

void IntroSequence::Finish() {
  SpawnFader(*this, faderPrefab);
  StartCoroutine(LoadSceneRoutine(nextScene, {.logPrefix = "Title sequence done, loading "}));
}

void IntroMoviePlayer::Describe(engine::TypeInfo& type) {
  type.Field("pauseOverlay", &IntroMoviePlayer::pauseOverlay);
  type.Field("faderPrefab", &IntroMoviePlayer::faderPrefab);
  type.Field("nextScene", &IntroMoviePlayer::nextScene, engine::ExpectSceneName);
  type.Field("videoPlayer", &IntroMoviePlayer::videoPlayer);
  type.Field("movieSurface", &IntroMoviePlayer::movieSurface);
  type.Field("playHint", &IntroMoviePlayer::playHint);
  type.Operation("EndMovie", &IntroMoviePlayer::EndMovie);
  type.Operation("PauseMovie", &IntroMoviePlayer::PauseMovie);
  type.Operation("ResumeMovie", &IntroMoviePlayer::ResumeMovie);
}

// Chooses the file by the active scene's name; in any other scene the player keeps the URL it
// already had. Preparation only starts here, and Update begins playback when it is done.
void IntroMoviePlayer::Start() {
  const std::string& scene = engine::SceneManager::activeScene().name;
  if (scene == config::kFirstMovieScene) {
    videoPlayer->url = engine::Application::streamingAssetsPath + std::string(config::kFirstMovieFile);
  } else if (scene == config::kSecondMovieScene) {
    videoPlayer->url = engine::Application::streamingAssetsPath + std::string(config::kSecondMovieFile);
  }
  videoPlayer->Prepare();
  pauseOverlay->SetActive(false);
  // The count runs from here even while the video prepares, so a movie that never becomes ready
  // still leads to the next scene.
  remainingTime = MovieSeconds();
  const auto faders = engine::FindObjectsOfType<SceneTransitionFader>();
  // Lifts a fader that is still in the scene, so the movie is not covered.
  if (!faders.empty()) faders.front()->FadeOut();
  engine::Cursor::visible = false;
}

void IntroMoviePlayer::OnEnable() {
  listening_.Listen<::OnMenuSubmit>({this, &IntroMoviePlayer::OnMenuSubmit});
}

void IntroMoviePlayer::OnDisable() {
  listening_.Reset();
}

void IntroMoviePlayer::OnMenuSubmit(engine::Ref<HighlightTargetBase> item) {
  item->Submit();
}

void IntroMoviePlayer::Update() {
  if (ended) return;
  if (videoPlayer && videoPlayer->isPrepared() && !playbackStarted) {
    videoPlayer->Play();
    playbackStarted = true;
    // Starts the count afresh, so time spent preparing is not taken from the movie's length.
    remainingTime = MovieSeconds();
  }
  remainingTime -= engine::Time::deltaTime();
  // The stored fader doubles as the flag against spawning another each frame. For the first movie,
  // 133.9 s long, it comes after about 131.9 s of playing and the end after about 134.4 s.
  if (remainingTime < config::kMovieFaderAt && !spawnedFader) {
    spawnedFader = engine::Instantiate(faderPrefab);
  }
  if (remainingTime < config::kMovieEndAt) EndMovie();
}

// Can also be called while the movie is paused, so it takes down the overlay and sets the time
// scale back to 1; otherwise the next scene would begin frozen. Setting the ended flag stops the
// countdown in Update.
void IntroMoviePlayer::EndMovie() {
  if (movieSurface) movieSurface->SetActive(false);
  pauseOverlay->SetActive(false);
  ended = true;
  engine::Cursor::visible = true;
  engine::Time::SetTimeScale(1);
  SpawnFader(*this, faderPrefab);
  StartCoroutine(EndRoutine(nextScene));
}

// The scene name is taken by value, so the coroutine owns it for as long as it is suspended.
engine::Coroutine IntroMoviePlayer::EndRoutine(std::string sceneName) {
  if (videoPlayer) {
    // The order matters: stop the player, release its texture and drop the references, and only
    // then unload, because assets still referenced do not count as unused.
    videoPlayer->Stop();
    if (videoPlayer->targetTexture) videoPlayer->targetTexture->Release();
    videoPlayer->targetTexture = nullptr;
    videoPlayer->clip = nullptr;
  }
  movieSurface = nullptr;
  // Forgotten here, so a later pause or resume leaves the video alone.
  videoPlayer = nullptr;
  engine::Resources::UnloadUnusedAssets();
  engine::GarbageCollector::Collect();
  co_await LoadSceneRoutine(std::move(sceneName),
                            {.remap = SceneLoadSteps::Remap::AfterLog, .logPrefix = "Movie done, loading "});
}

// Stops the video, the music and the game's time together. With a time scale of 0 the frame time
// is 0 too, so the remaining time stays in step with the halted picture.
void IntroMoviePlayer::PauseMovie() {
  pauseOverlay->SetActive(true);
  if (playHint) playHint->SetActive(false);
  if (videoPlayer) videoPlayer->Pause();
  PauseMusic(true);
  engine::Time::SetTimeScale(0);
  engine::Cursor::visible = true;
}

// Undoes each step of PauseMovie; the countdown goes on from where it stood.
void IntroMoviePlayer::ResumeMovie() {
  engine::Log::Info("Resuming the movie");
  engine::Cursor::visible = false;
  if (videoPlayer) videoPlayer->Play();
  PauseMusic(false);
  engine::Time::SetTimeScale(1);
  pauseOverlay->SetActive(false);
  if (playHint) playHint->SetActive(true);
}

// Looks the emitter up by name on each call and does nothing in a scene without one.
void IntroMoviePlayer::PauseMusic(bool paused) {
  const auto music = engine::GameObject::Find(config::kMusicEmitterObjectName);
  if (!music) return;
  if (const auto emitter = music->GetComponent<engine::audio::EventEmitter>()) emitter->SetPaused(paused);
}
