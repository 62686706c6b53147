#pragma once

#include <string_view>

#include "engine/objects/game_object.h"
#include "engine/objects/instantiate.h"

namespace config {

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

}  // namespace config
