#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "engine/engine.h"

/// Lets the audio event of the emitter on its object play out, then removes or hides the object.
class FmodEventLifetime : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The length of the emitter's event, in seconds. Keeps the emitter. None, logged, when the object
  /// has no emitter or no loaded bank knows its event.
  [[nodiscard]] std::optional<float> EventLengthSeconds();

  bool destroyAfterEvent = true;
  bool deactivateAfterEvent = false;
  engine::Ref<engine::audio::EventEmitter> emitter;

 private:
  void Start() override;
  engine::Coroutine EndAfterEvent(float seconds);
};
