/*
 * Turns the length of an audio event, taken from its bank description, into the time at which its
 * object is removed or hidden. `Start` schedules that end, and a hook entry gives the same length
 * to `LocalisedLine` for a voice object. Without a length, nothing is scheduled.
 */
#include "frontend/audio/fmod_event_lifetime.h"

#include "frontend/config.h"
#include "interaction/localised_line.h"

namespace {

const engine::Register<FmodEventLifetime> registerFmodEventLifetime{
    "Lets the audio event of the emitter on its object play out, then removes or hides the object."};

// With no lifetime on the voice, `seconds` keeps what it held; otherwise it is overwritten, even
// with none.
void MeasureVoice(engine::GameObject& voice, std::optional<float>& seconds) {
  const engine::Ref<FmodEventLifetime> lifetime = voice.GetComponent<FmodEventLifetime>();
  if (!lifetime) {
    engine::Log::Error("The voice {} has no event lifetime", voice.name());
    return;
  }
  seconds = lifetime->EventLengthSeconds();
}
const engine::Hook<engine::GameObject&, std::optional<float>&>::Entry measureVoices(
    LocalisedLine::measuringVoice, &MeasureVoice);

}  // namespace

void FmodEventLifetime::Describe(engine::TypeInfo& type) {
  type.Field("destroyAfterEvent", &FmodEventLifetime::destroyAfterEvent);
  type.Field("deactivateAfterEvent", &FmodEventLifetime::deactivateAfterEvent);
}

std::optional<float> FmodEventLifetime::EventLengthSeconds() {
  emitter = GetComponent<engine::audio::EventEmitter>();
  if (!emitter) {
    engine::Log::Error("{} has no audio event emitter", gameObject().name());
    return std::nullopt;
  }
  const auto description = engine::audio::Runtime::GetEventDescription(emitter->eventPath);
  if (!description) {
    engine::Log::Error("{}: the audio event \"{}\" is not in a loaded bank", gameObject().name(),
                       emitter->eventPath);
    return std::nullopt;
  }
  // The description counts in milliseconds: 2500 becomes 2.5 seconds.
  return static_cast<float>(description->lengthMs) * 0.001f;
}

void FmodEventLifetime::Start() {
  // With both flags off the length is not looked up, so a missing emitter is not logged either.
  if (!destroyAfterEvent && !deactivateAfterEvent) return;
  const std::optional<float> length = EventLengthSeconds();
  if (!length) return;
  // Destruction waits for the length plus a margin, while hiding waits for the length alone. Both
  // count from this start, not from the moment the event begins to play.
  if (destroyAfterEvent) engine::Destroy(&gameObject(), *length + config::kEventLifetimeMargin);
  if (deactivateAfterEvent) StartCoroutine(EndAfterEvent(*length));
}

engine::Coroutine FmodEventLifetime::EndAfterEvent(float seconds) {
  co_await engine::Seconds(seconds);
  gameObject().SetActive(false);
}
