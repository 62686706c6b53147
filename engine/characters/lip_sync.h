#pragma once

#include "engine/objects/behaviour.h"

namespace engine {

class TypeInfo;

/// The mouth shapes of one spoken line. Only its length matters here.
class LipSyncData : public Object {
 public:
  static void Describe(TypeInfo& type);

  /// Seconds.
  float length = 0;
};

/// Moves a character's mouth to lip-sync data, on scaled time.
class LipSync : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Starts the data after `delay` seconds, replacing what plays. None stops.
  void Play(Ref<LipSyncData> data, float delay = 0);
  void Stop();

  /// From the call to `Play` until the delay and the data's length have passed, or `Stop`.
  [[nodiscard]] bool isPlaying() const;
  /// What the last `Play` gave, until `Stop`.
  [[nodiscard]] Ref<LipSyncData> data() const { return data_; }
  /// Seconds from the start of the data; negative during the delay.
  [[nodiscard]] float playhead() const;

 private:
  Ref<LipSyncData> data_;
  float startTime_ = 0;
};

}  // namespace engine
