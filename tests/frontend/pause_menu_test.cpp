/*
 * Tests the pause menu in a gameplay scene: opening and closing, the way back between panels, and
 * the language, audio and display settings. Build loads the scene and steps a frame, after which
 * the menu has hidden itself; a test then opens it by event or call and reads panels, widgets and
 * settings. Pausing touches global state, the paused flag and the time scale, and the scale is
 * checked only after a further frame.
 */
#include "frontend/pause_menu.h"

#include <gmock/gmock.h>

#include "core/global_game_state.h"
#include "core/options_panel.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_game_writer.h"
#include "core/persistence/save_state_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "frontend/audio/audio_volume_settings.h"
#include "interaction/highlight_target.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class PauseMenuTest : public WorldTest {
 protected:
  /// A gameplay scene with the menu, its panels, sliders and labels.
  void Build(const std::string& sceneName = "Gameplay") {
    LoadScene(sceneName, [&] {
      const auto root = GameObject::Create("PauseCanvas");
      root->AddComponent<ui::Canvas>();
      menu = GameObject::Create("PauseMenu")->AddComponent<PauseMenu>([&](PauseMenu& m) {
        m.canvasRoot = root;
        // The panels are children of the menu object, so hiding the menu hides them all whatever
        // their own flags say.
        const auto panel = [&](const char* name) { return GameObject::Create(name, &m.transform()); };
        m.pauseMainPanel = panel("PauseMain");
        m.optionsPanel = panel("Options");
        m.audioPanel = panel("Audio");
        m.displayPanel = panel("Display");
        m.languagePanel = panel("Language");
        m.mainFirstItem = GameObject::Create("Resume", &m.pauseMainPanel->transform())->AddComponent<HoverHighlight>();
        const auto slider = [&](const char* name) { return GameObject::Create(name, &m.audioPanel->transform())->AddComponent<ui::Slider>(); };
        m.masterSlider = slider("Master");
        m.channel0Slider = slider("Channel0");
        m.channel1Slider = slider("Channel1");
        m.channel2Slider = slider("Channel2");
        m.textLabel = GameObject::Create("TextLabel")->AddComponent<ui::Text>();
        m.voiceLabel = GameObject::Create("VoiceLabel")->AddComponent<ui::Text>();
        // With this flag set, the menu fills the dropdown placed under the language panel on the
        // next line.
        m.fillLanguageList = true;
        GameObject::Create("LanguageList", &m.languagePanel->transform())->AddComponent<ui::Dropdown>();
      });
    });
    Step();
  }

  // Uses the state in the hierarchy, so nothing is listed while the menu itself is closed, even if
  // a panel's own flag is on. Names follow the order of this list.
  [[nodiscard]] std::vector<std::string> ShownPanels() const {
    std::vector<std::string> shown;
    for (const auto& panel : {menu->pauseMainPanel, menu->optionsPanel, menu->audioPanel, menu->displayPanel,
                              menu->languagePanel}) {
      if (panel->activeInHierarchy()) shown.push_back(panel->name());
    }
    return shown;
  }

  Ref<PauseMenu> menu;
};

// The save request has to go out while the game still counts as running. The listener notes the
// paused flag at that moment; a single false proves both the order and that only one request was
// raised.
TEST_F(PauseMenuTest, WaitsHiddenThenOpensWithTheSaveRequestBeforeTimeStops) {
  Build();
  EXPECT_FALSE(menu->gameObject().activeSelf());
  EXPECT_FALSE(menu->canvasRoot->activeSelf());
  std::vector<bool> pausedAtSave;
  struct Listener : Object {
    std::vector<bool>* seen;
    void Hear() { seen->push_back(GlobalGameState::paused); }
  } listener;
  listener.seen = &pausedAtSave;
  Subscription listening;
  listening.Listen<OnSaveGameRequest>({&listener, &Listener::Hear});
  EventBus<OnPauseToggle>::Raise();
  // Ends the subscription as soon as the event has been heard. The listener is declared before it
  // and so outlives it, which keeps the callback's target valid.
  listening.Reset();
  EXPECT_THAT(pausedAtSave, testing::ElementsAre(false));
  EXPECT_TRUE(GlobalGameState::paused);
  EXPECT_EQ(menu->canvasRoot->GetComponent<ui::Canvas>()->sortOrder, 4);
  EXPECT_THAT(ShownPanels(), testing::ElementsAre("PauseMain"));
  Step();
  EXPECT_EQ(Time::timeScale(), 0);
}

// Audio, display and language lead back to the options, and options to the main panel. With two
// panels shown, with none, or with a dropdown open, Back changes nothing.
TEST_F(PauseMenuTest, BackActsOnlyWithExactlyOnePanelShown) {
  Build();
  menu->Open();
  const struct {
    std::vector<const char*> shown;
    bool listOpen;
    std::vector<std::string> after;
  } cases[] = {
      {{"Options"}, false, {"PauseMain"}},
      {{"Audio"}, false, {"Options"}},
      {{"Display"}, false, {"Options"}},
      {{"Language"}, false, {"Options"}},
      {{"Language"}, true, {"Language"}},
      {{"Audio", "Display"}, false, {"Audio", "Display"}},
      {{}, false, {}},
  };
  for (const auto& c : cases) {
    menu->HidePanels();
    for (const char* name : c.shown) menu->transform().FindChild(name)->gameObject().SetActive(true);
    // Any object set as owner stands for an open list, so the menu's own object serves here.
    OpenDropdownOwner::object = c.listOpen ? Ref<GameObject>(&menu->gameObject()) : nullptr;
    menu->Back();
    EXPECT_EQ(ShownPanels(), c.after) << testing::PrintToString(c.shown) << c.listOpen;
  }
  OpenDropdownOwner::object = nullptr;
  // From the main panel Back closes the menu: the pause flag drops at once, and the time scale is
  // back at 1 after the next frame.
  menu->ShowMainPanel();
  menu->Back();
  EXPECT_FALSE(menu->gameObject().activeSelf());
  EXPECT_FALSE(GlobalGameState::paused);
  Step();
  EXPECT_EQ(Time::timeScale(), 1);
}

// The selector and the stored language differ only in the first two places: stored 0 is selector
// 1, "Deutsch", and stored 1 is selector 0, "English". From 2 on the numbers agree in the cases
// checked, up to 11 for "Polski".
TEST_F(PauseMenuTest, LanguageSelectorsSwapTheFirstTwoLanguagesWrapAndApplyAtOnce) {
  Build();
  const struct {
    std::int32_t textLanguage;
    std::int32_t selector;
    const char* label;
  } opened[] = {{0, 1, "Deutsch"}, {1, 0, "English"}, {2, 2, "Español"}, {11, 11, "Polski"}};
  for (const auto& c : opened) {
    GameSettings::textLanguage = c.textLanguage;
    menu->ShowLanguage();
    EXPECT_EQ(menu->textSelector, c.selector) << c.textLanguage;
    EXPECT_EQ(menu->textLabel->text, c.label);
    // Opening the panel must only show the setting; a conversion written back here would swap the
    // first two languages on each visit.
    EXPECT_EQ(GameSettings::textLanguage, c.textLanguage);
  }
  GameSettings::textLanguage = 0;
  menu->ShowLanguage();
  menu->NextTextLanguage();
  // Stored 0 opens at selector 1, so the next one is selector 2, stored as 2.
  EXPECT_EQ(GameSettings::textLanguage, 2);
  menu->textSelector = 11;
  // 11 is the last selector. The next wraps to 0, which is stored as 1, and stepping back from
  // there returns to 11.
  menu->NextTextLanguage();
  EXPECT_EQ(menu->textSelector, 0);
  EXPECT_EQ(GameSettings::textLanguage, 1);
  menu->PreviousTextLanguage();
  EXPECT_EQ(GameSettings::textLanguage, 11);

  GameSettings::voiceLanguage = 0;
  menu->ShowLanguage();
  EXPECT_EQ(menu->voiceSelector, 1);
  // There are just two voices, so the step from selector 1 wraps to 0, stored as 1.
  menu->NextVoice();
  EXPECT_EQ(menu->voiceSelector, 0);
  EXPECT_EQ(GameSettings::voiceLanguage, 1);
  EXPECT_EQ(menu->voiceLabel->text, "English");
}

TEST_F(PauseMenuTest, TheLanguageListHasElevenNamesAndSavingHidesThePanelForATenthOfARealSecond) {
  Build();
  const auto list = menu->languagePanel->GetComponentInChildren<ui::Dropdown>();
  ASSERT_EQ(list->options.size(), 11U);
  EXPECT_EQ(list->options[9], "한국어");
  // "Polski" has position 10 in this list but number 11 in the selectors, so a list position
  // cannot be used directly as a language number.
  EXPECT_EQ(list->options[10], "Polski");

  menu->Open();
  menu->ShowLanguage();
  menu->SaveLanguage();
  EXPECT_FALSE(menu->languagePanel->activeSelf());
  // At 0.05 s the panel is still hidden; 0.07 s more make 0.12 s, past the tenth. The time scale
  // stays at 0 throughout, so the wait has to run on real time.
  StepSeconds(0.05f);
  EXPECT_FALSE(menu->languagePanel->activeSelf());
  StepSeconds(0.07f);
  EXPECT_TRUE(menu->languagePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(PauseMenuTest, RevertRestoresTheVolumesBothShownAndHeard) {
  const auto bank = CreateAsset<audio::Bank>();
  // The mixer paths must be loaded before volumes are applied, so that there is something to set
  // and to read back at the end.
  bank->vcas = {"vca:/Master", "vca:/Music", "vca:/Effects", "vca:/Voices"};
  audio::Runtime::LoadBank(bank);
  Build();
  menu->Open();
  AudioVolumeSettings::masterVolume = 0.8f;
  AudioVolumeSettings::ApplyAll();
  // Opening the audio panel fixes the values that a revert returns to: 0.8 here. The 0.3 set
  // afterwards is the change to be undone.
  menu->ShowAudio();
  AudioVolumeSettings::masterVolume = 0.3f;
  AudioVolumeSettings::ApplyAll();
  menu->RevertAudio();
  EXPECT_FLOAT_EQ(AudioVolumeSettings::masterVolume, 0.8f);
  EXPECT_FLOAT_EQ(menu->masterSlider->value(), 0.8f);
  audio::Mixer vca;
  // Starts at a value no volume has, so a read that fills in nothing cannot pass for 0.8.
  float heard = -1;
  ASSERT_TRUE(audio::Runtime::GetVca("vca:/Master", vca).ok());
  ASSERT_TRUE(vca.GetVolume(heard).ok());
  EXPECT_FLOAT_EQ(heard, 0.8f);
  EXPECT_THAT(ShownPanels(), testing::ElementsAre("Options"));
}

TEST_F(PauseMenuTest, QuittingReachesTheMainMenuAndNoLaterLoadFollows) {
  Build();
  // The target scene must be known to the scene manager before the menu asks for it.
  SceneManager::AddScene("MainMenuMobile", [] {});
  Spawn<GlobalGameState>("GameState");
  Spawn<SaveStateManager>("SaveStateManager");
  Step(2);
  menu->faderPrefab = GameObject::Create("Fader");
  menu->Open();
  Step();
  menu->QuitToMainMenu();
  Step(3);
  EXPECT_EQ(SceneManager::activeScene().name, "MainMenuMobile");
  EXPECT_FALSE(GlobalGameState::paused);
  // Two more seconds leave room for a delayed second load, which would show as a change of scene.
  StepSeconds(2);
  EXPECT_EQ(SceneManager::activeScene().name, "MainMenuMobile");
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PauseMenuTest, TheDisplayPanelShowsTheSavedChoicesAndResetsToTheDefaults) {
  Build();
  const auto backend = Spawn<SaveFileBackend>("SaveFileBackend");
  backend->Load(false);
  menu->brightnessSlider = GameObject::Create("Brightness", &menu->displayPanel->transform())->AddComponent<ui::Slider>();
  // Widens the range first, so that the saved brightness of 1.5 fits the slider when the panel
  // opens.
  menu->brightnessSlider->SetMaxValue(2);
  menu->fullScreenToggle = GameObject::Create("FullScreen")->AddComponent<ui::Toggle>();
  menu->controlsFlagToggle = GameObject::Create("ControlsFlag")->AddComponent<ui::Toggle>();
  for (auto& button : menu->sizeButtons) button = GameObject::Create("Size")->AddComponent<ui::Image>();
  for (auto& button : menu->scaleButtons) button = GameObject::Create("Scale")->AddComponent<ui::Image>();
  // Brightness, text size and overlay flag differ from the defaults, so both showing the record
  // and resetting it are visible. Full screen already equals its default, which is why it is
  // switched off by hand before the reset.
  const ControlsOptionsRecord saved{.fullScreen = true, .brightness = 1.5f, .textSize = 1, .scaleMode = 1, .overlayFlag = false};
  SaveGameWriter::SaveControlsOptions(GlobalGameState::controlsRecordKey, saved);

  menu->Open();
  menu->ShowDisplay();
  EXPECT_FLOAT_EQ(menu->brightnessSlider->value(), 1.5f);
  EXPECT_EQ(menu->sizeChoice, 1);
  EXPECT_FALSE(menu->controlsFlagToggle->isOn());
  // A choice that is not saved is gone when the panel opens again.
  menu->SetControlsSize(2);
  // The dark red marks the chosen button and the pale cream one that is not chosen.
  EXPECT_EQ(menu->sizeButtons[2]->color, (Color{0.549f, 0.22f, 0.251f, 1}));
  menu->Back();
  menu->ShowDisplay();
  EXPECT_EQ(menu->sizeChoice, 1);
  EXPECT_EQ(menu->sizeButtons[2]->color, (Color{0.9843f, 0.949f, 0.8471f, 1}));
  EXPECT_EQ(menu->scaleButtons[1]->color, (Color{0.549f, 0.22f, 0.251f, 1}));

  menu->fullScreenToggle->SetIsOn(false);
  // The reset sets the widgets and also writes the record: the last check reads text size 0 from
  // storage although nothing here asked for a save.
  menu->ResetDisplay();
  EXPECT_FLOAT_EQ(menu->brightnessSlider->value(), 1);
  EXPECT_EQ(menu->sizeChoice, 0);
  EXPECT_EQ(menu->sizeButtons[0]->color, (Color{0.549f, 0.22f, 0.251f, 1}));
  EXPECT_TRUE(menu->fullScreenToggle->isOn());
  EXPECT_TRUE(menu->controlsFlagToggle->isOn());
  EXPECT_EQ(SaveGameWriter::LoadControlsOptions(GlobalGameState::controlsRecordKey)->textSize, 0);
}

}  // namespace
