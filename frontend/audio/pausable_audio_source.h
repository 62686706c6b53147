#pragma once

#include <cstdint>

#include "core/event_bus.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"

/// Pauses its audio source with the game and resumes it at its channel's volume; a sound that does not
/// loop removes its object once played.
class PausableAudioSource : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Pause();
  void Resume();

  std::int32_t channel = 1;
  engine::Ref<engine::audio::AudioSource> audioSource;

 private:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Dropped on disabling; the resume listener stays until the source is destroyed.
  Subscription pauseListening_;
  Subscription resumeListening_;
};
