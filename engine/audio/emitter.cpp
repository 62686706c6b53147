/*
 * Plays timeline events and plain clip sounds for game objects. The emitter drives one instance
 * handle, which playing fills and stopping clears, and leaves timing to the runtime. The source
 * keeps only a start and a pause time on the unscaled clock, and works out from them whether it is
 * playing.
 */
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/data/type_registry.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace engine::audio {

void EventEmitter::Describe(TypeInfo& type) {
  type.Field("eventPath", &EventEmitter::eventPath);
  type.Field("playOnStart", &EventEmitter::playOnStart);
  type.Field("allowFadeOut", &EventEmitter::allowFadeOut);
  type.Operation("Play", &EventEmitter::Play);
  type.Operation("Stop", &EventEmitter::Stop);
}

void EventEmitter::Start() {
  if (playOnStart) Play();
}

// A valid handle is reused, so playing again restarts the same instance instead of layering a
// second one.
void EventEmitter::Play() {
  if (!instance_.isValid()) {
    if (const Result result = Runtime::CreateInstance(eventPath, instance_); !result.ok()) {
      Log::Error("{}: {}", ToString(), result.message());
      return;
    }
  }
  (void)instance_.Start();
}

void EventEmitter::Stop() {
  StopWith(allowFadeOut ? StopMode::AllowFadeOut : StopMode::Immediate);
}

// The release must precede clearing the handle, so that a fading instance is still freed when it
// ends. The next play then makes a new one, and a repeated stop returns early.
void EventEmitter::StopWith(StopMode mode) {
  if (!instance_.isValid()) return;
  (void)instance_.Stop(mode);
  (void)instance_.Release();
  instance_ = {};
}

void EventEmitter::SetParameter(const std::string& name, float value) {
  if (!instance_.isValid()) return;
  if (const Result result = instance_.SetParameter(name, value); !result.ok())
    Log::Error("{}: {}", ToString(), result.message());
}

void EventEmitter::SetPaused(bool paused) {
  (void)instance_.SetPaused(paused);
}

bool EventEmitter::isPlaying() const {
  PlaybackState playback = PlaybackState::Stopped;
  return instance_.GetPlaybackState(playback).ok() && playback != PlaybackState::Stopped;
}

bool EventEmitter::isPaused() const {
  bool paused = false;
  return isPlaying() && instance_.GetPaused(paused).ok() && paused;
}

void AudioSource::Describe(TypeInfo& type) {
  type.Field("clipLength", &AudioSource::clipLength);
  type.Field("loop", &AudioSource::loop);
  type.Field("volume", &AudioSource::volume);
  type.Field("playOnAwake", &AudioSource::playOnAwake);
  type.Operation("Play", &AudioSource::Play);
  type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  startedAt_ = engine::detail::clock.unscaled;
  pausedAt_.reset();
  Log::Info("Playing the audio source of {}", gameObject().name());
}

void AudioSource::Stop() {
  if (!startedAt_) return;
  startedAt_.reset();
  pausedAt_.reset();
  Log::Info("Stopped the audio source of {}", gameObject().name());
}

void AudioSource::Pause() {
  if (!startedAt_ || pausedAt_) return;
  pausedAt_ = engine::detail::clock.unscaled;
  Log::Info("Paused the audio source of {}", gameObject().name());
}

void AudioSource::UnPause() {
  // A pause time exists only alongside a start time, so the dereference below is valid. The start
  // moves by the paused stretch: started at 10, paused at 12, resumed at 15, it becomes 13, with 2
  // seconds played.
  if (!pausedAt_) return;
  *startedAt_ += engine::detail::clock.unscaled - *pausedAt_;
  pausedAt_.reset();
  Log::Info("Resumed the audio source of {}", gameObject().name());
}

bool AudioSource::isPlaying() const {
  if (!startedAt_) return false;
  if (loop) return true;
  // While paused, the pause time stands in for the present, so elapsed time holds still.
  const double now = pausedAt_.value_or(engine::detail::clock.unscaled);
  return now - *startedAt_ < static_cast<double>(clipLength);
}

}  // namespace engine::audio
