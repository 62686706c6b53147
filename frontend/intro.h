#pragma once

#include <limits>
#include <string>

#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/video/video_player.h"

class HighlightTargetBase;

/// A timed title sequence: its graphics fade in at set times, the group fades out at 4 s, and at 6 s,
/// or at a key when skipping is allowed, the next scene loads behind the fader.
class IntroSequence : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Finish();

  engine::Ref<engine::ui::Graphic> firstGraphic;
  bool firstShown = false;
  float firstTime = 0;
  engine::Ref<engine::ui::Graphic> secondGraphic;
  engine::Ref<engine::ui::Graphic> thirdGraphic;
  bool secondShown = false;
  float secondTime = 0;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  float fadeOutAt = 4;
  float endAt = 6;
  float elapsed = 0;
  std::string nextScene;
  engine::Ref<engine::GameObject> faderPrefab;
  bool allowSkip = false;

 private:
  void Start() override;
  void Update() override;

  bool fadingOut_ = false;
};

/// Plays the full-screen movie of its scene, counts its length down, fades to black just before the
/// end, frees the movie and loads the next scene. Scene data may pause and resume it, with the music
/// and the game's time.
class IntroMoviePlayer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void OnMenuSubmit(engine::Ref<HighlightTargetBase> item);
  void EndMovie();
  void PauseMovie();
  void ResumeMovie();

  engine::Ref<engine::GameObject> pauseOverlay;
  engine::Ref<engine::GameObject> faderPrefab;
  std::string nextScene;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  float remainingTime = std::numeric_limits<float>::infinity();
  bool ended = false;
  engine::Ref<engine::GameObject> movieSurface;
  engine::Ref<engine::GameObject> playHint;
  bool playbackStarted = false;
  engine::Ref<engine::GameObject> spawnedFader;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  engine::Coroutine EndRoutine(std::string sceneName);
  void PauseMusic(bool paused);

  Subscription listening_;
};
