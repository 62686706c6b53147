#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"
#include "engine/objects/behaviour.h"

// Audio events: what plays when, and for how long. Nothing is heard.
namespace engine::audio {

/// An event as the banks describe it.
struct EventDescription {
  static void Describe(Fields<EventDescription>& fields);

  std::string path;
  std::int32_t lengthMs = 0;
};

/// A set of events, as an asset.
class Bank : public Object {
 public:
  static void Describe(TypeInfo& type);

  std::vector<EventDescription> events;
};

/// The banks that are loaded, for the whole run.
class Runtime {
 public:
  /// Loading a bank twice changes nothing.
  static void LoadBank(Ref<Bank> bank);
  /// None for a path that no loaded bank knows.
  [[nodiscard]] static std::optional<EventDescription> GetEventDescription(const std::string& path);
  /// Paths of the instances playing now, in the order they started.
  [[nodiscard]] static std::vector<std::string> Playing();
};

/// Loads its banks when it wakes.
class BankLoader : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  std::vector<Ref<Bank>> banks;

 private:
  void Awake() override;
};

/// One playing of an event, from `Start` until `Stop` or until it has run its length.
class EventInstance {
 public:
  explicit EventInstance(EventDescription description) : description_(std::move(description)) {}
  ~EventInstance() { Stop(); }
  EventInstance(const EventInstance&) = delete;
  EventInstance& operator=(const EventInstance&) = delete;

  void Start();
  void Stop();
  /// A paused instance keeps its place: its length is counted without the pause.
  void SetPaused(bool paused);
  [[nodiscard]] bool isPaused() const { return pausedAt_.has_value(); }
  /// Until stopped, or once its length has passed on real time.
  [[nodiscard]] bool isPlaying() const;
  [[nodiscard]] const EventDescription& description() const { return description_; }

 private:
  EventDescription description_;
  std::optional<float> startTime_;
  std::optional<float> pausedAt_;
};

/// Plays the event at `eventPath` from its object's `Start` until it is destroyed or disabled. An
/// unknown path is logged and plays nothing.
class EventEmitter : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  void Play();
  void Stop();
  /// Pauses or resumes the playing instance; nothing when there is none.
  void SetPaused(bool paused);
  [[nodiscard]] bool isPlaying() const { return instance_ && instance_->isPlaying(); }
  [[nodiscard]] bool isPaused() const { return instance_ && instance_->isPaused(); }

  std::string eventPath;
  bool playOnStart = true;

 private:
  void Start() override;
  void OnDisable() override { Stop(); }

  std::optional<EventInstance> instance_;
};

}  // namespace engine::audio
