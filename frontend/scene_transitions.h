#pragma once

#include <string>
#include <string_view>

#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

/// The full-screen cover of a scene change. Whoever starts the change spawns one: it keeps itself
/// across the load, fades in, and fades out and goes once the next scene has started.
class SceneTransitionFader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// To opaque, from transparent at once.
  void FadeIn();
  /// To transparent; then gone, after a while or at the latest 30 s later.
  void FadeOut();
  /// To transparent, and nothing more.
  void FadeOutOnly();

  float fadeInTime = 0.5f;
  float fadeOutTime = 0.5f;
  bool destroyAfterFadeOut = true;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Coroutine SafetyRoutine();

  Subscription listening_;
};

/// Turns its object a quarter turn a second about its z axis, clockwise from the front, on scaled time.
class IndicatorSpinner : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void StartSpinning() { spinning = true; }

  bool spinning = false;

 private:
  void Start() override { spinning = true; }
  void Update() override;
};

/// The same as `IndicatorSpinner`, under the other name that scenes use.
class RotatingSpinner : public IndicatorSpinner {
 public:
  static void Describe(engine::TypeInfo& type) { IndicatorSpinner::Describe(type); }
};

/// How a caller runs the standard scene load after it has spawned its fader.
struct SceneLoadSteps {
  enum class Remap { No, BeforeLog, AfterLog };

  bool indicator = true;
  /// Scaled seconds.
  float wait = 0.5f;
  Remap remap = Remap::No;
  std::string_view logPrefix;
};

/// The routine of the standard scene load: the loading indicator, the wait, the menu-scene rule and
/// the log line as `steps` say, then the asynchronous load.
engine::Coroutine LoadSceneRoutine(std::string sceneName, SceneLoadSteps steps);

/// Spawns a fader prefab; a missing prefab is logged, and the change goes on without a fader.
void SpawnFader(const engine::Object& caller, engine::Ref<engine::GameObject> prefab);
