/*
 * Checks two components that show stored data in the scene: one puts a slot's text on two text
 * components, the other switches objects and tints according to the progress. Both read the store
 * when they start, so each test saves its record before the step.
 */
#include "core/persistence/save_slot_view.h"

#include "core/persistence/game_settings.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_state_manager.h"
#include "core/persistence/save_storage.h"
#include "engine/ui/graphic.h"
#include "tests/support/world_test.h"

namespace {

class SaveSlotViewTest : public WorldTest {
 protected:
  SaveSlotViewTest() {
    backend->Load(false);
    // Keeps the language from being derived from the system, so the default applies. It is the one
    // that reads english and emptySlotTexts[1] below.
    GameSettings::initialised = true;
  }

  engine::Ref<SaveFileBackend> backend = Spawn<SaveFileBackend>("SaveFileBackend");
};

TEST_F(SaveSlotViewTest, ShowsTheSlotOnBothTextsOrTheEmptyText) {
  const SaveGameData state{.chapterIndex = 0, .playTime = 3725};
  SaveStorage::Save("Slot2.state", &state);
  const auto object = engine::GameObject::Create("Slot");
  const auto plain = object->AddComponent<engine::ui::Text>();
  const auto styled = object->AddComponent<engine::ui::StyledText>();
  const auto view = object->AddComponent<SaveSlotView>([&](SaveSlotView& v) {
    v.slotText = plain;
    v.styledSlotText = styled;
    v.slotName = "Slot2";
    v.emptySlotTexts[1] = "Empty slot";
    // Chapter index 0 shows entry 1, so the list needs two entries.
    v.chapterNames.resize(2);
    v.chapterNames[1].english = "The well";
  });
  Step();
  EXPECT_EQ(plain->text, "The well\n1:02 h");
  EXPECT_EQ(styled->text, plain->text);
  EXPECT_FALSE(view->empty);

  // Nothing is stored for this slot, so the same view has to replace its earlier text and set its
  // flag again.
  view->ShowSlot("Slot3");
  EXPECT_EQ(styled->text, "Empty slot");
  EXPECT_TRUE(view->empty);
}

TEST_F(SaveSlotViewTest, LocksTheEntriesBeyondTheProgressAndSkipsMissingOnes) {
  // Progress 0 opens entries 0 and 1, which gives the limit of 2 in the checks below.
  SaveStateManager::SaveProgressRecord({.progress = 0});
  std::vector<engine::Ref<engine::GameObject>> locked;
  std::vector<engine::Ref<engine::GameObject>> unlocked;
  std::vector<engine::Ref<engine::ui::Graphic>> tints;
  for (int i = 0; i < 4; ++i) {
    locked.push_back(engine::GameObject::Create("Locked"));
    unlocked.push_back(engine::GameObject::Create("Unlocked"));
    tints.push_back(engine::GameObject::Create("Tint")->AddComponent<engine::ui::Image>());
  }
  // The lists differ in length, so the fourth entry has a locked object but no unlocked one and no
  // tint. Each list must be checked against its own size.
  unlocked.pop_back();
  Spawn<ProgressActivator>("Row", [&](ProgressActivator& row) {
    row.lockedObjects = locked;
    row.unlockedObjects = unlocked;
    row.tintedGraphics = {tints[0], tints[1], tints[2]};
  });
  Step();
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(locked[i]->activeSelf(), i >= 2) << i;
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(unlocked[i]->activeSelf(), i < 2) << i;
  // A locked entry's graphic turns opaque black, while an open one keeps the default colour.
  EXPECT_EQ(tints[2]->color, (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(tints[1]->color, engine::Color());
}

}  // namespace
