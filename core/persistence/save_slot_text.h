#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/save_records.h"
#include "core/persistence/text_language.h"
#include "engine/data/fields.h"

/// A chapter's name in every text language. Its fields are declared in the order of the scene data, which
/// is not that of the languages: French comes before Russian and Czech.
struct ChapterNameText {
  static void Describe(engine::Fields<ChapterNameText>& fields);

  [[nodiscard]] const std::string& ForLanguage(TextLanguage language) const;

  std::string german;
  std::string english;
  std::string spanish;
  std::string french;
  std::string russian;
  std::string czech;
  std::string ukrainian;
  std::string chineseTraditional;
  std::string chineseSimplified;
  std::string korean;
  std::string japanese;
  std::string polish;
};

/// What a save slot shows in the main menu, in the current text language: the chapter reached and the play
/// time, or an empty-slot text. The slot view puts it on its interface texts.
class SaveSlotText {
 public:
  /// The slot's text, or none when it holds no state (a damaged one included); sets `empty` to match.
  [[nodiscard]] std::optional<std::string> SlotText(const std::string& slotName);
  [[nodiscard]] std::string EmptySlotText();
  /// The last text for a chapter index outside -1 to 5, or one that the chapter names do not reach.
  [[nodiscard]] std::string ChapterName(const SaveGameData& state);
  [[nodiscard]] std::string LocalisedChapterText(const ChapterNameText& names);

  /// Whole hours, then the minutes of the hour: 3725 s reads "1:02 h", 25 h 10 min "25:10 h".
  [[nodiscard]] static std::string TimeText(float playTime);

  TextLanguageTable<std::string> emptySlotTexts;
  /// Set when the slot was shown empty.
  bool empty = true;
  /// What the latest lookup chose; a lookup that finds nothing gives it again.
  std::string lastText;
  /// Entry 0 for no chapter reached, then one for each of the chapters 0 to 5.
  std::vector<ChapterNameText> chapterNames;
};

/// Whether the entry of a row of chapter entries is locked at the stored progress (-1 for none): entry 0
/// never is, entry i once chapter i - 1 has been reached.
[[nodiscard]] constexpr bool IsEntryLocked(std::int32_t progress, std::int64_t entry) {
  return std::int64_t{progress} + 1 < entry;
}
