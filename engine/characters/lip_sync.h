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

/// What moves a character's face for lip sync: blend shapes, bones or anything else. A character can be
/// used only while its blend system says it is ready, which the system decides in `MarkReady`.
class BlendSystem : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Asks the system again whether it is ready, as when it wakes or its character changes.
  void CheckReady() { MarkReady(); }
  [[nodiscard]] bool isReady() const { return isReady_; }

 protected:
  /// Sets the ready flag. The base has nothing to drive, so it is never ready.
  virtual void MarkReady() { isReady_ = false; }
  void SetReady(bool ready) { isReady_ = ready; }

 private:
  void Awake() override { CheckReady(); }

  bool isReady_ = false;
};

/// Moves a character's mouth to lip-sync data, on scaled time.
class LipSync : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Set, with a ready blend system.
  [[nodiscard]] bool isReady() const { return blendSystem && blendSystem->isReady(); }

  /// Starts the data after `delay` seconds, replacing what plays. None stops.
  void Play(Ref<LipSyncData> data, float delay = 0);
  void Stop();

  /// From the call to `Play` until the delay and the data's length have passed, or `Stop`.
  [[nodiscard]] bool isPlaying() const;
  /// What the last `Play` gave, until `Stop`.
  [[nodiscard]] Ref<LipSyncData> data() const { return data_; }
  /// Seconds from the start of the data; negative during the delay.
  [[nodiscard]] float playhead() const;

  Ref<BlendSystem> blendSystem;

 private:
  Ref<LipSyncData> data_;
  float startTime_ = 0;
};

}  // namespace engine
