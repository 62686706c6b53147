#pragma once

#include <string_view>

namespace config {

inline constexpr std::string_view kAchievementServiceObjectName = "AchievementService";

// The start-up sign-in screen.
/// Seconds of game time after the screen starts, and after the request without an answer.
inline constexpr float kSignInRequestAfter = 2.0f;
inline constexpr float kSignInTimeout = 7.0f;
inline constexpr float kSignInLoadWait = 0.2f;
inline constexpr std::string_view kAfterSignInSceneName = "WarmUp";
inline constexpr std::string_view kStatusPopupTextName = "Text";
inline constexpr std::string_view kSignInStatusText = "Signing in...";
inline constexpr std::string_view kSignInErrorPrefix = "Sign-in failed: ";
inline constexpr std::string_view kSignInLoadLogPrefix = "Sign-in done, loading ";

}  // namespace config
