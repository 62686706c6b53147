#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/event_bus.h"
#include "core/persistence/save_records.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

class HighlightTargetBase;

/// The main camera's effect while the game is paused; the pause menu switches it on and off.
class PauseCameraEffect : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}

  /// Switches the effect on the main camera, if it has one.
  static void SetOnMainCamera(bool on);
};

/// The in-game pause menu, and in the menu scenes the main menu's options screen. It stops game time
/// while open and shows one of five panels: the pause main panel, the options, and under them the
/// audio, display and language panels.
class PauseMenu : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Open();
  /// One step back, or closes the menu: only while exactly one panel is shown.
  void Back();
  void Close();
  /// The pause main panel; in a menu scene, hides the menu instead.
  void ShowMainPanel();
  void ShowOptions();
  void HidePanels();

  void ShowAudio();
  void SaveAudio();
  /// The volumes as they were when the audio panel opened, heard again at once.
  void RevertAudio();
  void ReloadAudio();
  void SetAllVolumesToOne();
  void OnAudioSettingsLoaded(const AudioSettingsRecord* record);

  void OnItemSubmitted(engine::Ref<HighlightTargetBase> item);
  void QuitToMainMenu();

  void ShowDisplay();
  void ResetDisplay();
  void SaveDisplay();
  void SetControlsSize(std::int32_t choice);
  void SetControlsScale(std::int32_t choice);
  void SetControlsFlag(bool flag);
  void RefreshDisplayButtons();

  void ShowLanguage();
  void PreviousTextLanguage();
  void NextTextLanguage();
  void PreviousVoice();
  void NextVoice();
  void RefreshLanguageLabels();
  void ApplyTextLanguage();
  void ApplyVoiceLanguage();
  void SaveLanguage();

  /// Whether the active scene is one of the menu scenes.
  [[nodiscard]] static bool InMenuScene();

  /// Its `Canvas` comes in front when the menu opens.
  engine::Ref<engine::GameObject> canvasRoot;
  engine::Ref<engine::GameObject> faderPrefab;
  engine::Ref<engine::GameObject> optionsPanel;
  engine::Ref<engine::GameObject> pauseMainPanel;
  engine::Ref<engine::GameObject> audioPanel;
  engine::Ref<engine::GameObject> displayPanel;
  engine::Ref<engine::GameObject> languagePanel;
  engine::Ref<HighlightTargetBase> mainFirstItem;
  engine::Ref<HighlightTargetBase> optionsFirstItem;
  engine::Ref<HighlightTargetBase> audioFirstItem;
  /// Found by name at awake when not set.
  engine::Ref<HighlightTargetBase> displayFirstItem;
  engine::Ref<engine::ui::Slider> masterSlider;
  engine::Ref<engine::ui::Slider> channel2Slider;
  engine::Ref<engine::ui::Slider> channel0Slider;
  engine::Ref<engine::ui::Slider> channel1Slider;

  engine::Ref<engine::ui::Toggle> fullScreenToggle;
  engine::Ref<engine::ui::Slider> brightnessSlider;
  engine::Ref<engine::ui::Text> brightnessText;
  engine::Ref<engine::ui::StyledText> brightnessStyledText;
  engine::Ref<engine::ui::Toggle> subtitlesToggle;
  engine::Ref<engine::ui::Toggle> storyOptionToggle;
  engine::Ref<engine::ui::Toggle> vibrationToggle;
  engine::Ref<engine::ui::Toggle> controlsFlagToggle;
  /// 0 or 1: selector 0 is voice language 1, selector 1 voice language 0.
  std::int32_t voiceSelector = 0;
  engine::Ref<engine::ui::Text> voiceLabel;
  /// 0 to 11: selector 0 is text language 1, 1 is 0, the others their own number.
  std::int32_t textSelector = 0;
  engine::Ref<engine::ui::Text> textLabel;
  std::array<engine::Ref<engine::ui::Graphic>, 3> sizeButtons;
  std::int32_t sizeChoice = 0;
  std::array<engine::Ref<engine::ui::Graphic>, 2> scaleButtons;
  std::int32_t scaleChoice = 0;
  /// Set, awake fills the language drop-down.
  bool fillLanguageList = false;

  /// The volumes when the audio panel last opened.
  std::shared_ptr<AudioSettingsRecord> audioSnapshot;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetSliders(float channel0, float master, float channel1, float channel2);
  void DisplayFromSettings();
  void FillLanguageList();
  engine::Coroutine ReshowLanguagePanel();

  std::int64_t openedFrame_ = -1;

  Subscription listening_;
};
