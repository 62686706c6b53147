#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/platform_input.h"
#include "engine/engine.h"
#include "engine/runtime/async_operation.h"

class TextResetComponent;

/// A press-any-key screen: the first key spawns the fader, and the next scene loads once the countdown
/// has run out.
class PressAnyKeyLoader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::string nextScene;
  float countdown = 0.5f;
  bool triggered = false;
  engine::Ref<engine::GameObject> faderPrefab;
  bool anyKeyAllowed = true;

 private:
  void Update() override;
};

/// A scrolling text that leaves for the next scene once its end marker has risen above height 0, or at a
/// key when keys are allowed.
class AnyKeyLoader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> scrollTarget;
  engine::Ref<engine::Transform> endMarker;
  float scrollSpeed = 1;
  std::string nextScene;
  bool anyKeyAllowed = false;
  /// Its float is the speed, its text the scene and its flag whether keys are taken.
  engine::Ref<TextResetComponent> settingsSource;

 private:
  void Start() override;
  void Update() override;
};

/// Loads one of three fixed scenes when scene data sets its flag, and can preload two scenes additively.
class AsyncSceneLoader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Each waits until whoever holds the operation allows its activation.
  void PreloadSceneIndex1() { StartCoroutine(Preload(1, preloadIndex1)); }
  void PreloadSceneIndex0() { StartCoroutine(Preload(0, preloadIndex0)); }

  std::shared_ptr<engine::AsyncOperation> preloadIndex1;
  std::shared_ptr<engine::AsyncOperation> preloadIndex0;
  bool requestFirst = false;
  bool requestSecond = false;
  bool requestThird = false;
  engine::Ref<engine::GameObject> faderPrefab;

 private:
  void Update() override;

  engine::Coroutine Preload(int buildIndex, std::shared_ptr<engine::AsyncOperation>& stored);
};

/// The persistent timer that takes the game back to its start scene after a minute without input.
class IdleReturnTimer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] static engine::Ref<IdleReturnTimer> Instance();

  float timeout = 60;
  float remaining = 60;
  engine::Ref<engine::GameObject> faderPrefab;
  std::vector<engine::Ref<PlatformInput>> activityInputs;
  bool activityThisFrame = false;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
};

/// The travel panel's buttons: each sends the game to its scene, once per panel.
class SceneJumpButtons : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void GoToScene1() { GoTo(0); }
  void GoToScene2() { GoTo(1); }
  void GoToScene3() { GoTo(2); }
  void GoToScene4() { GoTo(3); }
  void GoToScene5() { GoTo(4); }
  void GoToScene6() { GoTo(5); }
  void Close();

  engine::Ref<engine::GameObject> faderPrefab;
  bool jumpStarted = false;

 private:
  void GoTo(std::size_t destination);
  engine::Coroutine Jump(std::string sceneName);
};
