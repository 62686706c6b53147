/*
 * Runs the pause menu and its five panels: opening it stops game time, closing it resumes it, and
 * in the menu scenes the same object serves as an options screen. Showing a settings panel copies
 * the static settings into its widgets and into choice fields. The size and scale choices wait in
 * those fields until they are saved, a language choice reaches GameSettings at once, and the audio
 * panel keeps a snapshot to return to. Panels are switched by hiding all of them first, because
 * Back acts only when it finds exactly one shown.
 */
#include "frontend/pause_menu.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "control/controls_overlay_manager.h"
#include "core/events.h"
#include "core/global_game_state.h"
#include "core/options_panel.h"
#include "core/persistence/controls_options_settings.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/localised_text.h"
#include "core/persistence/save_game_writer.h"
#include "core/persistence/save_storage.h"
#include "core/persistence/text_language.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "frontend/audio/audio_volume_settings.h"
#include "frontend/config.h"
#include "frontend/scene_transitions.h"
#include "interaction/highlight_target.h"

namespace {

const engine::Register<PauseMenu> registerPauseMenu{
    "The in-game pause menu, and in the menu scenes the main menu's options screen."};
const engine::Register<PauseCameraEffect> registerPauseCameraEffect{
    "The main camera's effect while the game is paused; the pause menu switches it on and off."};

using engine::Ref;

void Show(const Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Looks at the whole hierarchy: a panel that is switched on below a hidden parent does not count
// as shown.
bool Shown(const Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

void SetSlider(const Ref<engine::ui::Slider>& slider, float value) {
  if (slider) slider->SetValue(value);
}

void SetToggle(const Ref<engine::ui::Toggle>& toggle, bool on) {
  if (toggle) toggle->SetIsOn(on);
}

// The fallback stands in for a toggle that the menu does not have, so a save can still fill its
// record.
bool ToggleOr(const Ref<engine::ui::Toggle>& toggle, bool otherwise) { return toggle ? toggle->isOn() : otherwise; }

void Select(const Ref<HighlightTargetBase>& item) { EventBus<OnSelectUiObject>::Raise(item); }

void RefreshLocalisedTexts() {
  for (const auto& text : engine::FindObjectsOfType<LocalisedText>()) text->Refresh();
}

void ApplyToOverlay(std::int32_t scale, std::int32_t size, bool flag) {
  if (const auto overlay = ControlsOverlayManager::Find()) overlay->ApplyOptions(scale, size, flag);
}

// The selector must be checked before the call, as RefreshLanguageLabels does: a negative one
// would turn into a huge index.
std::string LanguageName(std::int32_t selector) {
  return std::string(config::kLanguageNames[static_cast<std::size_t>(selector)]);
}

bool InRange(std::int32_t value, std::int32_t first, std::int32_t last) { return value >= first && value <= last; }

/// Selector 0 stands for text language 1 and 1 for 0; the others for their own number. The mapping is its
/// own inverse.
std::int32_t SwapFirstTwo(std::int32_t index) { return index == 0 ? 1 : index == 1 ? 0 : index; }

/// The text language that a selector stands for; none outside the list.
std::optional<TextLanguage> LanguageOfSelector(std::int32_t selector) {
  return TextLanguageFromNumber(SwapFirstTwo(selector));
}

constexpr std::int32_t kLastTextSelector = static_cast<std::int32_t>(kTextLanguageCount) - 1;

}  // namespace

void PauseCameraEffect::SetOnMainCamera(bool on) {
  const auto camera = engine::Camera::main();
  if (!camera) return;
  if (const auto effect = camera->GetComponent<PauseCameraEffect>()) effect->SetEnabled(on);
}

void PauseMenu::Describe(engine::TypeInfo& type) {
  type.Field("canvasRoot", &PauseMenu::canvasRoot);
  type.Field("faderPrefab", &PauseMenu::faderPrefab);
  type.Field("optionsPanel", &PauseMenu::optionsPanel);
  type.Field("pauseMainPanel", &PauseMenu::pauseMainPanel);
  type.Field("audioPanel", &PauseMenu::audioPanel);
  type.Field("displayPanel", &PauseMenu::displayPanel);
  type.Field("languagePanel", &PauseMenu::languagePanel);
  type.Field("mainFirstItem", &PauseMenu::mainFirstItem);
  type.Field("optionsFirstItem", &PauseMenu::optionsFirstItem);
  type.Field("audioFirstItem", &PauseMenu::audioFirstItem);
  type.Field("displayFirstItem", &PauseMenu::displayFirstItem);
  type.Field("masterSlider", &PauseMenu::masterSlider);
  type.Field("channel2Slider", &PauseMenu::channel2Slider);
  type.Field("channel0Slider", &PauseMenu::channel0Slider);
  type.Field("channel1Slider", &PauseMenu::channel1Slider);
  type.Field("fullScreenToggle", &PauseMenu::fullScreenToggle);
  type.Field("brightnessSlider", &PauseMenu::brightnessSlider);
  type.Field("brightnessText", &PauseMenu::brightnessText);
  type.Field("brightnessStyledText", &PauseMenu::brightnessStyledText);
  type.Field("subtitlesToggle", &PauseMenu::subtitlesToggle);
  type.Field("storyOptionToggle", &PauseMenu::storyOptionToggle);
  type.Field("vibrationToggle", &PauseMenu::vibrationToggle);
  type.Field("controlsFlagToggle", &PauseMenu::controlsFlagToggle);
  type.Field("voiceLabel", &PauseMenu::voiceLabel);
  type.Field("textLabel", &PauseMenu::textLabel);
  type.Field("sizeButtons", &PauseMenu::sizeButtons);
  type.Field("scaleButtons", &PauseMenu::scaleButtons);
  type.Field("fillLanguageList", &PauseMenu::fillLanguageList);
  type.Operation("Open", &PauseMenu::Open);
  type.Operation("Back", &PauseMenu::Back);
  type.Operation("Close", &PauseMenu::Close);
  type.Operation("ShowMainPanel", &PauseMenu::ShowMainPanel);
  type.Operation("ShowOptions", &PauseMenu::ShowOptions);
  type.Operation("HidePanels", &PauseMenu::HidePanels);
  type.Operation("ShowAudio", &PauseMenu::ShowAudio);
  type.Operation("SaveAudio", &PauseMenu::SaveAudio);
  type.Operation("RevertAudio", &PauseMenu::RevertAudio);
  type.Operation("ReloadAudio", &PauseMenu::ReloadAudio);
  type.Operation("SetAllVolumesToOne", &PauseMenu::SetAllVolumesToOne);
  type.Operation("QuitToMainMenu", &PauseMenu::QuitToMainMenu);
  type.Operation("ShowDisplay", &PauseMenu::ShowDisplay);
  type.Operation("ResetDisplay", &PauseMenu::ResetDisplay);
  type.Operation("SaveDisplay", &PauseMenu::SaveDisplay);
  type.Operation("SetControlsSize", &PauseMenu::SetControlsSize);
  type.Operation("SetControlsScale", &PauseMenu::SetControlsScale);
  type.Operation("SetControlsFlag", &PauseMenu::SetControlsFlag);
  type.Operation("RefreshDisplayButtons", &PauseMenu::RefreshDisplayButtons);
  type.Operation("ShowLanguage", &PauseMenu::ShowLanguage);
  type.Operation("PreviousTextLanguage", &PauseMenu::PreviousTextLanguage);
  type.Operation("NextTextLanguage", &PauseMenu::NextTextLanguage);
  type.Operation("PreviousVoice", &PauseMenu::PreviousVoice);
  type.Operation("NextVoice", &PauseMenu::NextVoice);
  type.Operation("RefreshLanguageLabels", &PauseMenu::RefreshLanguageLabels);
  type.Operation("ApplyTextLanguage", &PauseMenu::ApplyTextLanguage);
  type.Operation("ApplyVoiceLanguage", &PauseMenu::ApplyVoiceLanguage);
  type.Operation("SaveLanguage", &PauseMenu::SaveLanguage);
}

// Asked anew at each use. The answer decides whether the menu hides itself at start and whether
// leaving the options hides the object or leads to the pause main panel.
bool PauseMenu::InMenuScene() {
  const std::string& name = engine::SceneManager::activeScene().name;
  return std::ranges::find(config::kMenuSceneNames, name) != config::kMenuSceneNames.end();
}

void PauseMenu::Awake() {
  // Inactive objects are included, since items on panels that are still hidden must be found as
  // well.
  for (const auto& item : gameObject().GetComponentsInChildren<HighlightTargetBase>(engine::Inactive::Include)) {
    const std::string& name = item->gameObject().name();
    // An item that was already assigned wins; otherwise the first one with this name is kept.
    if (name == config::kDisplayFirstItemName && !displayFirstItem) displayFirstItem = item;
    if (std::ranges::find(config::kHiddenMenuItemNames, name) != config::kHiddenMenuItemNames.end())
      item->gameObject().SetActive(false);
  }
  for (const auto& button : gameObject().GetComponentsInChildren<engine::ui::Button>(engine::Inactive::Include)) {
    const std::string& name = button->gameObject().name();
    if (std::ranges::find(config::kHiddenButtonNames, name) != config::kHiddenButtonNames.end())
      button->gameObject().SetActive(false);
  }
  Ref<engine::Transform> at = &transform();
  // Goes down one child name at a time. A missing step leaves a null that the later steps skip, so
  // a menu without this branch loses nothing. The path must name at least one child: with an empty
  // one the menu's own object would be destroyed.
  for (const std::string_view name : config::kRemovedMenuPath) {
    if (at) at = at->FindChild(name);
  }
  if (at) engine::Destroy(&at->gameObject());
  if (fillLanguageList) FillLanguageList();
}

void PauseMenu::Start() {
  // These subscriptions have to outlast the deactivation below, because OnPauseToggle is what
  // opens the hidden menu again. That is why they end in OnDestroy and not when the object is
  // disabled.
  listening_.Listen<OnPauseToggle>({this, &PauseMenu::Open})
      .Listen<OnMenuSubmit>({this, &PauseMenu::OnItemSubmitted})
      .Listen<::OnAudioSettingsLoaded>({this, &PauseMenu::OnAudioSettingsLoaded})
      .Listen<OnMenuBack>({this, &PauseMenu::Back});
  if (!InMenuScene()) {
    Show(canvasRoot, false);
    gameObject().SetActive(false);
  }
}

void PauseMenu::OnDestroy() {
  listening_.Reset();
}

void PauseMenu::Update() {
  if (brightnessSlider) {
    // Two decimals in every case: a value of 0.5 reads 0.50.
    const std::string value = fmt::format("{:.2f}", brightnessSlider->value());
    if (brightnessText) brightnessText->text = value;
    if (brightnessStyledText) brightnessStyledText->text = value;
  }
  // The Escape that opened the menu in this frame does not also close it.
  if (engine::Input::GetKeyDown(engine::Key::Escape) && engine::Time::frameCount() != openedFrame_) Back();
}

void PauseMenu::Open() {
  openedFrame_ = engine::Time::frameCount();
  // Requested before the pause flag and the time scale change, while the game still counts as
  // running.
  EventBus<OnSaveGameRequest>::Raise();
  GlobalGameState::paused = true;
  gameObject().SetActive(true);
  Show(canvasRoot, true);
  if (canvasRoot) {
    if (const auto canvas = canvasRoot->GetComponent<engine::ui::Canvas>())
      canvas->sortOrder = config::kPauseMenuSortingOrder;
  }
  if (pauseMainPanel) {
    if (const auto child = pauseMainPanel->transform().FindChild(config::kPauseHiddenChildName))
      child->gameObject().SetActive(false);
  }
  // From here scaled time stands still, so anything the open menu waits for must run on real time,
  // as ReshowLanguagePanel does.
  engine::Time::SetTimeScale(0);
  ShowMainPanel();
  PauseCameraEffect::SetOnMainCamera(true);
}

void PauseMenu::Close() {
  // Raised when the pause ends; Open does not raise it.
  EventBus<OnPauseAudio>::Raise();
  engine::Time::SetTimeScale(1);
  GlobalGameState::paused = false;
  Show(canvasRoot, false);
  gameObject().SetActive(false);
  PauseCameraEffect::SetOnMainCamera(false);
}

void PauseMenu::ShowMainPanel() {
  // The menu scenes have no use for the pause main panel, so leaving the options just hides this
  // object. The panels keep their state in that case, and neither the time scale nor the pause
  // flag is touched.
  if (InMenuScene()) {
    gameObject().SetActive(false);
    return;
  }
  HidePanels();
  Show(pauseMainPanel, true);
  Select(mainFirstItem);
}

void PauseMenu::ShowOptions() {
  HidePanels();
  Show(optionsPanel, true);
  Select(optionsFirstItem);
  // The language panel leads back here, so the texts are refreshed for a language chosen there.
  RefreshLocalisedTexts();
}

// Must cover the same panels as Back. One left out here would stay on beside the next panel, and
// Back would then count two and do nothing.
void PauseMenu::HidePanels() {
  for (const auto& panel : {pauseMainPanel, optionsPanel, audioPanel, displayPanel, languagePanel}) Show(panel, false);
}

// Goes up one level: the main panel closes the menu, the options lead to the main panel, and the
// other three lead to the options.
void PauseMenu::Back() {
  const std::array<Ref<engine::GameObject>, 5> panels = {pauseMainPanel, optionsPanel, audioPanel, displayPanel,
                                                         languagePanel};
  // The subscription to OnMenuBack stays alive while the menu is hidden; the count is then 0 and
  // the event is ignored. The same happens in the short gap in which SaveLanguage has hidden its
  // panel.
  if (std::ranges::count_if(panels, Shown) != 1) return;
  if (Shown(pauseMainPanel)) {
    Close();
  } else if (Shown(optionsPanel)) {
    ShowMainPanel();
  } else if (Shown(audioPanel) || Shown(displayPanel)) {
    // This way out neither saves nor reverts. Changed volumes stay as they are, and unsaved size
    // and scale choices are replaced by the settings when ShowDisplay next runs.
    ShowOptions();
  } else if (!OpenDropdownOwner::IsSet()) {
    ShowOptions();
  } else {
    engine::Log::Error("A list is open: the language panel stays");
  }
}

// Four floats in the order channel 0, master, channel 1, channel 2; a swapped pair would still
// compile.
void PauseMenu::SetSliders(float channel0, float master, float channel1, float channel2) {
  SetSlider(channel0Slider, channel0);
  SetSlider(masterSlider, master);
  SetSlider(channel1Slider, channel1);
  SetSlider(channel2Slider, channel2);
}

void PauseMenu::ShowAudio() {
  engine::Log::Info("Showing the audio panel");
  HidePanels();
  Show(audioPanel, true);
  // Taken before the sliders are set, so it holds the volumes from before the panel opened,
  // whatever a slider's listeners do. RevertAudio restores from it.
  audioSnapshot = std::make_shared<AudioSettingsRecord>(AudioVolumeSettings::CurrentRecord());
  SetSliders(AudioVolumeSettings::channel0Volume, AudioVolumeSettings::masterVolume,
             AudioVolumeSettings::channel1Volume, AudioVolumeSettings::channel2Volume);
  // A missing slider is logged as -1.
  const auto shown = [](const Ref<engine::ui::Slider>& slider) { return slider ? slider->value() : -1.0f; };
  engine::Log::Info("The volume sliders show master {}, channel 0 {}, channel 1 {}, channel 2 {}", shown(masterSlider),
                    shown(channel0Slider), shown(channel1Slider), shown(channel2Slider));
  Select(audioFirstItem);
}

void PauseMenu::RevertAudio() {
  HidePanels();
  Select(mainFirstItem);
  // Before the first ShowAudio there is no snapshot, and the method only returns to the options.
  // The snapshot is not cleared afterwards, so a second revert restores the same volumes until
  // ShowAudio takes a new one.
  if (audioSnapshot) {
    AudioVolumeSettings::channel1Volume = audioSnapshot->channel1Volume;
    AudioVolumeSettings::channel2Volume = audioSnapshot->channel2Volume;
    AudioVolumeSettings::channel0Volume = audioSnapshot->channel0Volume;
    AudioVolumeSettings::masterVolume = audioSnapshot->masterVolume;
    SetSliders(audioSnapshot->channel0Volume, audioSnapshot->masterVolume, audioSnapshot->channel1Volume,
               audioSnapshot->channel2Volume);
    // What the player sees restored is also what they hear.
    AudioVolumeSettings::ApplyAll();
  }
  ShowOptions();
}

void PauseMenu::SaveAudio() {
  // Only the record's key is passed: the volumes are not collected from the sliders here.
  SaveGameWriter::SaveAudioSettings(GlobalGameState::audioRecordKey);
  ShowOptions();
}

void PauseMenu::ReloadAudio() {
  (void)SaveGameWriter::LoadAudioSettings(GlobalGameState::audioRecordKey);
  engine::Log::Info("Audio settings reloaded; channel 1 at {}", AudioVolumeSettings::channel1Volume);
}

void PauseMenu::SetAllVolumesToOne() {
  AudioVolumeSettings::SetAllToOne();
  // No slider is set here; the event is what tells the listeners that the volumes have changed.
  EventBus<OnVolumeSlidersRefresh>::Raise();
}

// Moves the sliders only and writes no volume itself. Without a record they stay where they are.
void PauseMenu::OnAudioSettingsLoaded(const AudioSettingsRecord* record) {
  if (!record) return;
  SetSlider(masterSlider, record->masterVolume);
  SetSlider(channel2Slider, record->channel2Volume);
  SetSlider(channel0Slider, record->channel0Volume);
  SetSlider(channel1Slider, record->channel1Volume);
}

// The navigator and the raycaster only report an item; its own Submit runs here, where a
// CooldownButton may still refuse it.
void PauseMenu::OnItemSubmitted(Ref<HighlightTargetBase> item) {
  if (item) item->Submit();
}

void PauseMenu::QuitToMainMenu() {
  // Carries the name of the scene being left, so it has to come before the load.
  EventBus<OnSceneChangeRequest>::Raise(engine::SceneManager::activeScene().name);
  // Follows the request, so that whatever its listeners may store is flushed as well.
  SaveStorage::Flush();
  SpawnFader(*this, faderPrefab);
  // Close does not run on this path. The time scale and the pause flag outlive the scene, so
  // without these two resets the main menu would start with its time stopped.
  engine::Time::SetTimeScale(1);
  GlobalGameState::paused = false;
  engine::SceneManager::LoadScene(config::kMainMenuSceneName);
}

// Copies brightness, size, scale and the overlay flag. The full-screen toggle is not among them;
// ResetDisplay sets it separately.
void PauseMenu::DisplayFromSettings() {
  SetSlider(brightnessSlider, ControlsOptionsSettings::Brightness);
  sizeChoice = ControlsOptionsSettings::textSize;
  scaleChoice = ControlsOptionsSettings::scaleMode;
  SetToggle(controlsFlagToggle, ControlsOptionsSettings::overlayFlag);
}

void PauseMenu::ShowDisplay() {
  HidePanels();
  Show(displayPanel, true);
  Select(displayFirstItem);
  // Loading has to come before the copy into the widgets, or they would show the values from
  // before the load.
  ControlsOptionsSettings::LoadAndApply();
  DisplayFromSettings();
  RefreshDisplayButtons();
  ApplyToOverlay(scaleChoice, sizeChoice, ToggleOr(controlsFlagToggle, true));
}

// Brings the settings, the widgets and the overlay to the defaults, but does not call for a record
// to be saved; that takes SaveDisplay.
void PauseMenu::ResetDisplay() {
  ControlsOptionsSettings::ResetToDefaults();
  DisplayFromSettings();
  ApplyToOverlay(scaleChoice, sizeChoice, ToggleOr(controlsFlagToggle, true));
  SetToggle(fullScreenToggle, ControlsOptionsSettings::fullScreen);
  RefreshDisplayButtons();
  EventBus<OnOptionWidgetsRefresh>::Raise();
}

// Builds the record from what the panel shows. Without their widgets, full screen and brightness
// keep the current setting, while the overlay flag falls back to true.
void PauseMenu::SaveDisplay() {
  ControlsOptionsRecord record;
  record.fullScreen = ToggleOr(fullScreenToggle, ControlsOptionsSettings::fullScreen);
  engine::Screen::fullScreen = record.fullScreen;
  record.brightness = brightnessSlider ? brightnessSlider->value() : ControlsOptionsSettings::Brightness;
  record.textSize = sizeChoice;
  record.scaleMode = scaleChoice;
  record.overlayFlag = ToggleOr(controlsFlagToggle, true);
  ApplyToOverlay(scaleChoice, sizeChoice, record.overlayFlag);
  // Brightness is the one value copied back into the settings here; size, scale and flag go to the
  // overlay and the record.
  ControlsOptionsSettings::Brightness = record.brightness;
  SaveGameWriter::SaveControlsOptions(GlobalGameState::controlsRecordKey, record);
}

// Changes the choice and the button colours only; the overlay and the record follow with
// SaveDisplay.
void PauseMenu::SetControlsSize(std::int32_t choice) {
  engine::Log::Error("Controls size {}", choice);
  sizeChoice = choice;
  RefreshDisplayButtons();
}

void PauseMenu::SetControlsScale(std::int32_t choice) {
  engine::Log::Error("Controls scale {}", choice);
  scaleChoice = choice;
  RefreshDisplayButtons();
}

void PauseMenu::SetControlsFlag(bool flag) {
  SetToggle(controlsFlagToggle, flag);
  RefreshDisplayButtons();
}

// Marks the button whose index equals the choice. The comparison is by value across signed and
// unsigned, so a choice of -1 or one past the end matches no button and leaves them all in their
// plain colour.
void PauseMenu::RefreshDisplayButtons() {
  for (std::size_t i = 0; i < sizeButtons.size(); ++i) {
    if (sizeButtons[i])
      sizeButtons[i]->color = std::cmp_equal(i, sizeChoice) ? config::kChosenButtonColour : config::kSizeButtonColour;
  }
  for (std::size_t i = 0; i < scaleButtons.size(); ++i) {
    if (scaleButtons[i])
      scaleButtons[i]->color =
          std::cmp_equal(i, scaleChoice) ? config::kChosenButtonColour : config::kScaleButtonColour;
  }
}

void PauseMenu::ShowLanguage() {
  HidePanels();
  Show(languagePanel, true);
  // The selector runs opposite to the setting: voice language 0 is selector 1 and 1 is selector 0.
  // ApplyVoiceLanguage uses the same subtraction to get back. A setting outside 0 and 1 leaves the
  // selector as it was.
  if (InRange(GameSettings::voiceLanguage, 0, 1)) voiceSelector = 1 - GameSettings::voiceLanguage;
  if (const auto language = TextLanguageFromNumber(GameSettings::textLanguage))
    textSelector = SwapFirstTwo(NumberOf(*language));
  // Must follow both selector assignments, because it also writes the selectors back to
  // GameSettings; stale ones would overwrite the player's languages.
  RefreshLanguageLabels();
  SetToggle(subtitlesToggle, GameSettings::subtitles);
  SetToggle(storyOptionToggle, GameSettings::storyOption);
  SetToggle(vibrationToggle, GameSettings::vibration);
}

// More than a repaint: after the labels, it applies both selectors to the settings, even when a
// label is missing.
void PauseMenu::RefreshLanguageLabels() {
  if (voiceLabel && InRange(voiceSelector, 0, 1)) voiceLabel->text = LanguageName(voiceSelector);
  if (textLabel && LanguageOfSelector(textSelector)) textLabel->text = LanguageName(textSelector);
  ApplyVoiceLanguage();
  ApplyTextLanguage();
}

void PauseMenu::ApplyTextLanguage() {
  // A selector that stands for no language leaves the setting unchanged.
  if (const auto language = LanguageOfSelector(textSelector)) GameSettings::textLanguage = NumberOf(*language);
}

void PauseMenu::ApplyVoiceLanguage() {
  if (InRange(voiceSelector, 0, 1)) GameSettings::voiceLanguage = 1 - voiceSelector;
}

// Steps through the selectors, not the language numbers: going from selector 2 to 1 changes the
// text language from 2 to 0. Below 0 it wraps to the last selector.
void PauseMenu::PreviousTextLanguage() {
  textSelector = textSelector <= 0 ? kLastTextSelector : textSelector - 1;
  RefreshLanguageLabels();
}

void PauseMenu::NextTextLanguage() {
  // Past the last selector it wraps to 0, which stands for text language 1.
  textSelector = textSelector >= kLastTextSelector ? 0 : textSelector + 1;
  RefreshLanguageLabels();
}

// With two voices this does the same as NextVoice: 0 becomes 1 and 1 becomes 0.
void PauseMenu::PreviousVoice() {
  voiceSelector = voiceSelector <= 0 ? 1 : voiceSelector - 1;
  RefreshLanguageLabels();
}

void PauseMenu::NextVoice() {
  voiceSelector = voiceSelector >= 1 ? 0 : voiceSelector + 1;
  RefreshLanguageLabels();
}

void PauseMenu::SaveLanguage() {
  GameSettingsRecord record;
  // Each of these three lines sets the live setting and the record together, so the two cannot
  // differ; a missing toggle keeps the current value.
  GameSettings::subtitles = record.subtitles = ToggleOr(subtitlesToggle, GameSettings::subtitles);
  GameSettings::storyOption = record.storyOption = ToggleOr(storyOptionToggle, GameSettings::storyOption);
  GameSettings::vibration = record.vibration = ToggleOr(vibrationToggle, GameSettings::vibration);
  // The story option is also kept as a story flag, which has to be updated along with the setting.
  GlobalGameState::SetStoryFlag(std::string(config::kStoryOptionFlagName), GameSettings::storyOption);
  // Both languages can be taken from the settings, since each step of a selector has already
  // applied them.
  record.textLanguage = GameSettings::textLanguage;
  record.voiceLanguage = GameSettings::voiceLanguage;
  SaveGameWriter::SaveSettingsRecord(GlobalGameState::settingsRecordKey, record);
  Show(languagePanel, false);
  StartCoroutine(ReshowLanguagePanel());
  RefreshLocalisedTexts();
}

engine::Coroutine PauseMenu::ReshowLanguagePanel() {
  // Real seconds, because the open menu holds the time scale at 0 and a wait on scaled time would
  // not end.
  co_await engine::RealSeconds(config::kLanguageReshowSeconds);
  Show(languagePanel, true);
}

void PauseMenu::FillLanguageList() {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < config::kLanguageNames.size(); ++i) {
    // Kept on purpose: the list shows eleven names, without Japanese's; the pause menu never reads its value.
    if (LanguageOfSelector(static_cast<std::int32_t>(i)) != TextLanguage::kJapanese)
      names.emplace_back(config::kLanguageNames[i]);
  }
  // Awake calls this while panels may still be hidden, so inactive lists are searched too.
  for (const auto& list : gameObject().GetComponentsInChildren<engine::ui::Dropdown>(engine::Inactive::Include)) {
    if (list->gameObject().name() != config::kLanguageListName) continue;
    // After the skipped name, a list position is one lower than the matching selector, so the two
    // must not be mixed.
    list->SetOptions(names);
    list->RefreshShownValue();
  }
}
