/*
 * Checks the text shown for a save slot, which entries are locked, and how a marker raises the
 * stored progress. Slot states go through the store under the slot's name plus ".state", and
 * SlotText reads them back from there. The language comes from static GameSettings members, so a
 * test sets them before asking for a text. The slot also remembers its last text, which makes the
 * order of calls matter.
 */
#include "core/persistence/save_slot_text.h"

#include <cmath>

#include "core/persistence/game_settings.h"
#include "core/persistence/progress_marker.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_state_manager.h"
#include "core/persistence/save_storage.h"
#include "engine/runtime/application.h"
#include "tests/support/world_test.h"

namespace {

class SaveSlotTextTest : public WorldTest {
 protected:
  // The members below are initialised before this body runs, so the backend is already spawned
  // here. Only the German and English names carry a number; the French and Czech ones are the same
  // for every chapter.
  SaveSlotTextTest() {
    backend->Load(false);
    for (int i = 0; i < 12; ++i) slot.emptySlotTexts[static_cast<std::size_t>(i)] = fmt::format("empty {}", i);
    for (int entry = 0; entry < 7; ++entry) {
      ChapterNameText& names = slot.chapterNames.emplace_back();
      names.german = fmt::format("Kapitel {}", entry);
      names.english = fmt::format("Chapter {}", entry);
      names.french = "Chapitre";
      names.czech = "Kapitola";
    }
  }

  static void Store(const SaveGameData& state) { SaveStorage::Save("Slot1.state", &state); }

  engine::Ref<SaveFileBackend> backend = Spawn<SaveFileBackend>("SaveFileBackend");
  SaveSlotText slot;
};

TEST(SaveSlotTime, ShowsWholeHoursAndTheMinutesOfTheHour) {
  // 3725 s are one hour, two minutes and five seconds, and the seconds are dropped. Hours do not
  // wrap at 24. Negative and non-finite values count as zero, and huge ones are capped: 277777:46
  // is what 1,000,000,000 s come to.
  const struct {
    float seconds;
    std::string_view text;
  } cases[] = {{3725, "1:02 h"},  {25 * 3600 + 600, "25:10 h"}, {0, "0:00 h"},      {599, "0:09 h"},
               {600, "0:10 h"},   {-5, "0:00 h"},               {NAN, "0:00 h"},    {INFINITY, "0:00 h"},
               {1e30f, "277777:46 h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SaveSlotText::TimeText(seconds), text) << seconds;
}

TEST(ProgressEntries, AreUnlockedUpToOneBeyondTheProgress) {
  // With no progress stored (-1) only the first entry is open.
  for (const auto& [progress, unlocked] : {std::pair{2, 4}, {-1, 1}, {5, 7}}) {
    // An entry is open up to index progress + 1. Progress 2 opens entries 0 to 3, which makes 4.
    for (int entry = 0; entry < 8; ++entry) EXPECT_EQ(IsEntryLocked(progress, entry), entry >= unlocked);
  }
}

TEST_F(SaveSlotTextTest, ShowsTheChapterOfTheLanguageAndThePlayTime) {
  // Marks the language as chosen, so the values set below are not replaced by one derived from the
  // system.
  GameSettings::initialised = true;
  // Chapter c uses list entry c + 1, so -1 shows entry 0 and 5 shows entry 6. Chapter 7 would need
  // entry 8 of a list that ends at 6, and language 12 has no name; both keep the previous text, so
  // the order of the rows matters.
  const struct {
    std::int32_t chapter;
    std::int32_t language;
    std::string_view text;
  } cases[] = {{-1, 1, "Chapter 0\n1:02 h"}, {0, 1, "Chapter 1\n1:02 h"}, {5, 0, "Kapitel 6\n1:02 h"},
               {2, 4, "Kapitola\n1:02 h"},   {2, 5, "Chapitre\n1:02 h"},  {7, 5, "Chapitre\n1:02 h"},
               {2, 12, "Chapitre\n1:02 h"}};
  for (const auto& [chapter, language, text] : cases) {
    Store({.chapterIndex = chapter, .playTime = 3725});
    GameSettings::textLanguage = language;
    EXPECT_EQ(slot.SlotText("Slot1"), text) << chapter << " " << language;
    EXPECT_FALSE(slot.empty);
  }
  // A list too short for the chapter keeps the last text.
  slot.chapterNames.resize(2);
  GameSettings::textLanguage = 1;
  Store({.chapterIndex = 3});
  // Chapter 3 needs entry 4 and only two are left. The name stays as it was, but the time is still
  // renewed.
  EXPECT_EQ(slot.SlotText("Slot1"), "Chapitre\n0:00 h");
}

TEST_F(SaveSlotTextTest, AnEmptyOrDamagedSlotShowsTheEmptyText) {
  engine::Application::systemLanguage = engine::SystemLanguage::Czech;
  EXPECT_EQ(slot.SlotText("Slot1"), std::nullopt);
  EXPECT_TRUE(slot.empty);
  EXPECT_EQ(slot.EmptySlotText(), "empty 4") << "the language is chosen on first use";
  EXPECT_TRUE(GameSettings::initialised);

  // A state with nothing but default values still counts as a used slot.
  Store({});
  EXPECT_NE(slot.SlotText("Slot1"), std::nullopt);
  // Three bytes that form no record are treated like a missing entry and do not throw.
  backend->SetBytes("Slot1.state", std::make_shared<engine::Bytes>(3));
  EXPECT_EQ(slot.SlotText("Slot1"), std::nullopt);
  EXPECT_TRUE(slot.empty);
  // Outside the languages, the text chosen last: here the chapter name of the state shown before.
  GameSettings::textLanguage = -1;
  EXPECT_EQ(slot.EmptySlotText(), "Kapitola");
}

using ProgressMarkerTest = SaveSlotTextTest;

TEST_F(ProgressMarkerTest, RaisesTheStoredProgressButNeverLowersIt) {
  const auto marker = Spawn<ProgressMarker>("Marker", [](ProgressMarker& m) { m.progress = 3; });
  // The marker raises the progress by itself on starting; here there is no stored record yet.
  Step();
  EXPECT_EQ(SaveStateManager::LoadProgressRecord()->progress, 3);
  for (const int stored : {3, 4}) {
    // The label tells whether the record was replaced: with 3 or 4 stored, a marker of 3 must
    // leave it alone. Only the lower value 1 further down is raised to 3.
    SaveStateManager::SaveProgressRecord({.label = "kept", .progress = stored});
    marker->RaiseProgress();
    EXPECT_EQ(SaveStateManager::LoadProgressRecord()->label, "kept");
  }
  SaveStateManager::SaveProgressRecord({.progress = 1});
  marker->RaiseProgress();
  EXPECT_EQ(SaveStateManager::LoadProgressRecord()->progress, 3);
}

}  // namespace
