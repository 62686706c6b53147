#include "core/persistence/game_settings.h"

#include "core/global_game_state.h"
#include "core/persistence/save_game_writer.h"
#include "engine/runtime/application.h"

namespace {

using engine::SystemLanguage;

std::int32_t TextLanguageOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::German:
      return 0;
    case SystemLanguage::Spanish:
      return 2;
    case SystemLanguage::Russian:
      return 3;
    case SystemLanguage::Czech:
      return 4;
    case SystemLanguage::French:
      return 5;
    case SystemLanguage::Ukrainian:
      return 6;
    case SystemLanguage::ChineseTraditional:
      return 7;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return 8;
    case SystemLanguage::Korean:
      return 9;
    case SystemLanguage::Japanese:
      return 10;
    case SystemLanguage::Polish:
      return 11;
    default:
      return 1;
  }
}

}  // namespace

void GameSettings::LanguageFromSystem() {
  if (const auto record = SaveGameWriter::LoadSettingsRecord(GlobalGameState::settingsRecordKey)) {
    textLanguage = record->textLanguage;
    voiceLanguage = record->voiceLanguage;
    subtitles = record->subtitles;
    storyOption = record->storyOption;
    vibration = record->vibration;
    engine::Log::Info("Text language {} and voice {}, as saved", textLanguage, voiceLanguage);
  } else {
    const SystemLanguage language = engine::Application::systemLanguage;
    textLanguage = TextLanguageOf(language);
    voiceLanguage = language == SystemLanguage::German ? 0 : 1;
    subtitles = true;
    storyOption = false;
    vibration = true;
  }
  GlobalGameState::SetStoryFlag(std::string(config::kStoryOptionFlagName), storyOption);
  initialised = true;
}

GameSettingsRecord GameSettings::ToRecord() {
  return {subtitles, storyOption, vibration, textLanguage, voiceLanguage};
}
