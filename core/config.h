#pragma once

#include <array>
#include <string_view>

namespace config {

inline constexpr std::string_view kAudioRecordKey = "Audio";
inline constexpr std::string_view kControlsRecordKey = "Controls";
inline constexpr std::string_view kSettingsRecordKey = "Settings";
/// The story flag that follows the pause menu's story option.
inline constexpr std::string_view kStoryOptionFlagName = "storyOption";

/// The main menu's scene, which every part of the game that names the main menu means.
inline constexpr std::string_view kMainMenuSceneName = "MainMenuMobile";
/// A scene whose name contains this starts the story afresh.
inline constexpr std::string_view kResetSceneName = "MainMenu";
/// Where a switch to any such scene leads.
inline constexpr std::string_view kReplacementSceneName = kMainMenuSceneName;

inline constexpr std::string_view kWaitIndicatorObjectName = "WaitIndicator";

// A pad's names are a prefix, the pad's number (0 for any pad) and a suffix: "Joystick1Button0" is a key of
// the engine, "Stick1LeftX" an axis that the game data defines.
inline constexpr std::string_view kPadButtonPrefix = "Joystick";
inline constexpr std::string_view kPadStickPrefix = "Stick";
inline constexpr std::string_view kPadTriggerPrefix = "Trigger";
inline constexpr std::string_view kPadDirectionPrefix = "Dpad";
inline constexpr std::string_view kPadLeftXSuffix = "LeftX";
inline constexpr std::string_view kPadLeftYSuffix = "LeftY";
inline constexpr std::string_view kPadRightXSuffix = "RightX";
inline constexpr std::string_view kPadRightYSuffix = "RightY";
inline constexpr std::string_view kPadTriggerSuffix = "Axis";
inline constexpr std::string_view kPadHorizontalSuffix = "X";
inline constexpr std::string_view kPadVerticalSuffix = "Y";
/// Face 1 to face 4.
inline constexpr std::array<std::string_view, 4> kPadFaceSuffixes = {"Button0", "Button1", "Button2", "Button3"};
inline constexpr std::string_view kPadButton5Suffix = "Button4";
inline constexpr std::string_view kPadButton6Suffix = "Button5";
inline constexpr std::string_view kPadButton7Suffix = "Button6";
inline constexpr std::string_view kPadButton8Suffix = "Button7";
inline constexpr std::string_view kPadStartSuffix = "Button9";

/// The two values that go with the motors' levels unless the game data says otherwise.
inline constexpr float kMotorAParameter = 80.0f;
inline constexpr float kMotorBParameter = 170.0f;

/// Scaled seconds that the loading indicator shows before a load starts.
inline constexpr float kSceneSwitchDelay = 0.5f;

/// The graphics level does not adapt in a scene whose name contains one of these: its frame rate
/// says nothing about that of the game proper.
inline constexpr std::string_view kFixedQualitySceneNames[] = {"Boot",  "WarmUp",  "SignIn", "Brightness",
                                                               "Title", "Intro",   "Movie",  "PressAnyKey",
                                                               "Menu",  "Loading", "Credits"};
/// A scene whose name contains this gets four pixel lights.
inline constexpr std::string_view kManyLightsSceneName = "Night";

inline constexpr std::string_view kSaveFileBackendObjectName = "SaveFileBackend";
/// Appended to the persistent data path as it is.
inline constexpr std::string_view kStoreFileName = "/store.dat";
/// Scaled seconds from the first save request to the write.
inline constexpr float kSaveDelay = 0.2f;
/// Unscaled seconds between tries to load a store file that could not be read for an I/O error.
inline constexpr float kStoreLoadRetryDelay = 2.0f;

inline constexpr std::string_view kSaveGameSeparator = "/";
inline constexpr std::string_view kSaveGameExtension = ".sav";
inline constexpr std::string_view kDefaultSaveLabel = "Adventure";

// Keys of the store's entries. A suffix follows a slot name or one of the record keys above.
inline constexpr std::string_view kPlayTimeKey = "PlayTime";
inline constexpr std::string_view kProgressKey = "Progress";
inline constexpr std::string_view kSaveStateKeySuffix = ".state";
inline constexpr std::string_view kAudioKeySuffix = ".volumes";
inline constexpr std::string_view kControlsKeySuffix = ".options";
inline constexpr std::string_view kSettingsKeySuffix = ".game";
inline constexpr std::array<std::string_view, 3> kSlotNames = {"Slot1", "Slot2", "Slot3"};

/// A damaged slot entry is kept under the slot's key with this after it before the slot is written again.
inline constexpr std::string_view kDamagedEntrySuffix = ".damaged";

/// The save-game writer neither restores nor saves at the start of this scene.
inline constexpr std::string_view kWriterExcludedSceneName = kMainMenuSceneName;
/// The save-game writer's file when the scene names none.
inline constexpr std::string_view kDefaultSaveName = "Autosave";

// The scene state manager's defaults.
inline constexpr std::string_view kFirstSceneName = "Chapter1";
/// Scenes that keep no state: entering one stores nothing, and neither does its start.
inline constexpr std::array<std::string_view, 2> kUnsavedSceneNames = {kMainMenuSceneName, "Credits"};

/// A failing write of the store is tried again after this many seconds, doubling up to the longest.
inline constexpr float kFirstWriteRetryDelay = 1;
inline constexpr float kLongestWriteRetryDelay = 60;

// How a save slot shows its play time and chapter: "Chapter 2\n1:02 h".
inline constexpr std::string_view kSlotTimeSeparator = ":";
inline constexpr std::string_view kSlotTimePaddedSeparator = ":0";
inline constexpr std::string_view kSlotTimeSuffix = " h";
inline constexpr std::string_view kSlotLineSeparator = "\n";

/// Where the built-in save states resume, by index.
inline constexpr std::array<std::string_view, 6> kBuiltInSaveScenes = {"Chapter1", "Chapter2", "Chapter3",
                                                                       "Chapter4", "Chapter5", "Chapter6"};

/// Down by 0x800: only private-use characters land among the surrogates, and surrogates leave them.
inline constexpr char16_t kSaveTextShift = 0xF800;
/// U+FDD0, which Unicode sets aside for a program's internal use and so no name contains.
inline constexpr std::string_view kSaveTextMarker = "\uFDD0";

// The boot scene, which the bootstrap and the preferences backend load.
inline constexpr std::string_view kBootSceneName = "Boot";
/// Scaled seconds from the preferences backend's waking to its load of the boot scene.
inline constexpr float kPrefsBackendBootDelay = 3;
inline constexpr std::string_view kPrefsHelperName = "PrefsHelper";
/// Steady seconds that must pass before the helper object is made again.
inline constexpr double kPrefsHelperInterval = 5;
/// The presence text by text language: the index's prefix and suffix around the shared text. Index 1
/// (and 4, 6 to 11) takes the default of place 1; Ukrainian has its own suffix at 6 but the Russian prefix.
inline constexpr std::array<std::string_view, 7> kLanguagePrefixes = {"Im ", "In ",   "En ", "В ",
                                                                      "",    "Dans ", ""};
inline constexpr std::string_view kLanguageSharedText = "Adventure";
inline constexpr std::array<std::string_view, 7> kLanguageSuffixes = {
    " spielen", " playing", " jugando", " играет", "", " en jeu", " грає"};

// The graphics switcher's named scenes and objects, which scene data may change.
inline constexpr std::string_view kSwitcherEffectsScene = "Harbour";
inline constexpr std::string_view kSwitcherLayerFragment = "Forest";
inline constexpr std::string_view kSwitcherCleanupScene = "Tower";
inline constexpr std::string_view kSwitcherWatchScene = "Market";
inline constexpr std::string_view kSwitcherWatchedObject = "Procession";
inline constexpr std::string_view kSwitcherAnchorObject = "Square";

// The quality benchmark.
inline constexpr std::string_view kBenchmarkFileName = "/quality_benchmark.txt";
inline constexpr std::string_view kBenchmarkLabel = "codes;";
inline constexpr std::string_view kBenchmarkSeparator = ";";
inline constexpr std::string_view kBenchmarkLineEnd = "\n";
/// Scenes whose paths contain one of these are not measured.
inline constexpr std::array<std::string_view, 6> kBenchmarkSkippedScenes = {"Boot",  "Menu",  "Loading",
                                                                            "Intro", "Movie", "Credits"};

// A `TextConsole` line: "[23:59:59] text\n".
inline constexpr std::string_view kConsoleLineOpening = "[";
inline constexpr std::string_view kConsoleTimeSeparator = ":";
inline constexpr std::string_view kConsoleLineClosing = "] ";
inline constexpr std::string_view kConsoleLineBreak = "\n";

/// The shaders that `ShaderWhitelistCheck` accepts.
inline constexpr std::array<std::string_view, 4> kAllowedShaders = {"Standard", "Unlit", "Sprite",
                                                                    "Particle"};

// Story-flag scene components.
inline constexpr std::string_view kDefaultStoryFlagName = "StoryFlag";
inline constexpr std::string_view kDefaultNamedIntName = "Counter";
/// Scaled seconds before `StoryStateReset` clears the flags.
inline constexpr float kStoryResetDelay = 0.01f;

// The option widgets' pad: a deflection beyond this steps a drop-down's list.
inline constexpr float kOptionListThreshold = 0.2f;
/// The engine axis that steps a `SettingToggle`'s list besides its own binding: down for the previous
/// option, up for the next.
inline constexpr std::string_view kSettingListAxis = "Vertical";

// The on-screen message log. `Log` with split cuts a text at either break; without, it turns Windows
// line ends, and then the remaining line breaks, into spaces.
inline constexpr std::string_view kMessageLogBreak = "\n";
inline constexpr std::string_view kMessageLogReturn = "\r";
inline constexpr std::string_view kMessageLogWindowsBreak = "\r\n";
inline constexpr std::string_view kMessageLogSpace = " ";
inline constexpr std::string_view kMessageLogStyle = "messageLog";
inline constexpr int kMessageLogFontSize = 18;

// The platform strings: a prefix and a suffix by type around one shared middle text.
inline constexpr std::string_view kPlatformStringMiddle = "Adventure";
struct PlatformStringParts {
  std::string_view prefix;
  std::string_view suffix;
};
/// Types 0 to 6; type 1 and 4, like every type past 6, take the common parts.
inline constexpr PlatformStringParts kPlatformStringCommon = {"", " for every platform"};
inline constexpr PlatformStringParts kPlatformStringParts[] = {
    {"Windows: ", " for the desktop"}, kPlatformStringCommon,        {"Mac: ", " for the Mac"},
    {"Console: ", " for the console"}, kPlatformStringCommon,        {"Mobile: ", " for phones"},
    {"Console: ", " for the handheld"},
};

}  // namespace config
