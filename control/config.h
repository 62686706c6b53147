#pragma once

#include <array>
#include <string_view>

namespace config {

/// The engine's pointer-movement axes, which wake the pointer.
inline constexpr std::string_view kPointerAxisX = "Mouse X";
inline constexpr std::string_view kPointerAxisY = "Mouse Y";
/// The child of the pointer controller that only touch screens use.
inline constexpr std::string_view kTouchOnlyChildName = "TouchOnly";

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

// The gamepad pointer.
/// Scenes in which the run axis hands nothing over to the navigator.
inline constexpr std::array<std::string_view, 3> kNoRunHandOffScenes = {"Prologue", "Epilogue", "Dream"};
/// The cursor animator's bool that shows the cursor.
inline constexpr char kCursorShownParameter[] = "Shown";
/// The items indicator's triggers as the item-use state starts, for one, two and three items.
inline constexpr std::array<const char*, 3> kItemUseTriggers = {"OneItem", "TwoItems", "ThreeItems"};
/// The hint triggers of the selected button: two items (first, second), three items (first to third).
inline constexpr std::array<const char*, 2> kTwoItemHintTriggers = {"TwoItemsFirst", "TwoItemsSecond"};
inline constexpr std::array<const char*, 3> kThreeItemHintTriggers = {"ThreeItemsFirst", "ThreeItemsSecond",
                                                                      "ThreeItemsThird"};
/// Stick deflections beyond this move or steer.
inline constexpr float kStickThreshold = 0.1f;
/// Directional pad and item axes beyond this count as pushed.
inline constexpr float kPadThreshold = 0.5f;
/// How far ahead of the character, per unit of stick, steering aims.
inline constexpr float kSteerLead = 0.5f;
/// The cursor's ray.
inline constexpr float kCursorRayLength = 100;
/// A pending exit or relay verb waits out the double-press window; a window below this is as good as over.
inline constexpr float kExitWindowRest = 0.01f;
/// Scaled seconds before the item panel takes input after the item-use state starts.
inline constexpr float kItemPanelDelay = 0.5f;

// The stand-alone gamepad cursor.
inline constexpr std::string_view kGamepadCursorAxisX = "Cursor X";
inline constexpr std::string_view kGamepadCursorAxisY = "Cursor Y";
inline constexpr std::string_view kGamepadWalkAxis1 = "Walk Forward";
inline constexpr std::string_view kGamepadWalkAxis2 = "Walk Sideways";
inline constexpr std::string_view kGamepadVerb1Button = "Verb 1";
inline constexpr std::string_view kGamepadVerb2Button = "Verb 2";
inline constexpr std::string_view kGamepadVerb3Button = "Verb 3";
inline constexpr float kGamepadCursorRayLength = 200;

// The option widgets' pad: a deflection beyond this steps a slider (a list's is in core/config.h).
inline constexpr float kOptionSliderThreshold = 0.75f;

}  // namespace config
