#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/persistence/save_records.h"
#include "engine/runtime/run_static.h"

/// The volumes of the three audio channels and the master, and how they reach the volume channels of
/// the banks. Channels 0, 1 and 2; 3 is the master.
class AudioVolumeSettings {
 public:
  /// The master for channel 3, or any other that is not 0, 1 or 2; the channel times the master else.
  [[nodiscard]] static float GetVolume(std::int32_t channel);
  /// The current volume of channel 0 to 3, or null for another number.
  [[nodiscard]] static float* Current(std::int32_t channel);
  /// The default of channel 0 to 3, or none.
  [[nodiscard]] static std::optional<float> Default(std::int32_t channel);

  /// The four current volumes to 1; nothing is applied.
  static void SetAllToOne();
  /// Called at every scene start: the stored volumes, or else the defaults, then applies them.
  static void LoadFromSave();
  /// Master, channel 1, channel 2, channel 0. A volume channel the banks lack is logged, once for its
  /// path, and the others are still set.
  static void ApplyAll();
  static void ApplyMaster();
  static void ApplyChannel0();
  static void ApplyChannel1();
  static void ApplyChannel2();
  /// Channel 3 applies the master; another number applies nothing.
  static void Apply(std::int32_t channel);

  /// A channel's gain: unchanged up to 1, ten times as steep above.
  [[nodiscard]] static float RemapGain(float x);

  [[nodiscard]] static AudioSettingsRecord CurrentRecord();

  // In the order of the stored record.
  static inline float& channel1Volume = engine::RunStatic(0.5f);
  static inline float& channel2Volume = engine::RunStatic(0.5f);
  static inline float& channel0Volume = engine::RunStatic(0.5f);
  static inline float& masterVolume = engine::RunStatic(1.0f);

  /// What a missing record and a slider's reset restore.
  static constexpr AudioSettingsRecord kDefaults{};
};
