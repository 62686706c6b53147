/*
 * Checks a switch that, when its story flag is set, replaces one character by another, hides
 * props, takes hotspots out of play and turns the camera to the new character. It acts once on
 * activation and once more after a short delay in game time. Flags and layer names are global
 * state, so a test sets what it needs before it spawns the switch, which reads the flag at once.
 */
#include "scene/story_flag_switch.h"

#include "control/character_navigator.h"
#include "control/point_click_input.h"
#include "control/pointer_controller.h"
#include "core/global_game_state.h"
#include "interaction/hotspot.h"
#include "scene/rail_follower.h"
#include "tests/support/world_test.h"

namespace {

using engine::GameObject;
using engine::Ref;

class Switch : public WorldTest {
 protected:
  void Build(bool flag) {
    // The position in this list is the layer number, so Hidden is layer 1, the one expected of the
    // hotspot below.
    engine::Layers::names = {"Default", "Hidden"};
    GlobalGameState::storyFlagsA =
        std::make_shared<std::vector<StoryFlagEntry>>(std::vector<StoryFlagEntry>{{"swapped", flag}});
    character = GameObject::Create("Sister");
    character->SetActive(false);
    brother = GameObject::Create("Brother");
    prop = GameObject::Create("Prop");
    hotspot = Spawn<Hotspot>("Well");
    follower = Spawn<RailFollower>("Camera");
    follower->target = &brother->transform();
    // The switch is spawned last because it may act during Spawn, when everything it refers to has
    // to exist.
    swap = Spawn<StoryFlagSwitch>("Switch", [&](StoryFlagSwitch& it) {
      it.character = character;
      it.secondObject = brother;
      it.objectsToHide = {prop};
      // The null entry checks that a gap in the list is skipped.
      it.objectsToTakeOutOfPlay = {&hotspot->gameObject(), nullptr};
      it.cameraFollower = follower;
      it.storyFlagName = "swapped";
    });
  }

  Ref<GameObject> character, brother, prop;
  Ref<Hotspot> hotspot;
  Ref<RailFollower> follower;
  Ref<StoryFlagSwitch> swap;
};

TEST_F(Switch, WithItsFlagSetHandsOverOnActivationAndOnceMoreAfterTheDelay) {
  Build(true);
  // No step has run yet, so all of this happened on activation.
  EXPECT_TRUE(character->activeSelf());
  EXPECT_FALSE(brother->activeSelf());
  EXPECT_FALSE(prop->activeSelf());
  EXPECT_EQ(hotspot->gameObject().layer(), 1);
  EXPECT_FALSE(hotspot->enabled());
  EXPECT_EQ(follower->target, &character->transform());

  // Something hands the camera back meanwhile: the second hand-over mends it, once.
  follower->target = &brother->transform();
  // Each frame's time is counted down after its check: the eighth update, 7 / 64 s after the first,
  // is the first at or after 0.1 s.
  Step(7);
  EXPECT_EQ(follower->target, &brother->transform());
  Step();
  EXPECT_EQ(follower->target, &character->transform());
  EXPECT_TRUE(swap->handedOver);
  // The delayed hand-over has been used up, so this change of target has to stand.
  follower->target = &brother->transform();
  Step(10);
  EXPECT_EQ(follower->target, &brother->transform());
}

TEST_F(Switch, WithItsFlagClearChangesNothingEvenAfterTheDelay) {
  Build(false);
  // Twenty frames are 20 / 64, about 0.31 s, well past the delay of 0.1 s.
  Step(20);
  EXPECT_FALSE(character->activeSelf());
  EXPECT_TRUE(brother->activeSelf());
  EXPECT_TRUE(prop->activeSelf());
  EXPECT_TRUE(hotspot->enabled());
  EXPECT_EQ(follower->target, &brother->transform());
}

TEST_F(Switch, WaitsWhileTheGameIsPaused) {
  Build(true);
  follower->target = &brother->transform();
  engine::Time::SetTimeScale(0);
  // At time scale 0 these frames count down nothing, so after the pause the full eight updates are
  // still needed.
  Step(20);
  EXPECT_EQ(follower->target, &brother->transform());
  engine::Time::SetTimeScale(1);
  Step(8);
  EXPECT_EQ(follower->target, &character->transform());
}

TEST_F(Switch, GivesBothControllersTheCharactersNavigator) {
  GlobalGameState::storyFlagsA =
      std::make_shared<std::vector<StoryFlagEntry>>(std::vector<StoryFlagEntry>{{"swapped", true}});
  const Ref<GameObject> sister = GameObject::Create("Sister");
  sister->SetActive(false);
  // The navigator sits on an inactive object, so the switch has to find it there or after
  // activating the character.
  const auto navigator = sister->AddComponent<CharacterNavigator>();
  const auto input = Spawn<PointClickInput>("Input");
  const auto pointer = Spawn<PointerController>("Pointer");
  Spawn<StoryFlagSwitch>("Switch", [&](StoryFlagSwitch& it) {
    it.character = sister;
    it.mouseController = input;
    it.gamepadController = pointer;
    it.storyFlagName = "swapped";
  });
  // Checked without a step: both controllers are handed the navigator on activation.
  EXPECT_EQ(input->navigator, navigator);
  EXPECT_EQ(pointer->navigator, navigator);
}

}  // namespace
