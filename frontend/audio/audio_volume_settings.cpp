/*
 * Keeps four run-wide volume values in step with the stored record and the mixer. Loading copies a
 * record into the values and applies them; applying sends each value to the VCA at its configured
 * path; the saver's hook reads the values back as one record. Changing a value does not reach the
 * mixer, so code that writes through `Current` or calls `SetAllToOne` must follow with `Apply` or
 * `ApplyAll`.
 */
#include "frontend/audio/audio_volume_settings.h"

#include <set>
#include <string>

#include "core/global_game_state.h"
#include "core/persistence/save_game_writer.h"
#include "core/persistence/saver_hooks.h"
#include "engine/audio/audio.h"
#include "engine/runtime/log.h"
#include "frontend/config.h"

namespace {

const engine::Hook<>::Entry loadAtSceneStart(GlobalGameState::loadingRecords,
                                             &AudioVolumeSettings::LoadFromSave);

void ReadVolumes(AudioSettingsRecord& record) {
  record = AudioVolumeSettings::CurrentRecord();
}

const engine::Hook<AudioSettingsRecord&>::Entry readVolumes(SaverHooks::readVolumes, &ReadVolumes);

/// Paths already reported missing, so that a slider applying every frame logs its fault once.
auto& reportedPaths = engine::RunStatic<std::set<std::string, std::less<>>>();

// The VCA is looked up again on every call, and a failed lookup leaves the mixer as it was.
void SetVca(std::string_view path, float volume) {
  engine::audio::Mixer vca;
  if (const engine::audio::Result found = engine::audio::Runtime::GetVca(path, vca); !found.ok()) {
    if (reportedPaths.emplace(path).second) engine::Log::Error("Audio volumes: {}", found.message());
    return;
  }
  (void)vca.SetVolume(volume);
}

}  // namespace

float AudioVolumeSettings::GetVolume(std::int32_t channel) {
  switch (channel) {
    case 0:
      return channel0Volume * masterVolume;
    case 1:
      return channel1Volume * masterVolume;
    case 2:
      return channel2Volume * masterVolume;
    default:
      return masterVolume;
  }
}

// The pointer leads to the live value, so a write through it changes the setting in place.
float* AudioVolumeSettings::Current(std::int32_t channel) {
  switch (channel) {
    case 0:
      return &channel0Volume;
    case 1:
      return &channel1Volume;
    case 2:
      return &channel2Volume;
    case 3:
      return &masterVolume;
    default:
      return nullptr;
  }
}

std::optional<float> AudioVolumeSettings::Default(std::int32_t channel) {
  switch (channel) {
    case 0:
      return kDefaults.channel0Volume;
    case 1:
      return kDefaults.channel1Volume;
    case 2:
      return kDefaults.channel2Volume;
    case 3:
      return kDefaults.masterVolume;
    default:
      return std::nullopt;
  }
}

void AudioVolumeSettings::SetAllToOne() {
  channel1Volume = channel2Volume = channel0Volume = masterVolume = 1;
}

void AudioVolumeSettings::ApplyAll() {
  ApplyMaster();
  ApplyChannel1();
  ApplyChannel2();
  ApplyChannel0();
}

// The index into the paths is not the channel number: the master has 0, channel 1 has 1, channel 0
// has 2 and channel 2 has 3. The master alone goes out without `RemapGain`.
void AudioVolumeSettings::ApplyMaster() {
  SetVca(config::kVcaPaths[0], masterVolume);
}

void AudioVolumeSettings::ApplyChannel1() {
  SetVca(config::kVcaPaths[1], RemapGain(channel1Volume));
}

void AudioVolumeSettings::ApplyChannel0() {
  SetVca(config::kVcaPaths[2], RemapGain(channel0Volume));
}

void AudioVolumeSettings::ApplyChannel2() {
  SetVca(config::kVcaPaths[3], RemapGain(channel2Volume));
}

void AudioVolumeSettings::Apply(std::int32_t channel) {
  switch (channel) {
    case 0:
      return ApplyChannel0();
    case 1:
      return ApplyChannel1();
    case 2:
      return ApplyChannel2();
    case 3:
      return ApplyMaster();
    default:
      return;
  }
}

// 0.5 stays 0.5 and 1.2 gives about 3. Both branches meet at 1, so the gain does not jump there.
float AudioVolumeSettings::RemapGain(float x) {
  return x > 1.0f ? (x - 1.0f) * 10.0f + 1.0f : x;
}

void AudioVolumeSettings::LoadFromSave() {
  const std::shared_ptr<AudioSettingsRecord> stored =
      SaveGameWriter::LoadAudioSettings(GlobalGameState::audioRecordKey);
  const AudioSettingsRecord& record = stored ? *stored : kDefaults;
  channel1Volume = record.channel1Volume;
  channel2Volume = record.channel2Volume;
  channel0Volume = record.channel0Volume;
  masterVolume = record.masterVolume;
  ApplyAll();
}

AudioSettingsRecord AudioVolumeSettings::CurrentRecord() {
  // Filled by position: swapping two entries would still compile, but would save one channel's
  // volume as another's.
  return {channel1Volume, channel2Volume, channel0Volume, masterVolume};
}
