#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The scene components' names, texts and fixed values.
namespace config {

/// The text languages that `LanguageObjectSwitch` has objects for.
inline constexpr std::int32_t kCzechTextLanguage = 4;
inline constexpr std::int32_t kPolishTextLanguage = 11;

/// What `LayerByName` sets when the scene names no layer.
inline constexpr std::string_view kDefaultSceneLayerName = "Default";

/// `CountdownTimer.ResetShort` sets this many seconds, whatever the scene gave.
inline constexpr float kCountdownShortSeconds = 0.1f;
/// Seconds that `HideAfterEventDelay` waits after each enable.
inline constexpr float kHideAfterEventSeconds = 0.1f;
/// Seconds before `AnimatorPairToggle` makes its hotspot usable again.
inline constexpr float kPairToggleReenableSeconds = 3.0f;
/// The two bools that `AnimatorPairToggle` sets on both its animators.
inline constexpr std::string_view kPairFirstParameter = "PairOn";
inline constexpr std::string_view kPairSecondParameter = "PairOff";
inline constexpr std::string_view kPairFirstRelayLine = "The pair's first event came";
inline constexpr std::string_view kPairSecondRelayLine =
    "The pair's second event came: switching the pair off";

/// Between a chain link's name and its index.
inline constexpr std::string_view kChainLinkSeparator = "_";
/// Between the gallery's one-based index and its entry count.
inline constexpr std::string_view kGalleryCounterSeparator = " / ";

/// Defaults of `AnimatorPairReset`, `AnimatorParamByName` and the bool of `AnimatorBoolSwitch`.
inline constexpr std::string_view kPairResetParameter = "Idle";
inline constexpr std::string_view kParamByNameParameter = "Active";
inline constexpr std::string_view kBoolSwitchParameter = "Open";

/// The object that `PersistentSingletonHolder.Instance` looks for, and the one that
/// `PersistentHelperFactory.Instance` makes.
inline constexpr std::string_view kPersistentSingletonObjectName = "PersistentSingleton";
inline constexpr std::string_view kPersistentHelperObjectName = "PersistentHelper";

}  // namespace config

// Log lines; the object's name and type lead each.
namespace config {

inline constexpr std::string_view kRandomDelayLine = "activates its entry after";
inline constexpr std::string_view kUnknownLayerLine = "keeps its layer: there is no layer named";
inline constexpr std::string_view kNoFirstFlagLine = "has no flag as its first field, so it counts as unset:";
inline constexpr std::string_view kNoFirstReferenceLine =
    "has no object reference as its first field, so it counts as unset:";
inline constexpr std::string_view kNoContentLine = "leaves an entry as it is, for it has no";
inline constexpr std::string_view kEmptyListLine = "does nothing: its list is empty";
inline constexpr std::string_view kBadIntervalLine =
    "leaves its items where they are: its interval is not above 0";
inline constexpr std::string_view kRenameSkipLine = "cannot rename";

}  // namespace config

// Motion components.
namespace config {

/// The input button that fires an `ImpactShooter`, and the animator trigger of each shot.
inline constexpr std::string_view kFireButton = "Fire";
inline constexpr std::string_view kShotTrigger = "Shoot";

/// The physic materials that choose a shot's impact, by position: the first picks the primary impact.
inline constexpr std::array<std::string_view, 8> kImpactMaterials = {"Concrete", "Wood",    "Metal", "Glass",
                                                                     "Water",    "Foliage", "Dirt",  "Flesh"};

/// The animator triggers that a carrier sets on its rider when it sets off and when it arrives.
inline constexpr std::string_view kCarrierStartTrigger = "Ride";
inline constexpr std::string_view kCarrierEndTrigger = "Dismount";

/// The float property that the torque toy sets on its renderer's material.
inline constexpr std::string_view kSpinProperty = "_Spin";

}  // namespace config

// Interface helpers.
namespace config {

/// The alpha above which a pixel of an image with `UiHighlightHelper` takes the pointer.
inline constexpr float kHitAreaAlphaThreshold = 0.005f;
inline constexpr std::string_view kNoOwnImageLine = "leaves the hit area as it is: its object has no image";
/// `TimedCanvasFade` holds its delay within this many seconds.
inline constexpr float kLongestFadeDelay = 1e7f;
/// `TextPhaseCycler`'s rhythm, in seconds of game time, the starts of its second and third phases, and
/// their texts.
inline constexpr float kTextPhaseCycle = 1.5f;
inline constexpr float kSecondTextPhaseAt = 0.5f;
inline constexpr float kThirdTextPhaseAt = 1.0f;
inline constexpr std::array<std::string_view, 3> kTextPhases = {"Loading.", "Loading..", "Loading..."};

}  // namespace config
