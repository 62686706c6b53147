#include "core/persistence/save_slot_text.h"

#include <fmt/format.h>

#include <cmath>

#include "core/persistence/game_settings.h"
#include "core/persistence/save_state_manager.h"

namespace {

/// By text language.
constexpr std::array kLanguageFields = {
    &ChapterNameText::german,    &ChapterNameText::english,           &ChapterNameText::spanish,
    &ChapterNameText::russian,   &ChapterNameText::czech,             &ChapterNameText::french,
    &ChapterNameText::ukrainian, &ChapterNameText::chineseTraditional, &ChapterNameText::chineseSimplified,
    &ChapterNameText::korean,    &ChapterNameText::japanese,          &ChapterNameText::polish};

bool IsTextLanguage(std::int32_t language) {
  return language >= 0 && std::cmp_less(language, kLanguageFields.size());
}

/// Far beyond any play time, and small enough for every integer type on the way.
constexpr double kLongestPlayTime = 1e9;

}  // namespace

void ChapterNameText::Describe(engine::Fields<ChapterNameText>& fields) {
  fields.Field("german", &ChapterNameText::german);
  fields.Field("english", &ChapterNameText::english);
  fields.Field("spanish", &ChapterNameText::spanish);
  fields.Field("french", &ChapterNameText::french);
  fields.Field("russian", &ChapterNameText::russian);
  fields.Field("czech", &ChapterNameText::czech);
  fields.Field("ukrainian", &ChapterNameText::ukrainian);
  fields.Field("chineseTraditional", &ChapterNameText::chineseTraditional);
  fields.Field("chineseSimplified", &ChapterNameText::chineseSimplified);
  fields.Field("korean", &ChapterNameText::korean);
  fields.Field("japanese", &ChapterNameText::japanese);
  fields.Field("polish", &ChapterNameText::polish);
}

const std::string* ChapterNameText::ForLanguage(std::int32_t language) const {
  return IsTextLanguage(language) ? &(this->*kLanguageFields[static_cast<std::size_t>(language)]) : nullptr;
}

std::optional<std::string> SaveSlotText::SlotText(const std::string& slotName) {
  const auto state = SaveStateManager::LoadSaveByName(slotName);
  empty = !state;
  if (!state) return std::nullopt;
  return ChapterName(*state) + std::string(config::kSlotLineSeparator) + TimeText(state->playTime);
}

std::string SaveSlotText::EmptySlotText() {
  GameSettings::EnsureInitialised();
  if (IsTextLanguage(GameSettings::textLanguage))
    lastText = emptySlotTexts[static_cast<std::size_t>(GameSettings::textLanguage)];
  return lastText;
}

std::string SaveSlotText::ChapterName(const SaveGameData& state) {
  // -1, for no chapter reached, is the first entry.
  const std::int64_t entry = std::int64_t{state.chapterIndex} + 1;
  if (entry < 0 || entry > 6 || entry >= std::ssize(chapterNames)) return lastText;
  return LocalisedChapterText(chapterNames[static_cast<std::size_t>(entry)]);
}

std::string SaveSlotText::LocalisedChapterText(const ChapterNameText& names) {
  GameSettings::EnsureInitialised();
  if (const std::string* text = names.ForLanguage(GameSettings::textLanguage)) lastText = *text;
  return lastText;
}

std::string SaveSlotText::TimeText(float playTime) {
  // A damaged state may hold any float.
  const double seconds = std::isfinite(playTime) ? std::clamp<double>(playTime, 0, kLongestPlayTime) : 0;
  const auto minutesInAll = static_cast<std::int64_t>(seconds / 60);
  const std::int64_t hours = minutesInAll / 60;
  const std::int64_t minutes = minutesInAll % 60;
  const std::string_view separator = minutes > 9 ? config::kSlotTimeSeparator : config::kSlotTimePaddedSeparator;
  return fmt::format("{}{}{}{}", hours, separator, minutes, config::kSlotTimeSuffix);
}
