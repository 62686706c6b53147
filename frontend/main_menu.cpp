/*
 * Drives the main menu: which panel is visible, which item is highlighted, and how the player
 * leaves for a game. Submitted items arrive through OnItemSubmitted, which remembers the chosen
 * save slot; StartNewGame and LoadChapter later send that name on in their request events. Every
 * departure sets the busy flag and spawns a fader, and the flag then blocks further departures and
 * submits. Update reopens the main panel when nothing else is showing.
 */
#include "frontend/main_menu.h"

#include <algorithm>
#include <array>

#include "core/events.h"
#include "core/global_game_state.h"
#include "core/persistence/save_slot_view.h"
#include "core/persistence/save_state_manager.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/ui/canvas.h"
#include "frontend/pause_menu.h"
#include "frontend/save_delete_action.h"
#include "frontend/scene_transitions.h"
#include "interaction/highlight_target.h"

namespace {

const engine::Register<MainMenu> registerMainMenu{"The component of the main-menu scene."};

// Panels are optional; a missing one is skipped here and counts as hidden in Shown.
void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

// Tests the whole hierarchy, so a panel under an inactive parent counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

void Select(const engine::Ref<HighlightTargetBase>& item) { EventBus<OnSelectUiObject>::Raise(item); }

}  // namespace

void MainMenu::Describe(engine::TypeInfo& type) {
  type.Field("mainPanel", &MainMenu::mainPanel);
  type.Field("mainFirstItem", &MainMenu::mainFirstItem);
  type.Field("slotPanel", &MainMenu::slotPanel);
  type.Field("slotFirstItem", &MainMenu::slotFirstItem);
  type.Field("confirmationPanel", &MainMenu::confirmationPanel);
  type.Field("confirmationFirstItem", &MainMenu::confirmationFirstItem);
  type.Field("fourthPanel", &MainMenu::fourthPanel);
  type.Field("pauseMenu", &MainMenu::pauseMenu);
  type.Field("faderPrefab", &MainMenu::faderPrefab);
  type.Field("configuredScene", &MainMenu::configuredScene);
  type.Field("companionObject", &MainMenu::companionObject);
  type.Field("newGamePanel", &MainMenu::newGamePanel);
  type.Field("newGameFirstItem", &MainMenu::newGameFirstItem);
  type.Field("cancelButton", &MainMenu::cancelButton);
  type.Operation("LoadProgressIfSignedIn", &MainMenu::LoadProgressIfSignedIn);
  type.Operation("HidePanels", &MainMenu::HidePanels);
  type.Operation("ShowSlotPanel", &MainMenu::ShowSlotPanel);
  type.Operation("ConfirmDelete", &MainMenu::ConfirmDelete);
  type.Operation("ShowSlots", &MainMenu::ShowSlots);
  type.Operation("ShowMainPanel", &MainMenu::ShowMainPanel);
  type.Operation("ReturnToSlots", &MainMenu::ReturnToSlots);
  type.Operation("ShowNewGamePanel", &MainMenu::ShowNewGamePanel);
  type.Operation("LoadFixedScene", &MainMenu::LoadFixedScene);
  type.Operation("LoadConfiguredScene", &MainMenu::LoadConfiguredScene);
  type.Operation("StartNewGame", &MainMenu::StartNewGame);
  type.Operation("LoadChapter", &MainMenu::LoadChapter);
  type.Operation("OpenOptions", &MainMenu::OpenOptions);
  type.Operation("Quit", &MainMenu::Quit);
  type.Operation("OnItemSubmitted", &MainMenu::OnItemSubmitted);
  type.Operation("Back", &MainMenu::Back);
}

void MainMenu::LoadProgressIfSignedIn() {
  // Starts as false, so nothing is loaded unless askingSignedIn sets it.
  bool signedIn = false;
  askingSignedIn(signedIn);
  if (signedIn) (void)SaveStateManager::LoadProgressRecord();
}

// Builds a missing progress record from the save slots and leaves an existing one alone. The
// furthest chapter wins and a tie keeps the earlier slot: saves at chapters 2, 5 and 5 give
// progress 5 with the second slot's label.
void MainMenu::EnsureProgressRecord() {
  if (SaveStateManager::LoadProgressRecord()) return;
  ProgressRecord best;
  best.progress = 0;
  bool anySave = false;
  for (std::size_t slot = 0; slot < config::kSlotNames.size(); ++slot) {
    const auto save = SaveStateManager::LoadSaveByName(std::string(config::kSlotNames[slot]));
    if (!save) continue;
    anySave = true;
    // Slot 1 counts above 0; a later slot only when strictly above the best so far.
    const bool better = slot == 0 ? save->chapterIndex > 0 : save->chapterIndex > best.progress;
    if (!better) continue;
    best.progress = save->chapterIndex;
    best.label = save->label;
  }
  // With no save at all nothing is written. Saves that are all at chapter 0 still produce a
  // record, with progress 0.
  if (!anySave) return;
  engine::Log::Error("Derived progress {}", best.progress);
  engine::Log::Error("Derived progress text {}", best.label.value_or(""));
  SaveStateManager::SaveProgressRecord(best);
}

void MainMenu::OnEnable() {
  listening_.Listen<OnMenuSubmit>({this, &MainMenu::OnItemSubmitted});
  // The companion object is the menu's opposite: hidden while the menu is enabled, shown again on
  // disabling.
  Show(companionObject, false);
}

void MainMenu::OnDisable() {
  listening_.Reset();
  Show(companionObject, true);
}

void MainMenu::Update() {
  const bool optionsShown = pauseMenu && pauseMenu->gameObject().activeInHierarchy();
  const bool anyPanel = Shown(mainPanel) || Shown(slotPanel) || Shown(confirmationPanel) || Shown(fourthPanel) ||
                        Shown(newGamePanel);
  // Brings the main panel back after the options close, since OpenOptions hides it and nothing
  // there shows it again.
  if (!optionsShown && !anyPanel) {
    Show(mainPanel, true);
    Select(mainFirstItem);
  }
  if ((cancelButton && cancelButton->GetButtonDown()) || engine::Input::GetKeyDown(engine::Key::Escape)) Back();
}

// Leaves the new-game panel as it is; ReturnToSlots hides that one itself.
void MainMenu::HidePanels() {
  Show(mainPanel, false);
  Show(slotPanel, false);
  Show(confirmationPanel, false);
  Show(fourthPanel, false);
}

// Opens the confirmation panel; the slot panel itself is opened by ShowSlots.
void MainMenu::ShowSlotPanel() {
  HidePanels();
  Show(confirmationPanel, true);
  Select(confirmationFirstItem);
}

// Returns to the slots even when no deletion is pending. After a deletion the highlight goes to
// the slot just emptied rather than to the first one.
void MainMenu::ConfirmDelete() {
  HidePanels();
  Show(slotPanel, true);
  if (!pendingDelete) return;
  pendingDelete->DeleteSlot();
  Select(pendingDelete->GetComponent<HighlightTargetBase>());
}

void MainMenu::ShowSlots() {
  HidePanels();
  Show(slotPanel, true);
  Select(slotFirstItem);
}

void MainMenu::ShowMainPanel() {
  HidePanels();
  Show(mainPanel, true);
  Select(mainFirstItem);
}

void MainMenu::ReturnToSlots() {
  Show(newGamePanel, false);
  Show(slotPanel, true);
  Select(slotFirstItem);
}

void MainMenu::ShowNewGamePanel() {
  Show(newGamePanel, true);
  Show(slotPanel, false);
  Show(confirmationPanel, false);
  Select(newGameFirstItem);
}

// The gate for leaving the menu: the first call sets the flag, spawns the fader and returns true,
// and later calls return false. Call it only when the departure is certain, because it locks the
// menu.
bool MainMenu::Leave() {
  if (busy) return false;
  busy = true;
  SpawnFader(*this, faderPrefab);
  return true;
}

void MainMenu::LoadFixedScene(std::string sceneName) {
  if (Leave()) StartCoroutine(LoadSceneAfterDelay(std::move(sceneName)));
}

void MainMenu::LoadConfiguredScene() { LoadFixedScene(configuredScene); }

// The wait is part of the load routine, so this only passes on its coroutine.
engine::Coroutine MainMenu::LoadSceneAfterDelay(std::string sceneName) {
  return LoadSceneRoutine(std::move(sceneName), {.indicator = true,
                                                 .wait = config::kMainMenuLoadWait,
                                                 .remap = SceneLoadSteps::Remap::No,
                                                 .logPrefix = "Main menu loads "});
}

// Relies on a save slot having been submitted before, which sets the name sent here.
void MainMenu::StartNewGame() {
  if (Leave()) EventBus<OnNewGameRequest>::Raise(chosenSaveName);
}

// Chapters count from 1 and progress from 0: chapter 3 needs progress of at least 2 and loads the
// scene at index 2. Progress 0 opens chapter 1 alone, and -1 opens none.
void MainMenu::LoadChapter(std::int32_t chapter) {
  const auto progress = SaveStateManager::LoadProgressRecord();
  if (!progress || chapter < 1 || chapter > static_cast<std::int32_t>(config::kChapterSceneNames.size())) return;
  if (progress->progress < chapter - 1) return;
  // Comes after all the checks, so a refused chapter neither locks the menu nor spawns a fader.
  if (!Leave()) return;
  EventBus<OnLoadChapterRequest>::Raise(
      MainMenuRecord{chosenSaveName, std::string(config::kChapterSceneNames[static_cast<std::size_t>(chapter - 1)])});
}

// Update sees the active pause menu and so does not bring the main panel back over the options.
void MainMenu::OpenOptions() {
  if (!pauseMenu) return;
  pauseMenu->gameObject().SetActive(true);
  if (pauseMenu->canvasRoot) pauseMenu->canvasRoot->SetActive(true);
  pauseMenu->ShowOptions();
  Show(mainPanel, false);
}

void MainMenu::Quit() { engine::Application::Quit(); }

void MainMenu::OnItemSubmitted(engine::Ref<HighlightTargetBase> item) {
  if (busy || !item) return;
  const auto slot = item->GetComponent<SaveSlotView>();
  // An item that is not a save slot carries out its own action.
  if (!slot) {
    item->Submit();
    return;
  }
  chosenSaveName = slot->slotName;
  const auto progress = SaveStateManager::LoadProgressRecord();
  // A missing record and a progress of -1 both mean no game has been started, so the slot offers a
  // new game whatever it holds.
  if (!progress || progress->progress == -1) {
    ShowNewGamePanel();
  } else if (!slot->empty) {
    // Same steps as Leave; the check at the top has already ruled out a busy menu.
    busy = true;
    SpawnFader(*this, faderPrefab);
    engine::Log::Info("Continuing {}", chosenSaveName);
    EventBus<OnContinueRequest>::Raise(chosenSaveName);
  } else {
    GlobalGameState::playTime = 0;
    ShowNewGamePanel();
  }
}

// Goes one level up: new game or confirmation to the slots, slots or fourth panel to the main
// panel, and no further from there.
void MainMenu::Back() {
  const std::array<engine::Ref<engine::GameObject>, 5> panels = {mainPanel, slotPanel, confirmationPanel,
                                                                 fourthPanel, newGamePanel};
  // Acts only when exactly one panel is showing. With the options open and the main panel hidden
  // the count is 0, so the cancel key changes nothing here.
  if (std::ranges::count_if(panels, Shown) != 1) return;
  if (Shown(slotPanel) || Shown(fourthPanel)) {
    ShowMainPanel();
  } else if (Shown(confirmationPanel)) {
    ShowSlots();
  } else if (Shown(newGamePanel)) {
    ReturnToSlots();
  }
}
