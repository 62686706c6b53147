/*
 * Fills the run's language, subtitle and vibration options from the stored record, or from the
 * system language when there is none. Either way the story option is then copied into its story
 * flag.
 */
#include "core/persistence/game_settings.h"

#include "core/global_game_state.h"
#include "core/persistence/save_game_writer.h"
#include "core/persistence/text_language.h"
#include "engine/runtime/application.h"

namespace {

using engine::SystemLanguage;

TextLanguage TextLanguageOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::German:
      return TextLanguage::kGerman;
    case SystemLanguage::Spanish:
      return TextLanguage::kSpanish;
    case SystemLanguage::Russian:
      return TextLanguage::kRussian;
    case SystemLanguage::Czech:
      return TextLanguage::kCzech;
    case SystemLanguage::French:
      return TextLanguage::kFrench;
    case SystemLanguage::Ukrainian:
      return TextLanguage::kUkrainian;
    case SystemLanguage::ChineseTraditional:
      return TextLanguage::kChineseTraditional;
    // Chinese without a stated script counts as simplified; a system language not listed here gets
    // English texts.
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return TextLanguage::kChineseSimplified;
    case SystemLanguage::Korean:
      return TextLanguage::kKorean;
    case SystemLanguage::Japanese:
      return TextLanguage::kJapanese;
    case SystemLanguage::Polish:
      return TextLanguage::kPolish;
    default:
      return TextLanguage::kEnglish;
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
    textLanguage = NumberOf(TextLanguageOf(language));
    // Only a German system gets the German voice: a French one starts with French texts and voice
    // 1.
    voiceLanguage = language == SystemLanguage::German ? 0 : 1;
    subtitles = true;
    storyOption = false;
    vibration = true;
  }
  // Runs on every load, so the saved option overrides whatever the flag held. It changes an
  // existing entry only, so the story lists must be seeded first.
  GlobalGameState::SetStoryFlag(std::string(config::kStoryOptionFlagName), storyOption);
  initialised = true;
}

GameSettingsRecord GameSettings::ToRecord() {
  // Filled by position: three flags, then two numbers. Swapping two of the same kind would still
  // compile.
  return {subtitles, storyOption, vibration, textLanguage, voiceLanguage};
}
