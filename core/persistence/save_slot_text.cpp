/*
 * Builds a save slot's text from the state stored under the slot's name: the chapter's name, a
 * line break, then the play time. Chapter names and empty-slot texts both follow the current text
 * language and both land in `lastText`, so a lookup that finds nothing repeats the text before it,
 * whichever kind that was.
 */
#include "core/persistence/save_slot_text.h"

#include <fmt/format.h>

#include <cmath>

#include "core/persistence/game_settings.h"
#include "core/persistence/save_state_manager.h"

namespace {

// Follows the order of the languages, so French stands after Czech here, unlike in the
// declarations. The entries share one type: a swapped pair would still compile and show the wrong
// language.
constexpr TextLanguageTable<std::string ChapterNameText::*> kLanguageFields = {
    &ChapterNameText::german,    &ChapterNameText::english,           &ChapterNameText::spanish,
    &ChapterNameText::russian,   &ChapterNameText::czech,             &ChapterNameText::french,
    &ChapterNameText::ukrainian, &ChapterNameText::chineseTraditional, &ChapterNameText::chineseSimplified,
    &ChapterNameText::korean,    &ChapterNameText::japanese,          &ChapterNameText::polish};

/// Entry 0 for no chapter reached, then one for each of the chapters 0 to 5.
constexpr std::int64_t kChapterEntries = 7;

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

const std::string& ChapterNameText::ForLanguage(TextLanguage language) const {
  return this->*InLanguage(kLanguageFields, language);
}

std::optional<std::string> SaveSlotText::SlotText(const std::string& slotName) {
  const auto state = SaveStateManager::LoadSaveByName(slotName);
  empty = !state;
  if (!state) return std::nullopt;
  return ChapterName(*state) + "\n" + TimeText(state->playTime);
}

// Leaves `empty` alone, so a caller that shows this text sets the flag itself.
std::string SaveSlotText::EmptySlotText() {
  GameSettings::EnsureInitialised();
  if (const auto language = TextLanguageFromNumber(GameSettings::textLanguage))
    lastText = InLanguage(emptySlotTexts, *language);
  return lastText;
}

std::string SaveSlotText::ChapterName(const SaveGameData& state) {
  // -1, for no chapter reached, is the first entry.
  const std::int64_t entry = std::int64_t{state.chapterIndex} + 1;
  // Index 5 gives entry 6, the last one; index 6 gives 7 and is refused. The sum above is made in
  // 64 bits, so the largest 32-bit index cannot overflow.
  if (entry < 0 || entry >= kChapterEntries || entry >= std::ssize(chapterNames)) return lastText;
  return LocalisedChapterText(chapterNames[static_cast<std::size_t>(entry)]);
}

std::string SaveSlotText::LocalisedChapterText(const ChapterNameText& names) {
  GameSettings::EnsureInitialised();
  if (const auto language = TextLanguageFromNumber(GameSettings::textLanguage))
    lastText = names.ForLanguage(*language);
  return lastText;
}

// NaN and infinities count as 0. They are sorted out before the clamp, which would pass NaN on to
// the integer cast. Seconds are dropped, not rounded: 59 s reads "0:00 h", and the cap of 1e9 s
// reads "277777:46 h".
std::string SaveSlotText::TimeText(float playTime) {
  // A damaged state may hold any float.
  const double seconds = std::isfinite(playTime) ? std::clamp<double>(playTime, 0, kLongestPlayTime) : 0;
  const auto minutesInAll = static_cast<std::int64_t>(seconds / 60);
  const std::int64_t hours = minutesInAll / 60;
  const std::int64_t minutes = minutesInAll % 60;
  return fmt::format("{}:{:02} h", hours, minutes);
}
