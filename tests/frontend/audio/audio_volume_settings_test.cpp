/*
 * Checks how the volume settings become gains on the mixer's volume channels, and that they
 * survive being saved, rewritten by the peer and loaded again. The fixture loads a bank with four
 * volume channels; the tests set the static volumes, apply or load them, and read the gain back
 * from the mixer by its path.
 */
#include "frontend/audio/audio_volume_settings.h"

#include "core/global_game_state.h"
#include "engine/audio/audio.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_game_writer.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_writer.h"
#include "tests/peer/peer.h"
#include "tests/support/world_test.h"

namespace {

class AudioVolumeSettingsTest : public WorldTest {
 protected:
  AudioVolumeSettingsTest() {
    const auto bank = engine::CreateAsset<engine::audio::Bank>();
    bank->vcas = {"vca:/Master", "vca:/Music", "vca:/Effects", "vca:/Voices"};
    engine::audio::Runtime::LoadBank(bank);
  }

  // Reads what the mixer holds, not what the settings report. The -1 is a value that no test
  // expects, so a read that left it untouched would show.
  static float Vca(std::string_view path) {
    engine::audio::Mixer vca;
    float volume = -1;
    EXPECT_TRUE(engine::audio::Runtime::GetVca(path, vca).ok());
    EXPECT_TRUE(vca.GetVolume(volume).ok());
    return volume;
  }
};

TEST_F(AudioVolumeSettingsTest, EachChannelKeepsItsVolumeThroughSaveLoadAndThePeer) {
  auto backend = Spawn<SaveFileBackend>("SaveFileBackend");
  backend->Load(false);
  // Four different values, so that two channels mixed up on the way would be noticed.
  AudioVolumeSettings::channel0Volume = 0.1f;
  AudioVolumeSettings::channel1Volume = 0.2f;
  AudioVolumeSettings::channel2Volume = 0.4f;
  AudioVolumeSettings::masterVolume = 0.5f;
  SaveGameWriter::SaveAudioSettings(GlobalGameState::audioRecordKey);

  // Through Mono's formatter and back into the store.
  const std::string file = folder.path() / "volumes";
  // The record lies under the audio key plus a suffix, and this one key serves to read, replace
  // and delete it.
  const std::string key = GlobalGameState::audioRecordKey + std::string(config::kAudioKeySuffix);
  engine::ReplaceFile(file, *backend->GetBytes(key));
  // Input and output are the same file, so what goes back into the store is the record as the peer
  // wrote it.
  RunPeer({"copy", file, file});
  backend->SetBytes(key, std::make_shared<engine::Bytes>(engine::ReadFile(file)));

  // Overwritten on purpose: after the load, 0.1 and 0.2 can only have come from the record.
  AudioVolumeSettings::channel0Volume = AudioVolumeSettings::channel1Volume = 1;
  AudioVolumeSettings::LoadFromSave();
  // GetVolume multiplies a channel by the master, 0.1 * 0.5 = 0.05. The numbers 3, -1 and 4 are
  // none of the channels 0 to 2 and give the master alone.
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(0), 0.05f);
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(1), 0.1f);
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(2), 0.2f);
  for (const int master : {3, -1, 4}) EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(master), 0.5f);
  // Each channel's own volume channel.
  EXPECT_FLOAT_EQ(Vca("vca:/Master"), 0.5f);
  // The mixer gets each channel's volume without the master in it, as the master has a mixer
  // channel of its own. Loading also applies the volumes; no ApplyAll was called here.
  EXPECT_FLOAT_EQ(Vca("vca:/Effects"), 0.1f);
  EXPECT_FLOAT_EQ(Vca("vca:/Music"), 0.2f);
  EXPECT_FLOAT_EQ(Vca("vca:/Voices"), 0.4f);

  // Without a record, the defaults.
  backend->DeleteBytes(key);
  AudioVolumeSettings::LoadFromSave();
  // The defaults are 0.5 for a channel and 1 for the master, so this is 0.5 * 1.
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(0), 0.5f);
  EXPECT_FLOAT_EQ(AudioVolumeSettings::GetVolume(3), 1);
  for (const char* path : {"vca:/Effects", "vca:/Music", "vca:/Voices"}) EXPECT_FLOAT_EQ(Vca(path), 0.5f);
  EXPECT_FLOAT_EQ(Vca("vca:/Master"), 1);
}

TEST_F(AudioVolumeSettingsTest, ChannelsAboveOneGrowTenTimesAsSteepButTheMasterGoesAsItIs) {
  // Up to 1 the gain is the volume itself, and what lies above counts ten times: 1.6 gives 1 + 0.6
  // * 10 = 7.
  for (const auto& [x, gain] : {std::pair{1.0f, 1.0f}, {1.05f, 1.5f}, {0.3f, 0.3f}, {1.6f, 7.0f}, {2.0f, 11.0f}})
    EXPECT_FLOAT_EQ(AudioVolumeSettings::RemapGain(x), gain) << x;
  AudioVolumeSettings::masterVolume = 1.6f;
  AudioVolumeSettings::channel2Volume = 1.6f;
  AudioVolumeSettings::ApplyAll();
  EXPECT_FLOAT_EQ(Vca("vca:/Master"), 1.6f);
  EXPECT_FLOAT_EQ(Vca("vca:/Voices"), 7.0f);
  // Volumes that do not change are not traced again.
  AudioVolumeSettings::ApplyAll();
  EXPECT_EQ(log.Count("VCA vca:/Voices volume 7"), 1);
}

// Does without the fixture, whose bank would supply all four channels. The world and the log
// capture are therefore made by hand.
TEST(AudioVolumeSettingsWithoutBanks, AMissingVolumeChannelIsReportedOnceAndTheOthersAreStillSet) {
  const engine::World world;
  const LogCapture log;
  const auto bank = engine::CreateAsset<engine::audio::Bank>();
  bank->vcas = {"vca:/Effects", "vca:/Voices"};
  engine::audio::Runtime::LoadBank(bank);
  AudioVolumeSettings::channel0Volume = 0.25f;
  AudioVolumeSettings::channel2Volume = 0.75f;
  AudioVolumeSettings::ApplyAll();
  // The second call must add neither errors nor volume lines: the missing channels are already
  // reported and the others have not changed.
  AudioVolumeSettings::ApplyAll();
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("\"vca:/Master\""),
                                               testing::HasSubstr("\"vca:/Music\"")));
  EXPECT_EQ(log.Count("VCA vca:/Effects volume 0.25"), 1);
  EXPECT_EQ(log.Count("VCA vca:/Voices volume 0.75"), 1);
}

}  // namespace
