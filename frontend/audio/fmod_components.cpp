/*
 * Small behaviours that start, stop and adjust audio events for the objects that carry them. The
 * music ones share `FmodMusicSingleton::Instance`: a music object claims it at start, the stopper
 * empties it, and the parameter setter reads it each time it sets a value. The others work on an
 * emitter of their own, on an event or buses found by path, or only write to the log. Each
 * `Describe` gives the engine the fields and operations it can reach by name.
 */
#include "frontend/audio/fmod_components.h"

#include "frontend/config.h"

namespace {

const engine::Register<FmodMusicSingleton> registerFmodMusicSingleton{
    "The one music emitter in force, kept across scene loads."};
const engine::Register<MusicSingletonStopper> registerMusicSingletonStopper{
    "Stops and removes the music when it starts."};
const engine::Register<MusicParameterSetter> registerMusicParameterSetter{
    "Sets a parameter of the music's event, or of its own emitter's, after start and on call."};
const engine::Register<PersistentAudioRoot> registerPersistentAudioRoot{
    "Keeps its object across scene loads."};
const engine::Register<FmodEmitterAutoPlay> registerFmodEmitterAutoPlay{
    "Plays the emitter of its object when it starts."};
const engine::Register<LoggedEventEmitter> registerLoggedEventEmitter{
    "An emitter that can log before it plays."};
const engine::Register<FmodEventStarter> registerFmodEventStarter{
    "Starts one event of the ambience when it starts and lets it play out; a loop plays on."};
const engine::Register<FmodBusVolumeSetter> registerFmodBusVolumeSetter{
    "Sets two buses' volumes when it starts and on call."};
const engine::Register<FmodLogMessage> registerFmodLogMessage{"Writes a line to the log on call."};
const engine::Register<FmodPrintMessage> registerFmodPrintMessage{
    "Writes another line to the log on call; its message is not what it writes."};

// A missing emitter counts as an empty path, so two music objects that both lack one compare as
// the same music.
std::string PathOf(const engine::Ref<engine::audio::EventEmitter>& emitter) {
  return emitter ? emitter->eventPath : std::string();
}

}  // namespace

void FmodMusicSingleton::Describe(engine::TypeInfo& type) {
  type.Field("emitter", &FmodMusicSingleton::emitter);
}

// Say music A is in force. A newcomer with A's path removes itself; one with path B stops A, has
// its object destroyed and takes over.
void FmodMusicSingleton::Start() {
  // A reference to destroyed music also tests as empty, so the newcomer then simply takes the
  // place.
  if (!Instance) {
    Keep();
    engine::Log::Info("Music: {} is the music now", gameObject().name());
  } else {
    const engine::Ref<FmodMusicSingleton> current = Instance;
    engine::Log::Info("Music: {} -> {}", PathOf(current->emitter), PathOf(emitter));
    if (PathOf(current->emitter) == PathOf(emitter)) {
      engine::Log::Info("Music: the same music plays on");
      engine::Destroy(&gameObject());
      // Leaving here skips `Play` and leaves `Instance` alone, so the running music is neither
      // restarted nor doubled.
      return;
    }
    engine::Log::Info("Music: other music replaces it");
    if (current->emitter) current->emitter->Stop();
    engine::Destroy(&current->gameObject());
    Keep();
  }
  // Reached only by an object that has just become the music, whether as the first or as a
  // replacement.
  if (emitter) emitter->Play();
}

// The object leaves its parent before it is kept, so that it does not hang on a parent that goes
// with its scene.
void FmodMusicSingleton::Keep() {
  transform().SetParent({});
  gameObject().KeepAcrossSceneLoads();
  Instance = this;
}

void MusicSingletonStopper::Describe(engine::TypeInfo& /*type*/) {}

void MusicSingletonStopper::StopMusic() {
  const engine::Ref<FmodMusicSingleton> music = std::exchange(FmodMusicSingleton::Instance, {});
  // Covers both an empty reference and destroyed music, so stopping twice does nothing the second
  // time.
  if (!music) return;
  if (music->emitter) music->emitter->Stop();
  engine::Destroy(&music->gameObject());
}

void MusicParameterSetter::Describe(engine::TypeInfo& type) {
  type.Field("useMusicEmitter", &MusicParameterSetter::useMusicEmitter);
  type.Field("parameterName", &MusicParameterSetter::parameterName);
  type.Field("delayedValue", &MusicParameterSetter::delayedValue);
  type.Field("immediateValue", &MusicParameterSetter::immediateValue);
  type.Field("ownEmitter", &MusicParameterSetter::ownEmitter);
  type.Operation("SetNow", &MusicParameterSetter::SetNow);
}

// `delayedValue` is read after the wait, so a change made meanwhile counts. A `SetNow` during the
// wait is overwritten when the wait ends.
engine::Coroutine MusicParameterSetter::SetAfterDelay() {
  co_await engine::Seconds(config::kMusicParameterDelay);
  Set(delayedValue);
}

void MusicParameterSetter::SetNow() {
  Set(immediateValue);
}

// The music is looked up at each call, so the value goes to whichever music is in force by then.
// With `useMusicEmitter` on and no music, nothing is set: `ownEmitter` is not a fallback.
void MusicParameterSetter::Set(float value) {
  if (useMusicEmitter) {
    const engine::Ref<FmodMusicSingleton> music = FmodMusicSingleton::Instance;
    if (music && music->emitter) music->emitter->SetParameter(parameterName, value);
  } else if (ownEmitter) {
    ownEmitter->SetParameter(parameterName, value);
  }
}

void PersistentAudioRoot::Describe(engine::TypeInfo& /*type*/) {}

void PersistentAudioRoot::Start() {
  gameObject().KeepAcrossSceneLoads();
}

void FmodEmitterAutoPlay::Describe(engine::TypeInfo& type) {
  type.Field("emitter", &FmodEmitterAutoPlay::emitter);
}

void FmodEmitterAutoPlay::Start() {
  // Replaces whatever the field held with the emitter on this object, or empties it if there is
  // none.
  emitter = GetComponent<engine::audio::EventEmitter>();
  if (emitter) emitter->Play();
}

void LoggedEventEmitter::Describe(engine::TypeInfo& type) {
  // Without the base call, the fields and operations of the plain emitter would be missing from
  // this type's description.
  EventEmitter::Describe(type);
  type.Operation("PlayLogged", &LoggedEventEmitter::PlayLogged);
}

void LoggedEventEmitter::PlayLogged() {
  engine::Log::Info("Logged emitter plays");
  Play();
}

void FmodEventStarter::Describe(engine::TypeInfo& type) {
  type.Field("eventName", &FmodEventStarter::eventName);
}

// `eventName` is only the last part of the path; the configured prefix goes in front. If no
// instance can be created, the error is logged and there is nothing to start or release.
void FmodEventStarter::Start() {
  const std::string path = std::string(config::kEventStarterPrefix) + eventName;
  if (const auto result = engine::audio::Runtime::CreateInstance(path, eventInstance); !result.ok()) {
    engine::Log::Error("{}: {}", ToString(), result.message());
    return;
  }
  (void)eventInstance.Start();
  // Released at once: it plays out, or loops on, and is freed when it stops.
  (void)eventInstance.Release();
}

void FmodBusVolumeSetter::Describe(engine::TypeInfo& type) {
  type.Field("busPath1", &FmodBusVolumeSetter::busPath1);
  type.Field("busPath2", &FmodBusVolumeSetter::busPath2);
  type.Field("volume1", &FmodBusVolumeSetter::volume1);
  type.Field("volume2", &FmodBusVolumeSetter::volume2);
  type.Operation("SetVolumes", &FmodBusVolumeSetter::SetVolumes);
}

// Both buses must be found before either volume is set: if the second lookup fails, the first bus
// keeps its volume too. The handles stay in `bus1` and `bus2` for later calls of `SetVolumes`.
void FmodBusVolumeSetter::Start() {
  for (const auto& [path, bus] : {std::pair{&busPath1, &bus1}, {&busPath2, &bus2}}) {
    if (const auto result = engine::audio::Runtime::GetBus(*path, *bus); !result.ok()) {
      engine::Log::Error("{}: {}", ToString(), result.message());
      return;
    }
  }
  SetVolumes();
}

// The order matters when both paths name the same bus: `volume2` is set last and stands.
void FmodBusVolumeSetter::SetVolumes() {
  (void)bus1.SetVolume(volume1);
  (void)bus2.SetVolume(volume2);
}

void FmodLogMessage::Describe(engine::TypeInfo& type) {
  type.Operation("LogMessage", &FmodLogMessage::LogMessage);
}

void FmodLogMessage::LogMessage() {
  engine::Log::Info("Audio message");
}

void FmodPrintMessage::Describe(engine::TypeInfo& type) {
  type.Field("message", &FmodPrintMessage::message);
  type.Operation("PrintMessage", &FmodPrintMessage::PrintMessage);
}

void FmodPrintMessage::PrintMessage() {
  engine::Log::Info("Audio print message");
}
