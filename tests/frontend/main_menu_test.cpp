/*
 * Tests the main menu against save storage: the progress derived from the slots, moving between
 * panels, and the requests that leave the menu. The fixture loads a save backend first; a test may
 * then store saves, calls Build to create the menu with its panels, and steps a frame so the menu
 * can start. Results are read from the shown panels, recorded events, the progress record and the
 * log. The last test does without the fixture and runs three worlds in turn over one folder.
 */
#include "frontend/main_menu.h"

#include <gmock/gmock.h>

#include "core/global_game_state.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_slot_view.h"
#include "core/persistence/save_state_manager.h"
#include "core/persistence/save_storage.h"
#include "engine/runtime/application.h"
#include "engine/world/world.h"
#include "frontend/save_delete_action.h"
#include "interaction/highlight_target.h"
#include "platform/achievement_service.h"
#include "platform/config.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

// Writes straight to storage under the slot name plus ".state", the key under which the save
// manager then finds the slot's save.
void StoreSave(const std::string& slot, std::int32_t chapter, const std::string& label) {
  const SaveGameData state{.label = label, .chapterIndex = chapter};
  SaveStorage::Save(slot + ".state", &state);
}

class MainMenuTest : public WorldTest {
 protected:
  // The backend is spawned by its member initialiser, which runs before this body, so it exists
  // when Load is called.
  MainMenuTest() { backend->Load(false); }

  // Kept out of the constructor so that a test can put saves in place before the menu starts and
  // reads them.
  void Build() {
    menu = Spawn<MainMenu>("Menu", [&](MainMenu& m) {
      m.mainPanel = GameObject::Create("Main");
      m.slotPanel = GameObject::Create("Slots");
      m.confirmationPanel = GameObject::Create("Confirmation");
      m.fourthPanel = GameObject::Create("Fourth");
      m.newGamePanel = GameObject::Create("NewGame");
      m.slotFirstItem = Spawn<HoverHighlight>("FirstSlot");
      m.faderPrefab = GameObject::Create("Fader");
      m.HidePanels();
      // The new-game panel gets its own call after HidePanels, here and in the Back test, so that
      // all five panels start hidden.
      m.newGamePanel->SetActive(false);
    });
  }

  // Names come out in the fixed order of this list, not in the order the panels were shown, so
  // expected lists must follow it. It reads each panel's own active flag.
  [[nodiscard]] std::vector<std::string> ShownPanels() const {
    std::vector<std::string> shown;
    for (const auto& panel : {menu->mainPanel, menu->slotPanel, menu->confirmationPanel, menu->fourthPanel,
                              menu->newGamePanel}) {
      if (panel->activeSelf()) shown.push_back(panel->name());
    }
    return shown;
  }

  static void SetProgress(std::int32_t value) {
    SaveStateManager::SaveProgressRecord(ProgressRecord{.label = "p", .progress = value});
  }

  Ref<SaveFileBackend> backend = Spawn<SaveFileBackend>("SaveFileBackend");
  Ref<MainMenu> menu;
};

// The highest chapter wins: saves at 2, 5 and 5 give progress 5 with the label "five", not
// "again". Chapters -1 and 0 give progress 0 with no label, while 0 and 1 give 1 with its label.
// Without saves no record is made.
TEST_F(MainMenuTest, ADerivedProgressTakesTheBestSlotAndTheEarlierOnATie) {
  const struct {
    std::vector<std::pair<std::int32_t, std::string>> saves;  // by slot; chapter -2 is no save
    std::optional<std::pair<std::int32_t, std::string>> record;
  } cases[] = {
      {{{2, "two"}, {5, "five"}, {5, "again"}}, {{5, "five"}}},
      {{{-1, "a"}, {0, "b"}}, {{0, ""}}},
      {{{3, "first"}, {-2, ""}, {3, "third"}}, {{3, "first"}}},
      {{{0, "a"}, {-2, ""}, {1, "third"}}, {{1, "third"}}},
      {{}, std::nullopt},
  };
  // The cases share one backend, so the slots and the progress record are wiped first; a record
  // left from the case before would otherwise count as this one's result.
  for (const auto& c : cases) {
    for (const std::string_view slot : config::kSlotNames) SaveStateManager::DeleteSaveByName(std::string(slot));
    SaveStorage::Delete(std::string(config::kProgressKey));
    for (std::size_t i = 0; i < c.saves.size(); ++i) {
      if (c.saves[i].first != -2) StoreSave(std::string(config::kSlotNames[i]), c.saves[i].first, c.saves[i].second);
    }
    Build();
    Step();
    const auto record = SaveStateManager::LoadProgressRecord();
    ASSERT_EQ(record != nullptr, c.record.has_value()) << testing::PrintToString(c.saves);
    if (record) {
      EXPECT_EQ(record->progress, c.record->first);
      // An absent label and an empty one compare alike here, so the chapter 0 case accepts either.
      EXPECT_EQ(record->label.value_or(""), c.record->second);
    }
    // The old menu must go before the next Build, or two menus would be alive in the same world.
    DestroyImmediate(&menu->gameObject());
  }
}

// Chapter numbers start at 1 and chapter n needs a progress of at least n - 1. With progress 0,
// chapter 2 is refused and chapter 1 is let through, and its scene is entry 0 of the scene names.
TEST_F(MainMenuTest, AChapterNeedsTheProgressBeforeItAndOnlyTheFirstLeavingActionCounts) {
  Build();
  Step();
  EventRecorder<OnLoadChapterRequest> chapters;
  EventRecorder<OnNewGameRequest> newGames;
  menu->LoadChapter(1);  // no record
  SetProgress(0);
  menu->LoadChapter(2);
  EXPECT_EQ(chapters.count(), 0);
  menu->chosenSaveName = "Slot2";
  menu->LoadChapter(1);
  ASSERT_EQ(chapters.count(), 1);
  EXPECT_EQ(chapters.payloads[0].saveName, "Slot2");
  EXPECT_EQ(chapters.payloads[0].sceneName, config::kChapterSceneNames[0]);
  // The request above has already set the menu on its way out, so the same chapter, a new game and
  // a fixed scene are all ignored.
  menu->LoadChapter(1);
  menu->StartNewGame();
  menu->LoadFixedScene("Cellar");
  EXPECT_EQ(chapters.count(), 1);
  EXPECT_EQ(newGames.count(), 0);
}

TEST_F(MainMenuTest, AFixedSceneLoadsOnceAfterTheIndicatorsWait) {
  SceneManager::AddScene("Cellar", [] {});
  Build();
  Step();
  menu->LoadFixedScene("Cellar");
  menu->LoadFixedScene("Cellar");
  // The load comes some frames after the call, so half a second is stepped before the active scene
  // is read. The log count shows that the second call started no load of its own.
  StepSeconds(0.5f);
  EXPECT_EQ(SceneManager::activeScene().name, "Cellar");
  EXPECT_EQ(log.Count("Main menu loads Cellar"), 1);
}

TEST_F(MainMenuTest, BackGoesOnePanelBackOnlyWithExactlyOneShown) {
  Build();
  Step();
  const struct {
    std::vector<const char*> shown;
    std::vector<std::string> after;
  } cases[] = {
      {{"Main"}, {"Main"}},
      {{"Slots"}, {"Main"}},
      {{"Confirmation"}, {"Slots"}},
      {{"Fourth"}, {"Main"}},
      {{"NewGame"}, {"Slots"}},
      {{"Slots", "NewGame"}, {"Slots", "NewGame"}},
  };
  for (const auto& c : cases) {
    menu->HidePanels();
    menu->newGamePanel->SetActive(false);
    // Inactive::Include is needed because the panels have just been switched off.
    for (const char* name : c.shown) GameObject::Find(name, Inactive::Include)->SetActive(true);
    menu->Back();
    EXPECT_EQ(ShownPanels(), c.after) << testing::PrintToString(c.shown);
  }
  // Recording starts after the loop, so only the step from confirmation to slots is seen. It must
  // also move the selection to the first slot, since the item selected before may sit on a panel
  // that is now hidden.
  EventRecorder<OnSelectUiObject> selected;
  menu->HidePanels();
  menu->newGamePanel->SetActive(false);
  menu->confirmationPanel->SetActive(true);
  menu->Back();
  EXPECT_THAT(selected.payloads, testing::ElementsAre(menu->slotFirstItem));
  // With nothing shown, the next frame brings the main panel back.
  menu->HidePanels();
  Step();
  EXPECT_THAT(ShownPanels(), testing::ElementsAre("Main"));
}

// The submit event carries a highlight target, and the menu reaches the slot through the view on
// the same object; that is why both components are added together. An empty slot resets the play
// time, remembers its name and opens the new-game panel. A full one asks to continue, once, even
// when submitted twice.
TEST_F(MainMenuTest, SubmittingASlotContinuesItOrOpensTheNewGamePanel) {
  StoreSave("Slot1", 2, "two");
  Build();
  const auto slot = [&](const std::string& name) {
    const auto view = Spawn<SaveSlotView>(name, [&](SaveSlotView& v) { v.slotName = name; });
    view->gameObject().AddComponent<HoverHighlight>();
    return view;
  };
  const auto full = slot("Slot1");
  const auto empty = slot("Slot3");
  Step();
  SetProgress(3);
  GlobalGameState::playTime = 50;
  EventRecorder<OnContinueRequest> continues;
  EventBus<OnMenuSubmit>::Raise(empty->GetComponent<HighlightTargetBase>());
  EXPECT_EQ(GlobalGameState::playTime, 0);
  EXPECT_THAT(ShownPanels(), testing::Contains("NewGame"));
  EXPECT_EQ(menu->chosenSaveName, "Slot3");
  EventBus<OnMenuSubmit>::Raise(full->GetComponent<HighlightTargetBase>());
  EventBus<OnMenuSubmit>::Raise(full->GetComponent<HighlightTargetBase>());
  EXPECT_THAT(continues.payloads, testing::ElementsAre("Slot1"));
}

TEST_F(MainMenuTest, TheSignedInPlayersProgressLoadsOnlyWhenSignedIn) {
  SetProgress(4);
  Build();
  Step();
  // Starting the menu may already have logged such lines, so only the difference from this count
  // matters.
  const int before = log.Count("Loaded ");
  menu->LoadProgressIfSignedIn();
  EXPECT_EQ(log.Count("Loaded "), before);
  GameObject::Create(std::string(config::kAchievementServiceObjectName))->AddComponent<AchievementService>()->signedIn =
      true;
  menu->LoadProgressIfSignedIn();
  EXPECT_EQ(log.Count("Loaded "), before + 1);
}

// Each run builds a new world over the same folder, like a restart of the game: the first stores a
// save, the second deletes it and quits, the third looks for it. Only what reached the file passes
// from one run to the next.
TEST(MainMenuQuit, ADeleteJustBeforeQuittingReachesTheFile) {
  const TemporaryFolder folder;
  const auto run = [&](auto play) {
    World world;
    // The path must be set before the backend loads, because that is where it looks for the file.
    Application::persistentDataPath = folder.path();
    GameObject::Create("SaveFileBackend")->AddComponent<SaveFileBackend>()->Load(false);
    play(world);
  };
  run([](World& world) {
    StoreSave("Slot1", 1, "one");
    SaveStorage::Flush();
    world.Step(1);  // the flush writes after 0.2 s
  });
  run([](World& world) {
    ASSERT_TRUE(SaveStateManager::LoadSaveByName("Slot1"));
    const auto menu = GameObject::Create("Menu")->AddComponent<MainMenu>();
    world.Step(1.0f / 64);
    SaveStateManager::DeleteSaveByName("Slot1");
    // No frame is stepped after the delete, so the delayed write of 0.2 s has no time to come due
    // by itself.
    menu->Quit();
    EXPECT_TRUE(Application::quitRequested);
  });
  run([](World&) { EXPECT_FALSE(SaveStateManager::LoadSaveByName("Slot1")); });
}

}  // namespace
