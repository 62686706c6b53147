#include "frontend/audio/audio_volume_settings.h"

#include "core/global_game_state.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_game_writer.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_writer.h"
#include "tests/peer/peer.h"
#include "tests/support/world_test.h"

namespace {

using AudioVolumeSettingsTest = WorldTest;

TEST_F(AudioVolumeSettingsTest, EachChannelKeepsItsVolumeThroughSaveLoadAndThePeer) {
  auto backend = Spawn<SaveFileBackend>("SaveFileBackend");
  backend->Load(false);
  AudioVolumeSettings::channel0Volume = 0.1f;
  AudioVolumeSettings::channel1Volume = 0.2f;
  AudioVolumeSettings::channel2Volume = 0.4f;
  AudioVolumeSettings::masterVolume = 0.5f;
  SaveGameWriter::SaveAudioSettings(GlobalGameState::audioRecordKey);

  // Through Mono's formatter and back into the store.
  const std::string file = folder.path() / "volumes";
  const std::string key = GlobalGameState::audioRecordKey + std::string(config::kAudioKeySuffix);
  engine::ReplaceFile(file, *backend->GetBytes(key));
  RunPeer({"copy", file, file});
  backend->SetBytes(key, std::make_shared<engine::Bytes>(engine::ReadFile(file)));

  AudioVolumeSettings::channel0Volume = AudioVolumeSettings::channel1Volume = 1;
  AudioVolumeSettings::LoadFromSave();
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(0), 0.05f);
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(1), 0.1f);
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(2), 0.2f);
  for (const int master : {3, -1, 4}) EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(master), 0.5f);

  // Without a record, the defaults.
  backend->DeleteBytes(key);
  AudioVolumeSettings::LoadFromSave();
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(0), 0.5f);
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(3), 1);
}

}  // namespace
