/*
 * Switches a group of scene objects and points the camera follower and both input controllers at
 * one character, provided a story flag is set. OnEnable does the whole switch and ends with
 * HandOver; Update counts `handOverDelay` down and repeats HandOver alone. Both ask
 * GlobalGameState for the flag, so a flag set after OnEnable can still bring the hand-over,
 * without the object switches. `character` must be set, as it is used without a check.
 */
#include "scene/story_flag_switch.h"

#include "control/character_navigator.h"
#include "control/point_click_input.h"
#include "control/pointer_controller.h"
#include "core/global_game_state.h"
#include "interaction/hotspot.h"
#include "scene/rail_follower.h"

namespace {

const engine::Register<StoryFlagSwitch> registerStoryFlagSwitch{
    "Hands the play to another character once a story flag is set."};

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const engine::Ref<engine::GameObject>& object : objects) SetActive(object, active);
}

}  // namespace

void StoryFlagSwitch::Describe(engine::TypeInfo& type) {
  type.Field("character", &StoryFlagSwitch::character);
  type.Field("secondObject", &StoryFlagSwitch::secondObject);
  type.Field("thirdObject", &StoryFlagSwitch::thirdObject);
  type.Field("fourthObject", &StoryFlagSwitch::fourthObject);
  type.Field("objectsToShow", &StoryFlagSwitch::objectsToShow);
  type.Field("objectsToHide", &StoryFlagSwitch::objectsToHide);
  type.Field("objectsToTakeOutOfPlay", &StoryFlagSwitch::objectsToTakeOutOfPlay);
  type.Field("cameraFollower", &StoryFlagSwitch::cameraFollower);
  type.Field("mouseController", &StoryFlagSwitch::mouseController);
  type.Field("gamepadController", &StoryFlagSwitch::gamepadController);
  type.Field("storyFlagName", &StoryFlagSwitch::storyFlagName);
  type.Field("handOverDelay", &StoryFlagSwitch::handOverDelay);
  type.Field("handedOver", &StoryFlagSwitch::handedOver);
}

void StoryFlagSwitch::OnEnable() {
  if (!GlobalGameState::GetStoryFlag(storyFlagName)) return;
  character->SetActive(true);
  SetActive(secondObject, false);
  SetActive(thirdObject, true);
  SetActive(fourthObject, false);
  SetAllActive(objectsToHide, false);
  SetAllActive(objectsToShow, true);
  // Without a layer of this name the objects keep the layer they have, but their hotspots are
  // still disabled.
  const std::optional<int> hiddenLayer = engine::Layers::Find(config::kHiddenLayerName);
  for (const engine::Ref<engine::GameObject>& object : objectsToTakeOutOfPlay) {
    if (!object) continue;
    if (hiddenLayer) object->SetLayer(*hiddenLayer);
    if (const auto hotspot = object->GetComponent<Hotspot>()) hotspot->SetEnabled(false);
  }
  HandOver();
}

// The delay is tested before the frame's time is taken off: 0.1 with frames of 0.06 s goes to
// 0.04, then to -0.02, and the third Update acts. The flag is read at that moment only, and
// `handedOver` is set whatever it says.
void StoryFlagSwitch::Update() {
  if (handedOver) return;
  if (handOverDelay <= 0) {
    if (GlobalGameState::GetStoryFlag(storyFlagName)) HandOver();
    handedOver = true;
  }
  handOverDelay -= engine::Time::deltaTime();
}

// A character without a navigator still gets the camera, while both controllers keep the navigator
// they had.
void StoryFlagSwitch::HandOver() {
  if (cameraFollower) cameraFollower->SetTarget(&character->transform());
  const engine::Ref<CharacterNavigator> navigator = character->GetComponent<CharacterNavigator>();
  if (mouseController && navigator) mouseController->SetNavigator(navigator);
  if (gamepadController && navigator) gamepadController->navigator = navigator;
}
