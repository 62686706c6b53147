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

}  // namespace config
