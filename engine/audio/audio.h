#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/fields.h"
#include "engine/objects/behaviour.h"

// Audio events on timelines, mixed through volume channels and buses. Nothing is heard: what plays,
// where on its timeline, and at what volume, is kept and traced in the log.
namespace engine::audio {

/// A named point of an event's timeline.
struct Marker {
  static void Describe(Fields<Marker>& fields);

  std::string name;
  std::int32_t positionMs = 0;
};

/// A beat of an event's timeline. Bars and beats count from 1.
struct Beat {
  static void Describe(Fields<Beat>& fields);

  std::int32_t bar = 1;
  std::int32_t beat = 1;
  std::int32_t positionMs = 0;
};

/// An event as the banks describe it.
struct EventDescription {
  static void Describe(Fields<EventDescription>& fields);

  std::string path;
  std::int32_t lengthMs = 0;
  /// A looping event starts its timeline again at its end until it is stopped.
  bool loop = false;
  /// How long a stop that allows fading out keeps the event stopping.
  std::int32_t fadeOutMs = 0;
  std::vector<std::string> parameters{};
  std::vector<Marker> markers{};
  /// Listed, or else made from the tempo (beats a minute, none at 0) and the beats of a bar.
  std::vector<Beat> beats{};
  float tempo = 0;
  std::int32_t beatsPerBar = 4;
};

/// A set of events, volume channels and buses, as an asset.
class Bank : public Object {
 public:
  static void Describe(TypeInfo& type);
  /// What `Runtime::LoadBank` checks, at the place in the bank's data.
  static void CheckData(const Bank& bank, const DataValue& fields);

  std::vector<EventDescription> events;
  std::vector<std::string> vcas;
  std::vector<std::string> buses;
};

/// What an audio call came to. An unknown path or a dead handle is refused without a change.
class [[nodiscard]] Result {
 public:
  enum class Code { Ok, InvalidHandle, NotFound };

  Result() = default;
  static Result NotFound(std::string_view what, std::string_view path);
  static Result InvalidHandle(std::string_view call);

  [[nodiscard]] bool ok() const { return code_ == Code::Ok; }
  [[nodiscard]] Code code() const { return code_; }
  /// Empty when ok; else what was refused, naming the path or the call.
  [[nodiscard]] const std::string& message() const { return message_; }

 private:
  Result(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  Code code_ = Code::Ok;
  std::string message_;
};

enum class PlaybackState { Playing, Stopping, Stopped };

enum class StopMode : std::int32_t { AllowFadeOut = 0, Immediate = 1 };

/// Kinds of timeline callback, which an instance asks for by a mask of their sum.
enum class CallbackType : std::uint32_t { TimelineMarker = 2048, TimelineBeat = 4096 };
inline constexpr std::uint32_t kTimelineCallbacks = 6144;

/// What a marker callback is given.
struct TimelineMarkerProperties {
  const char* name;
  std::int32_t position;
};

/// What a beat callback is given.
struct TimelineBeatProperties {
  std::int32_t bar;
  std::int32_t beat;
  std::int32_t position;
  float tempo;
  std::int32_t timeSignatureUpper;
  std::int32_t timeSignatureLower;
};

class EventInstance;
namespace detail {
struct Handles;
}

/// Called in the audio phase of the frame, on the main thread, with the callback's properties. It may
/// stop, release or start any instance and destroy objects.
using EventCallback = Result (*)(CallbackType type, EventInstance instance, const void* parameters);

/// A handle to one playing of an event. Copies name the same instance; a released one that has stopped
/// is freed, and its handles are dead from then on. The default handle is never valid.
class EventInstance {
 public:
  EventInstance() = default;

  [[nodiscard]] bool isValid() const;
  friend bool operator==(const EventInstance&, const EventInstance&) = default;

  /// From the start of the timeline, also when it is playing.
  Result Start() const;
  Result Stop(StopMode mode) const;
  Result SetPaused(bool paused) const;
  Result GetPaused(bool& paused) const;
  /// The instance is freed once it has stopped; until then it plays on.
  Result Release() const;
  Result GetPlaybackState(PlaybackState& state) const;
  Result GetTimelinePosition(std::int32_t& positionMs) const;
  Result GetDescription(const EventDescription*& description) const;
  Result SetParameter(std::string_view name, float value) const;
  Result GetParameter(std::string_view name, float& value) const;
  Result SetUserData(std::uintptr_t data) const;
  Result GetUserData(std::uintptr_t& data) const;
  /// Null, or a mask of 0, asks for no callback.
  Result SetCallback(EventCallback callback, std::uint32_t mask) const;

  /// The event's path, or empty for a dead handle.
  [[nodiscard]] std::string path() const;

 private:
  friend struct detail::Handles;
  EventInstance(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// A volume control, found by path: a volume channel (VCA) or a bus.
class Mixer {
 public:
  enum class Kind { Vca, Bus };

  Mixer() = default;

  [[nodiscard]] bool isValid() const;
  /// A linear gain. A change is traced; setting the same volume again is not.
  Result SetVolume(float volume) const;
  Result GetVolume(float& volume) const;
  [[nodiscard]] std::string path() const;

 private:
  friend struct detail::Handles;
  Mixer(Kind kind, int index) : kind_(kind), index_(index) {}

  Kind kind_ = Kind::Vca;
  int index_ = -1;
};

/// The banks that are loaded and the instances that live, for the whole run.
class Runtime {
 public:
  /// Loading a bank twice changes nothing. A faulty bank throws a `DataError` and loads nothing.
  static void LoadBank(Ref<Bank> bank);
  /// None for a path that no loaded bank knows.
  [[nodiscard]] static std::optional<EventDescription> GetEventDescription(const std::string& path);
  static Result GetEvent(std::string_view path, const EventDescription*& description);
  static Result CreateInstance(std::string_view path, EventInstance& instance);
  static Result GetVca(std::string_view path, Mixer& vca);
  static Result GetBus(std::string_view path, Mixer& bus);

  /// The audio phase of the frame: timelines advance by `seconds` of real time and their callbacks run.
  static void Advance(float seconds);

  /// Paths of the instances playing or stopping now, in the order they were made.
  [[nodiscard]] static std::vector<std::string> Playing();
  /// Instances not yet freed.
  [[nodiscard]] static std::size_t LiveInstances();
  /// Beats passed in the run, which the trace counts rather than lists.
  [[nodiscard]] static std::int64_t BeatsPassed();
};

/// Loads its banks when it wakes.
class BankLoader : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  std::vector<Ref<Bank>> banks;

 private:
  void Awake() override;
};

/// Plays the event at `eventPath`: from its object's `Start` when `playOnStart` is set, and on `Play`.
/// Disabling or destroying it stops its event at once. An unknown path is logged and plays nothing.
class EventEmitter : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Starts its instance from the beginning, making one when it has none.
  void Play();
  /// Stops the instance, fading out if `allowFadeOut` is set, and lets it go.
  void Stop();
  /// Only while it has a valid instance.
  void SetParameter(const std::string& name, float value);
  /// Pauses or resumes the playing instance; nothing when there is none.
  void SetPaused(bool paused);
  [[nodiscard]] bool isPlaying() const;
  [[nodiscard]] bool isPaused() const;
  /// Not valid before it has played.
  [[nodiscard]] EventInstance instance() const { return instance_; }

  std::string eventPath;
  bool playOnStart = true;
  bool allowFadeOut = true;

 protected:
  void Start() override;
  void OnDisable() override { StopWith(StopMode::Immediate); }
  void OnDestroy() override { StopWith(StopMode::Immediate); }

 private:
  void StopWith(StopMode mode);

  EventInstance instance_;
};

/// An engine sound of a clip length, played on real time. Nothing is heard.
class AudioSource : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  [[nodiscard]] bool isPlaying() const;

  /// The clip's length in seconds; 0 for no clip.
  float clipLength = 0;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = true;

 private:
  void Awake() override;

  std::optional<double> startedAt_;
  std::optional<double> pausedAt_;
};

}  // namespace engine::audio
