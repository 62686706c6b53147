#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/config.h"
#include "engine/objects/game_object.h"
#include "engine/objects/instantiate.h"

namespace config {

/// The layer of the player character, whom scene exits let through.
inline constexpr std::string_view kPlayerLayerName = "Player";

/// The tag of the objects that the camera draws a glow around, and the tag they get back afterwards.
inline constexpr std::string_view kHighlightTag = "Highlighted";
inline constexpr std::string_view kNormalTag = engine::kUntagged;

/// The story flag or named integer of a flow step that has not been given one.
inline constexpr std::string_view kDefaultStoryName = "unnamed";

/// An item choice also accepts an object whose name lacks this ending of the expected one's.
inline constexpr std::string_view kItemNameSuffix = engine::kCloneSuffix;

/// The layer that the pointer finds hotspots on, and the default one for those put out of its reach.
inline constexpr std::string_view kInteractableLayerName = "Interactable";
inline constexpr std::string_view kHiddenLayerName = "Hidden";

/// The animator bool that is true while a character speaks.
inline constexpr char kTalkingParameter[] = "Talking";
/// How long a line lasts whose voice has no length, in seconds.
inline constexpr float kUnvoicedLineLength = 3.0f;
/// In Korean subtitles, a written "\\n" becomes a line break.
inline constexpr std::string_view kKoreanReplaced = "\\n";
inline constexpr std::string_view kKoreanReplacement = "\n";

/// An interaction menu offers at most this many item buttons.
inline constexpr std::size_t kMenuItemButtons = 3;
/// How far above its hotspot the gamepad's menu sits, in screen heights.
inline constexpr float kGamepadMenuRise = 0.12f;
/// Where a menu may sit, in fractions of the screen's size.
inline constexpr float kMenuLeft = 0.05f;
inline constexpr float kMenuRight = 0.95f;
inline constexpr float kMenuBottom = 0.10f;
inline constexpr float kMenuTop = 0.88f;
/// The bools of a menu's item layouts: the resting one, and one for each position.
inline constexpr char kLayoutIdleParameter[] = "Normal";
inline constexpr std::array<const char*, 3> kLayoutPositionParameters = {"First", "Second", "Third"};

/// The inventory panel's slide: the top right offsets when open and closed, and how long it takes.
inline constexpr engine::Vector2 kInventoryPanelOpenOffset{0, 0};
inline constexpr engine::Vector2 kInventoryPanelClosedOffset{0, 92};
inline constexpr float kInventoryPanelSlideSeconds = 0.3f;
inline constexpr char kInventoryPanelOpenParameter[] = "Open";
/// How far above the ground a click marker appears.
inline constexpr float kClickMarkerLift = 0.05f;
/// Picking a choice with the stick: shorter stick vectors pick nothing; the arrow's length factor.
inline constexpr float kStickDeadZone = 0.1f;
inline constexpr float kArrowLength = 50;

/// The named integer an inventory badge shows, unless the scene says otherwise.
inline constexpr char kCounterName[] = "coins";
/// The bool an animator event listener sets while its object is targeted.
inline constexpr char kTargetedParameter[] = "Targeted";
/// Spawning minigame: the click ray's length and the achievement of a hundred spawns.
inline constexpr float kClickSpawnRayLength = 100;
inline constexpr std::int32_t kSpawnsForAchievement = 100;
inline constexpr char kSpawnAchievement[] = "spawned_a_hundred";

/// The object that holds the touch interface's manager.
inline constexpr std::string_view kControlsOverlayObjectName = "ControlsOverlay";

}  // namespace config
