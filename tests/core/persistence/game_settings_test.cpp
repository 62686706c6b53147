/*
 * Checks where the text and voice languages come from: the saved record if one can be read, the
 * system language otherwise. Both ways go through LanguageFromSystem, which also sets the
 * subtitles. A record reaches further, into the story flags of GlobalGameState.
 */
#include "core/persistence/game_settings.h"

#include "core/global_game_state.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_game_writer.h"
#include "engine/runtime/application.h"
#include "tests/support/sample_save.h"
#include "tests/support/world_test.h"

namespace {

using engine::SystemLanguage;

class SettingsTest : public WorldTest {
 protected:
  SettingsTest() { backend->Load(false); }

  engine::Ref<SaveFileBackend> backend = Spawn<SaveFileBackend>("SaveFileBackend");
};

using GameSettingsTest = SettingsTest;

TEST_F(GameSettingsTest, WithoutARecordTheSystemLanguageChooses) {
  // The text index runs from 0 to 11, and Chinese and ChineseSimplified share 8. A system language
  // without a text of its own falls back to 1, as English does. The voice is 0 for German and 1
  // for the rest.
  const struct {
    SystemLanguage system;
    std::int32_t text;
    std::int32_t voice;
  } cases[] = {{SystemLanguage::German, 0, 0},
               {SystemLanguage::English, 1, 1},
               {SystemLanguage::Spanish, 2, 1},
               {SystemLanguage::Russian, 3, 1},
               {SystemLanguage::Czech, 4, 1},
               {SystemLanguage::French, 5, 1},
               {SystemLanguage::Ukrainian, 6, 1},
               {SystemLanguage::ChineseTraditional, 7, 1},
               {SystemLanguage::Chinese, 8, 1},
               {SystemLanguage::ChineseSimplified, 8, 1},
               {SystemLanguage::Korean, 9, 1},
               {SystemLanguage::Japanese, 10, 1},
               {SystemLanguage::Polish, 11, 1},
               {SystemLanguage::Other, 1, 1}};
  for (const auto& [system, text, voice] : cases) {
    engine::Application::systemLanguage = system;
    // Both flags are put to the opposite of the expected result on each pass, so values left by
    // the pass before cannot satisfy the checks.
    GameSettings::subtitles = false;
    GameSettings::initialised = false;
    GameSettings::LanguageFromSystem();
    EXPECT_EQ(GameSettings::textLanguage, text) << static_cast<int>(system);
    EXPECT_EQ(GameSettings::voiceLanguage, voice) << static_cast<int>(system);
    EXPECT_TRUE(GameSettings::subtitles);
    EXPECT_TRUE(GameSettings::initialised);
  }
}

TEST_F(GameSettingsTest, ASavedRecordWinsOverTheSystemAndSetsTheStoryOption) {
  // The flag starts as false, so the true below has to come from storyOption in the record.
  GlobalGameState::storyFlagsB = ListOf<StoryFlagEntry>({{std::string(config::kStoryOptionFlagName), false}});
  SaveGameWriter::SaveSettingsRecord(GlobalGameState::settingsRecordKey,
                                     {.subtitles = false, .storyOption = true, .textLanguage = 11, .voiceLanguage = 0});
  // French alone would give text 5 and voice 1, which differ from the record's 11 and 0.
  engine::Application::systemLanguage = SystemLanguage::French;
  GameSettings::LanguageFromSystem();
  EXPECT_EQ(GameSettings::textLanguage, 11);
  EXPECT_EQ(GameSettings::voiceLanguage, 0);
  EXPECT_FALSE(GameSettings::subtitles);
  EXPECT_TRUE(GlobalGameState::GetStoryFlag(config::kStoryOptionFlagName));

  // A damaged record reads as none.
  backend->SetBytes(GlobalGameState::settingsRecordKey + std::string(config::kSettingsKeySuffix),
                    std::make_shared<engine::Bytes>(4));
  GameSettings::LanguageFromSystem();
  // The four bytes replaced the record under its full key, so French decides again and gives 5.
  EXPECT_EQ(GameSettings::textLanguage, 5);
}

}  // namespace
