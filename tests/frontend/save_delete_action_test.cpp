/*
 * Follows a slot deletion from the delete button's request, through the menu's confirmation, to
 * the rewritten save file. The fixture stores one slot and wires a menu, a slot view and a button
 * that carries the action. RequestDelete leaves the action in the menu's pendingDelete and brings
 * up the confirmation panel; ConfirmDelete then carries the deletion out and returns to the slot
 * panel. The tests read the outcome from the panels, the storage, the log and the recorded
 * selection events.
 */
#include "frontend/save_delete_action.h"

#include "core/persistence/game_settings.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_slot_view.h"
#include "core/persistence/save_storage.h"
#include "frontend/main_menu.h"
#include "interaction/highlight_target.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using engine::GameObject;
using engine::Ref;

/// A main menu with its four panels, the slot panel shown, and one save slot with its delete button.
class SaveDeleteActionTest : public WorldTest {
 protected:
  SaveDeleteActionTest() {
    backend->Load(false);
    GameSettings::initialised = true;
    const SaveGameData state{.chapterIndex = -1, .playTime = 60};
    // The slot is stored before the view below is spawned, so the view finds it filled.
    SaveStorage::Save("Slot2.state", &state);
    // The slot panel keeps the active state it was created with, so ExpectShown(slotPanel) already
    // holds before any request.
    confirmationPanel->SetActive(false);
    mainPanel->SetActive(false);
    fourthPanel->SetActive(false);
    menu = Spawn<MainMenu>("Menu", [&](MainMenu& m) {
      m.mainPanel = mainPanel;
      m.slotPanel = slotPanel;
      m.confirmationPanel = confirmationPanel;
      m.confirmationFirstItem = confirmItem;
      m.fourthPanel = fourthPanel;
    });
    slotView = Spawn<SaveSlotView>("Slot", [](SaveSlotView& view) {
      view.slotName = "Slot2";
      view.emptySlotTexts[1] = "Empty slot";
      view.chapterNames.resize(1);
      view.chapterNames[0].english = "Prologue";
    });
    deleteButton = GameObject::Create("DeleteSlot2");
    deleteItem = deleteButton->AddComponent<HoverHighlight>();
    action = deleteButton->AddComponent<SaveDeleteAction>([&](SaveDeleteAction& a) {
      a.slotView = slotView;
      a.mainMenu = menu;
    });
    Step();
  }

  // Compares every panel with the expected one, so a second panel left on fails as well as a
  // missing one.
  void ExpectShown(const Ref<GameObject>& shown) const {
    for (const Ref<GameObject>& panel : {mainPanel, slotPanel, confirmationPanel, fourthPanel})
      EXPECT_EQ(panel->activeSelf(), panel == shown) << panel->name();
  }

  [[nodiscard]] bool Stored() const { return SaveStorage::Exists("Slot2.state"); }

  // Members are initialised before the constructor body runs, so the backend exists when the body
  // loads it.
  Ref<SaveFileBackend> backend = Spawn<SaveFileBackend>("SaveFileBackend");
  Ref<GameObject> mainPanel = GameObject::Create("MainPanel");
  Ref<GameObject> slotPanel = GameObject::Create("SlotPanel");
  Ref<GameObject> confirmationPanel = GameObject::Create("ConfirmationPanel");
  Ref<GameObject> fourthPanel = GameObject::Create("FourthPanel");
  Ref<HighlightTargetBase> confirmItem = Spawn<HoverHighlight>("ConfirmButton");
  Ref<MainMenu> menu;
  Ref<SaveSlotView> slotView;
  Ref<GameObject> deleteButton;
  Ref<HighlightTargetBase> deleteItem;
  Ref<SaveDeleteAction> action;
  EventRecorder<OnSelectUiObject> selections;
};

TEST_F(SaveDeleteActionTest, AnEmptySlotIsNotOfferedForDeletion) {
  // Nothing was saved for Slot3, so the view now stands on an empty slot and the request must
  // change nothing.
  slotView->ShowSlot("Slot3");
  action->RequestDelete();
  ExpectShown(slotPanel);
  EXPECT_FALSE(menu->pendingDelete);
  EXPECT_EQ(selections.count(), 0);
}

TEST_F(SaveDeleteActionTest, AFilledSlotIsKeptUntilTheMenuConfirmsThenDeletedWrittenAndShownEmpty) {
  ASSERT_FALSE(slotView->empty);
  action->RequestDelete();
  ExpectShown(confirmationPanel);
  EXPECT_EQ(menu->pendingDelete, action);
  EXPECT_THAT(selections.payloads, testing::ElementsAre(confirmItem));
  // Longer than the 0.3 s allowed for the write further down, so a write set off by the request
  // alone would be in the log by now.
  StepSeconds(0.5f);
  EXPECT_TRUE(Stored());
  EXPECT_FALSE(slotView->empty);
  EXPECT_EQ(log.Count("Wrote the save file"), 0);

  menu->ConfirmDelete();
  ExpectShown(slotPanel);
  EXPECT_FALSE(Stored());
  EXPECT_TRUE(slotView->empty);
  EXPECT_EQ(slotView->lastText, "Empty slot");
  EXPECT_THAT(selections.payloads, testing::ElementsAre(confirmItem, deleteItem));
  StepSeconds(0.3f);
  EXPECT_EQ(log.Count("Wrote the save file"), 1);
  // Reading the file back checks that the deletion was written out and not just made in memory.
  backend->Load(false);
  EXPECT_FALSE(Stored());
}

TEST_F(SaveDeleteActionTest, ConfirmingWithNothingPendingOnlyShowsTheSlots) {
  // The confirmation panel is put up by hand, without RequestDelete, so pendingDelete is still
  // null.
  menu->HidePanels();
  confirmationPanel->SetActive(true);
  menu->ConfirmDelete();
  ExpectShown(slotPanel);
  EXPECT_TRUE(Stored());
  EXPECT_EQ(selections.count(), 0);

  // A pending delete whose button has gone counts as none.
  action->RequestDelete();
  engine::DestroyImmediate(deleteButton);
  menu->ConfirmDelete();
  EXPECT_TRUE(Stored());
  // The one selection is the confirm item's, made by the request; a deletion would have added the
  // delete item's.
  EXPECT_EQ(selections.count(), 1);
}

}  // namespace
