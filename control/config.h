#pragma once

#include <string_view>

namespace config {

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

inline constexpr std::string_view kControlsOverlayObjectName = "ControlsOverlay";

}  // namespace config
