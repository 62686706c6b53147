#pragma once

#include <string_view>

namespace config {

/// The engine's pointer-movement axes, which wake the pointer.
inline constexpr std::string_view kPointerAxisX = "Mouse X";
inline constexpr std::string_view kPointerAxisY = "Mouse Y";
/// The child of the pointer controller that only touch screens use.
inline constexpr std::string_view kTouchOnlyChildName = "TouchOnly";
/// What the item-choice prompt says.
inline constexpr std::string_view kItemChoiceText = "Choose an item";

// Animator parameters of the characters.
inline constexpr char kWalkParameter[] = "Walk";
inline constexpr char kRunParameter[] = "Run";
inline constexpr char kBlendParameter[] = "Blend";
inline constexpr char kIdleParameter[] = "Idle";
inline constexpr char kTurnLeftTrigger[] = "TurnLeft";
inline constexpr char kTurnRightTrigger[] = "TurnRight";
inline constexpr char kSignalTriggerA[] = "SignalA";
inline constexpr char kSignalTriggerB[] = "SignalB";
inline constexpr char kSignalTriggerC[] = "SignalC";

}  // namespace config
