#include "frontend/audio/audio_volume_settings.h"

#include "core/global_game_state.h"
#include "core/persistence/save_game_writer.h"
#include "core/persistence/saver_hooks.h"

namespace {

const engine::Hook<>::Entry loadAtSceneStart(GlobalGameState::loadingRecords,
                                             &AudioVolumeSettings::LoadFromSave);

void ReadVolumes(AudioSettingsRecord& record) {
  record = AudioVolumeSettings::CurrentRecord();
}

const engine::Hook<AudioSettingsRecord&>::Entry readVolumes(SaverHooks::readVolumes, &ReadVolumes);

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
  return {channel1Volume, channel2Volume, channel0Volume, masterVolume};
}
