/*
 * Ties one audio source to the pause events: Start subscribes and finds the source, then
 * OnPauseToggle leads to Pause and OnPauseAudio to Resume. Both handlers do nothing when the
 * object has no audio source.
 */
#include "frontend/audio/pausable_audio_source.h"

#include "core/event_bus.h"
#include "core/events.h"
#include "frontend/audio/audio_volume_settings.h"

namespace {
const engine::Register<PausableAudioSource> registerPausableAudioSource{
    "Pauses its audio source with the game and resumes it at its channel's volume."};
}

void PausableAudioSource::Describe(engine::TypeInfo& type) {
  type.Field("channel", &PausableAudioSource::channel);
  type.Operation("Pause", &PausableAudioSource::Pause);
  type.Operation("Resume", &PausableAudioSource::Resume);
}

void PausableAudioSource::Start() {
  pauseListening_.Listen<OnPauseToggle>({this, &PausableAudioSource::Pause});
  resumeListening_.Listen<OnPauseAudio>({this, &PausableAudioSource::Resume});
  audioSource = GetComponent<engine::audio::AudioSource>();
  if (!audioSource) return;
  // A clip length of 0 or less gives no usable lifetime, so such an object is kept, as is a
  // looping one.
  if (!audioSource->loop && audioSource->clipLength > 0) engine::Destroy(&gameObject(), audioSource->clipLength);
}

// Only the pause listener goes here: a disabled source is still resumed, as it always was.
void PausableAudioSource::OnDisable() {
  pauseListening_.Reset();
}

void PausableAudioSource::OnDestroy() {
  pauseListening_.Reset();
  resumeListening_.Reset();
}

void PausableAudioSource::Pause() {
  if (audioSource) audioSource->Pause();
}

// The volume is read again on resuming, so a change made in the settings during the pause is heard
// at once.
void PausableAudioSource::Resume() {
  if (!audioSource) return;
  audioSource->UnPause();
  audioSource->volume = AudioVolumeSettings::GetVolume(channel);
}
