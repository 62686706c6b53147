#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/config.h"
#include "engine/maths/maths.h"

namespace config {

inline constexpr std::string_view kLoadingIndicatorObjectName = "LoadingIndicator";

/// How long an event's object outlives the event, in seconds.
inline constexpr float kEventLifetimeMargin = 1.0f;

// Scene transitions.
/// The sorting order of a fader's canvas, above the game's interface.
inline constexpr std::int32_t kFaderSortingOrder = 5;
/// How long a fader outlives its fade-out, beyond the fade itself, and at most.
inline constexpr float kFaderLinger = 0.5f;
inline constexpr float kFaderSafetySeconds = 30;
/// Spinners turn by this many degrees a second about their z axis.
inline constexpr float kSpinnerDegreesPerSecond = -90;

// Loaders.
inline constexpr float kStandardLoadWait = 0.5f;
inline constexpr std::string_view kIdleReturnSceneName = "SignIn";
inline constexpr std::string_view kIdleAxes[] = {"Horizontal", "Vertical"};
inline constexpr std::string_view kIdleReturnLogPrefix = "Idle, so back to ";
inline constexpr std::array<std::string_view, 3> kAsyncLoaderScenes = {kMainMenuSceneName, "Courtyard",
                                                                       "Cellar"};
inline constexpr std::array<std::string_view, 6> kTravelScenes = {"Courtyard", "Cellar",   "Chapter1",
                                                                  "Chapter2",  "Chapter3", "Chapter4"};

// Start-up screens.
/// Where the warm-up and delayed-start screens lead.
inline constexpr std::string_view kAfterWarmupSceneName = "Title";
inline constexpr std::int32_t kWarmupFrameSpacing = 150;
inline constexpr std::int32_t kDelayedLoadFrame = 60;
inline constexpr float kWarmupLoadDelay = 10.2f;
inline constexpr float kBrightnessAxisDeadZone = 0.2f;

// Title and movies.
inline constexpr std::int32_t kIntroSortingOrder = 20;
inline constexpr float kIntroFadeSeconds = 1;
inline constexpr std::string_view kIntroLogPrefix = "Title sequence done, loading ";
inline constexpr std::string_view kFirstMovieScene = "Movie";
inline constexpr std::string_view kSecondMovieScene = "ShortMovie";
inline constexpr std::string_view kFirstMovieFile = "/opening.mp4";
inline constexpr std::string_view kSecondMovieFile = "/short.mp4";
inline constexpr float kFirstMovieSeconds = 133.9f;
inline constexpr float kSecondMovieSeconds = 29.9f;
/// The fader comes when less than this is left; the movie ends when the count is below the second.
inline constexpr float kMovieFaderAt = 2;
inline constexpr float kMovieEndAt = -0.5f;
inline constexpr std::string_view kMusicEmitterObjectName = "Music";
inline constexpr std::string_view kMovieLogPrefix = "Movie done, loading ";

// Spawn points and the marker overlay.
inline constexpr std::string_view kMarkerOverlaySpawnerObjectName = "MarkerOverlaySpawner";
inline constexpr std::string_view kOverlaySceneName = "Cellar";
inline constexpr std::string_view kOverlayMarkerName = "OverlayMarker";
inline constexpr std::string_view kOverlayParentName = "OverlayParent";
inline constexpr std::int32_t kOverlayCheckFrames = 30;

// Audio.
/// The volume channels' paths, in the order master, channel 1, channel 0, channel 2.
inline constexpr std::array<std::string_view, 4> kVcaPaths = {"vca:/Master", "vca:/Music", "vca:/Effects",
                                                              "vca:/Voices"};
/// The engine axis that moves menu sliders and the menu highlight sideways.
inline constexpr std::string_view kMenuHorizontalAxis = "Horizontal";
inline constexpr float kVolumeAxisThreshold = 0.75f;
inline constexpr std::string_view kEventStarterPrefix = "event:/Ambience/";
inline constexpr std::string_view kEventStarterDefaultName = "Wind";
inline constexpr std::string_view kDefaultBusPath = "bus:/";
inline constexpr std::string_view kTimelineListenerEventPath = "event:/Music/Timeline";
/// The footstep parameter of each surface, by its index.
inline constexpr std::array<std::string_view, 22> kSurfaceParameters = {
    "Grass", "Gravel", "Sand",  "Stone", "Wood",   "Metal",  "Water",   "Mud",   "Snow",   "Ice",   "Carpet",
    "Tiles", "Leaves", "Earth", "Moss",  "Planks", "Marble", "Asphalt", "Glass", "Puddle", "Straw", "Bones"};
inline constexpr std::int32_t kDefaultSurface = 3;
/// How long a new footstep's event plays before it hears its surface, in scaled seconds.
inline constexpr float kSurfaceParameterDelay = 0.01f;
inline constexpr float kMusicParameterDelay = 0.01f;

// Menu navigation.
inline constexpr std::string_view kMenuVerticalAxis = "Vertical";
/// How far the gamepad's vertical axis must move to wake a navigator.
inline constexpr float kNavigatorActivation = 0.1f;
/// Unscaled seconds that must pass between two accepted submits.
inline constexpr float kNavigatorSubmitGap = 0.3f;
inline constexpr float kHoverRayLength = 100;

// Pause menu.
/// The scenes in which the pause menu is the main menu's options screen: the menu marker, a second
/// menu scene and the main menu.
inline constexpr std::array<std::string_view, 3> kMenuSceneNames = {"MainMenu", "Menu", kMainMenuSceneName};
inline constexpr std::int32_t kPauseMenuSortingOrder = 4;
/// The child of the pause main panel hidden each time the menu opens.
inline constexpr std::string_view kPauseHiddenChildName = "QuitConfirm";
/// Found among the menu's items at awake.
inline constexpr std::string_view kDisplayFirstItemName = "BrightnessItem";
/// Menu items, then buttons, that this build hides at awake.
inline constexpr std::array<std::string_view, 2> kHiddenMenuItemNames = {"QuitToDesktopItem", "CreditsItem"};
inline constexpr std::array<std::string_view, 2> kHiddenButtonNames = {"QuitToDesktop", "Credits"};
/// A path from the menu, whose last object this build removes.
inline constexpr std::array<std::string_view, 3> kRemovedMenuPath = {"Options", "Display", "Resolution"};
inline constexpr std::string_view kLanguageListName = "LanguageList";
inline constexpr std::array<std::string_view, 12> kLanguageNames = {
    "English", "Deutsch", "Español", "Русский", "Čeština", "Français", "Українська", "繁體中文", "简体中文", "한국어", "日本語", "Polski"};
inline constexpr float kLanguageReshowSeconds = 0.1f;
inline constexpr std::string_view kBrightnessFormat = "{:.2f}";
inline constexpr engine::Color kChosenButtonColour{0.549f, 0.22f, 0.251f, 1.0f};
inline constexpr engine::Color kSizeButtonColour{0.9843f, 0.949f, 0.8471f, 1.0f};
inline constexpr engine::Color kScaleButtonColour{1.0f, 1.0f, 1.0f, 1.0f};

// Main menu.
inline constexpr std::array<std::string_view, 6> kChapterSceneNames = {"Courtyard", "Cellar",   "Terrace",
                                                                       "Chapter4",  "Chapter5", "Chapter6"};
inline constexpr std::string_view kConfiguredSceneName = "Services";
/// Seconds of scaled time between the fader and a menu's scene load.
inline constexpr float kMainMenuLoadWait = 0.2f;
inline constexpr std::string_view kMainMenuLoadLogPrefix = "Main menu loads ";

// Small interface components.
/// Wider than this, a canvas matches the screen's height; otherwise its width.
inline constexpr float kWideScreenAspect = 1.777778f;
/// A list entry of this name stays active wherever it is.
inline constexpr std::string_view kContainmentExemptName = "Header";
inline constexpr std::string_view kVersionSeparator = " v";
inline constexpr std::string_view kVersionPrefix = "Version";

}  // namespace config
