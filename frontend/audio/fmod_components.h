#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "frontend/config.h"

/// The one music emitter in force, kept across scene loads. A later scene's music object with the same
/// event path goes at once and the music plays on; one with another path replaces it.
class FmodMusicSingleton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Empty, or destroyed, when there is no music.
  static inline engine::Ref<FmodMusicSingleton>& Instance = engine::RunStatic<engine::Ref<FmodMusicSingleton>>();

  engine::Ref<engine::audio::EventEmitter> emitter;

 private:
  void Start() override;
  void Keep();
};

/// Stops and removes the music when it starts.
class MusicSingletonStopper : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The singleton is cleared at once, so music that starts in the same frame takes its place.
  static void StopMusic();

 private:
  void Start() override { StopMusic(); }
};

/// Sets a parameter of the music's event, or of its own emitter's: shortly after it starts, and on call.
class MusicParameterSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void SetNow();

  bool useMusicEmitter = true;
  std::string parameterName;
  float delayedValue = 1;
  float immediateValue = 0;
  engine::Ref<engine::audio::EventEmitter> ownEmitter;

 private:
  void Start() override { StartCoroutine(SetAfterDelay()); }
  engine::Coroutine SetAfterDelay();
  void Set(float value);
};

/// Keeps its object across scene loads.
class PersistentAudioRoot : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

 private:
  void Start() override;
};

/// Plays the emitter of its object when it starts.
class FmodEmitterAutoPlay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::audio::EventEmitter> emitter;

 private:
  void Start() override;
};

/// An emitter that can log before it plays.
class LoggedEventEmitter : public engine::audio::EventEmitter {
 public:
  static void Describe(engine::TypeInfo& type);

  void PlayLogged();
};

/// Starts one event of the ambience when it starts and lets it play out; a loop plays on.
class FmodEventStarter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::string eventName{config::kEventStarterDefaultName};
  engine::audio::EventInstance eventInstance;

 private:
  void Start() override;
};

/// Sets two buses' volumes when it starts and on call.
class FmodBusVolumeSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void SetVolumes();

  std::string busPath1{config::kDefaultBusPath};
  std::string busPath2{config::kDefaultBusPath};
  engine::audio::Mixer bus1;
  engine::audio::Mixer bus2;
  float volume1 = 1;
  float volume2 = 0.75f;

 private:
  void Start() override;
};

/// Writes a line to the log on call.
class FmodLogMessage : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void LogMessage();
};

/// Writes another line to the log on call; its message is not what it writes.
class FmodPrintMessage : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void PrintMessage();

  std::string message;
};
