#pragma once

#include <array>
#include <string_view>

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
