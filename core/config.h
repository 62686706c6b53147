#pragma once

#include <string_view>

namespace config {

inline constexpr std::string_view kAudioRecordKey = "Audio";
inline constexpr std::string_view kControlsRecordKey = "Controls";
inline constexpr std::string_view kSettingsRecordKey = "Settings";

/// A scene whose name contains this starts the story afresh.
inline constexpr std::string_view kResetSceneName = "MainMenu";
/// Where a switch to any such scene leads.
inline constexpr std::string_view kReplacementSceneName = "MainMenuMobile";

/// Scaled seconds that the loading indicator shows before a load starts.
inline constexpr float kSceneSwitchDelay = 0.5f;

/// The graphics level does not adapt in a scene whose name contains one of these: its frame rate
/// says nothing about that of the game proper.
inline constexpr std::string_view kFixedQualitySceneNames[] = {"Boot",  "WarmUp",  "SignIn", "Brightness",
                                                               "Title", "Intro",   "Movie",  "PressAnyKey",
                                                               "Menu",  "Loading", "Credits"};
/// A scene whose name contains this gets four pixel lights.
inline constexpr std::string_view kManyLightsSceneName = "Night";

}  // namespace config
