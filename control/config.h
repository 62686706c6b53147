#pragma once

#include <array>
#include <string_view>

namespace config {

/// The engine's pointer-movement axes, which wake the pointer.
inline constexpr std::string_view kPointerAxisX = "Mouse X";
inline constexpr std::string_view kPointerAxisY = "Mouse Y";
/// The child of the pointer controller that only touch screens use.
inline constexpr std::string_view kTouchOnlyChildName = "TouchOnly";
/// What the item-choice prompt says.
inline constexpr std::string_view kItemChoiceText = "Choose an item";

// The touch interface.
/// The on-screen elements that the dark option colours black, and that a scene without controls hides.
inline constexpr std::array<std::string_view, 4> kOnScreenElementNames = {"InventoryButton", "RevealButton",
                                                                          "MenuButton", "ActionButton"};
/// A scene whose name holds this has no on-screen controls and no pointing, and its camera fills the screen.
inline constexpr std::string_view kNoControlsSceneFragment = "Credits";
/// A scene whose name holds this has no upper-right button.
inline constexpr std::string_view kNoUpperRightSceneFragment = "Map";
inline constexpr std::string_view kFullScreenCameraName = "Main Camera";
/// The child of the inventory panel whose text the overlay places.
inline constexpr std::string_view kInventoryTextName = "InventoryText";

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
