#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "platform/config.h"

/// Keeps the player's presence text, one for the menu scene and one for the rest, and hands it to the
/// platform after every scene load and every 2000 frames. It also runs a marker overlay watcher, armed by
/// scene data and never reset. The last to wake is the instance.
class PresenceStatusUpdater : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The stored instance, else the component of the updater's object; none, with an error line, when
  /// there is neither.
  [[nodiscard]] static engine::Ref<PresenceStatusUpdater> Instance();

  void OnSceneLoaded(const engine::Scene& scene);
  /// Fills the platform text object with the platform's text in the current language, when asked to.
  void ShowPlatformText();

  bool showPlatformText = false;
  engine::Ref<engine::GameObject> overlayPrefab;
  bool overlayArmed = false;
  std::int32_t overlayFrameCounter = 0;
  engine::Ref<engine::GameObject> overlayInstance;
  std::int32_t overlayState = 0;
  std::string statusText;
  /// Frames towards the next resend.
  std::int32_t resendCounter = 0;

  static inline auto& instance = engine::RunStatic<engine::Ref<PresenceStatusUpdater>>();

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
};

/// The platform's hooks; of them only the delayed scene load does anything on this platform.
class PlatformHooks : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// After 0.5 s of game time, loads the scene, or the main menu in place of a menu scene, in the
  /// background.
  static void LoadSceneDelayed(std::string sceneName);

  std::string firstText{config::kPlatformHooksDefaultText};
  std::string secondText;
};

// Components that scenes may hold, without behaviour.
class InertComponentA : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}
};
class InertComponentB : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}
};
class InertComponentC : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}
};
class InertComponentD : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::int32_t value = 1;
};
