#pragma once

#include <cstdint>

#include "core/persistence/save_records.h"
#include "engine/runtime/run_static.h"

/// The volumes of the three audio channels and the master, each from 0 to 1.
class AudioVolumeSettings {
 public:
  /// The master for channel 3, or any other that is not 0, 1 or 2; the channel times the master else.
  [[nodiscard]] static float GetVolume(std::int32_t channel);

  /// Called at every scene start: the stored volumes, or else the defaults, then applies them.
  static void LoadFromSave();
  /// Applies all four volumes. Nothing plays sound yet.
  static void ApplyAll() {}

  [[nodiscard]] static AudioSettingsRecord CurrentRecord();

  // In the order of the stored record.
  static inline float& channel1Volume = engine::RunStatic(0.5f);
  static inline float& channel2Volume = engine::RunStatic(0.5f);
  static inline float& channel0Volume = engine::RunStatic(0.5f);
  static inline float& masterVolume = engine::RunStatic(1.0f);

  /// What a missing record restores.
  static constexpr AudioSettingsRecord kDefaults{};
};
