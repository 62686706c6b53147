#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/engine.h"

/// Where a listener's event has got to.
struct FmodTimelineInfo {
  std::int32_t currentBar = 0;
  std::string lastMarkerName;
};

/// Where an activator's event has got to.
struct FmodMarkerInfo {
  std::int32_t currentBar = 0;
  std::string lastMarkerName;
};

/// Plays an event of its own and follows its bars and markers.
class FmodTimelineListener : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  static engine::audio::Result FmodTimelineCallback(engine::audio::CallbackType type,
                                                    engine::audio::EventInstance instance, const void* parameters);

  [[nodiscard]] const FmodTimelineInfo& info() const { return info_; }
  [[nodiscard]] engine::audio::EventInstance eventInstance() const { return eventInstance_; }

 private:
  void Start() override;
  void OnDestroy() override;

  FmodTimelineInfo info_;
  /// The key of `info_` in the records that callbacks may reach; 0 for none.
  std::uintptr_t handle_ = 0;
  engine::audio::EventInstance eventInstance_;
};

/// Names the markers that switch its object on.
class FmodMarkerTarget : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::string markerKey;
};

/// Follows the event of the emitter on its object: each marker switches on the targets of that name, in
/// the list of the activator that started last.
class FmodMarkerActivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  static engine::audio::Result MarkerCallback(engine::audio::CallbackType type, engine::audio::EventInstance instance,
                                              const void* parameters);
  static void ActivateByMarker(const std::string& name);

  /// The targets of the activator that started last; it may be gone, and so may they.
  static inline std::vector<engine::Ref<FmodMarkerTarget>>& ActiveTargets =
      engine::RunStatic<std::vector<engine::Ref<FmodMarkerTarget>>>();

  std::vector<engine::Ref<FmodMarkerTarget>> targets;

  [[nodiscard]] const FmodMarkerInfo& info() const { return info_; }

 private:
  void Start() override;
  void OnDestroy() override;

  FmodMarkerInfo info_;
  std::uintptr_t handle_ = 0;
  engine::audio::EventInstance eventInstance_;
};
