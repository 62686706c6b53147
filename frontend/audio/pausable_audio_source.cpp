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
  EventBus<OnPauseToggle>::AddListener({this, &PausableAudioSource::Pause});
  EventBus<OnPauseAudio>::AddListener({this, &PausableAudioSource::Resume});
  audioSource = GetComponent<engine::audio::AudioSource>();
  if (!audioSource) return;
  if (!audioSource->loop && audioSource->clipLength > 0) engine::Destroy(&gameObject(), audioSource->clipLength);
}

// Only the pause listener goes here: a disabled source is still resumed, as it always was.
void PausableAudioSource::OnDisable() {
  EventBus<OnPauseToggle>::RemoveListener({this, &PausableAudioSource::Pause});
}

void PausableAudioSource::OnDestroy() {
  EventBus<OnPauseToggle>::RemoveListener({this, &PausableAudioSource::Pause});
  EventBus<OnPauseAudio>::RemoveListener({this, &PausableAudioSource::Resume});
}

void PausableAudioSource::Pause() {
  if (audioSource) audioSource->Pause();
}

void PausableAudioSource::Resume() {
  if (!audioSource) return;
  audioSource->UnPause();
  audioSource->volume = AudioVolumeSettings::GetVolume(channel);
}
