/*
 * Checks several small scene components that do not depend on one another, each spawned with the
 * few objects it needs. Inputs arrive as field changes, simulated key presses or events on the
 * bus, and results are read from fields, the log or the objects in the world. Where a component
 * reacts in its update, the test steps a frame between the input and the check.
 */
#include "interaction/scene_helpers.h"

#include "core/global_game_state.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "interaction/inventory_slot.h"
#include "platform/achievement_service.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using SceneHelpers = WorldTest;

TEST_F(SceneHelpers, TheTextResetStartsAtAndGoesBackToTheMainMenusScene) {
  const auto reset = Spawn<TextResetComponent>("Settings");
  EXPECT_EQ(reset->Text, "MainMenuMobile");
  reset->Text = "Courtyard";
  reset->ResetText();
  EXPECT_EQ(reset->Text, "MainMenuMobile");
}

TEST_F(SceneHelpers, ATwoLevelAnchorTakesTheUpperPointUnlessTheReferenceIsBelow) {
  const auto marker = [](float y) {
    const auto object = GameObject::Create("Marker");
    object->transform().localPosition = {0, y, 0};
    return Ref(&object->transform());
  };
  const auto anchor = Spawn<TwoLevelAnchor>("Stairs", [&](TwoLevelAnchor& a) {
    a.UpperAnchor = marker(5);
    a.LowerAnchor = marker(-5);
  });
  // The boundary belongs to the upper point: a reference at 0 gives 5, and one only just below, at
  // -0.01, gives -5.
  const std::pair<float, float> cases[] = {{0, 5}, {-0.01f, -5}, {1, 5}};
  for (const auto& [referenceY, anchorY] : cases) {
    anchor->ReferencePoint = marker(referenceY);
    EXPECT_EQ(anchor->GetAnchorFor().y, anchorY) << referenceY;
  }
}

TEST_F(SceneHelpers, TheHundredthButtonSpawnAndEveryOneAfterReportTheAchievement) {
  Application::platform = Platform::Windows;
  // The key reaches the minigame by name: B drives the axis "Spawn", and the button asset names
  // that axis for Windows, the platform set above.
  InputDevice::DefineAxis({"Spawn", {Key::B}, {}});
  GameObject::Create("AchievementService")->AddComponent<AchievementService>()->signedIn = true;
  const auto button = CreateAsset<PlatformInput>();
  button->windowsName = "Spawn";
  const auto minigame = Spawn<ClickSpawnMinigame>("Minigame", [&](ClickSpawnMinigame& m) {
    m.Prefabs = {GameObject::Create("Ball")};
    m.ButtonA = button;
  });
  Step();
  // Three presses take the count from 98 to 99, 100 and 101. The last two reach the hundred, hence
  // two reports in the log.
  minigame->SpawnCount = 98;
  for (int press = 0; press < 3; ++press) {
    InputDevice::Press(Key::B);
    Step();
    // The key must be up for a frame, or the next round would be one long press instead of a new
    // one.
    InputDevice::Release(Key::B);
    Step();
  }
  EXPECT_EQ(minigame->SpawnCount, 101);
  EXPECT_EQ(log.Count("Reporting the achievement"), 2);
}

TEST_F(SceneHelpers, ASpawnerHearsOnlyItsExactKey) {
  Spawn<NamedEventSpawner>("Spawner", [](NamedEventSpawner& s) {
    s.Prefab = GameObject::Create("Spark");
    s.Key = "Bell";
  });
  EventBus<OnNamedTrigger>::Raise("bell");
  // The prefab and the spawner hold the two transforms; a third would be a clone spawned for the
  // wrongly cased key.
  EXPECT_EQ(FindObjectsOfType<Transform>().size(), 2u);
  EventBus<OnNamedTrigger>::Raise("Bell");
  EXPECT_TRUE(GameObject::Find("Spark(Clone)"));
}

TEST_F(SceneHelpers, TheCounterKeepsSearchingAndChecksItsEntryAgainAfterALoad) {
  const auto counter = Spawn<InventoryItemCounter>("Badge", [](InventoryItemCounter& c) {
    c.CounterName = "coins";
    c.CounterText = c.gameObject().AddComponent<ui::StyledText>();
  });
  const auto ints = [](std::vector<NamedIntEntry> entries) {
    // Replaces the whole list, as a load does, instead of editing the entries in place.
    GlobalGameState::namedInts = std::make_shared<std::vector<NamedIntEntry>>(std::move(entries));
  };
  ints({{"gems", 1}});
  Step();
  EXPECT_EQ(counter->CounterText->text, "");
  ints({{"gems", 1}, {"coins", 3}});
  Step();
  EXPECT_EQ(counter->CounterText->text, "3");
  // "coins" moves from index 1 to index 0 and the list is a new one, so a position remembered from
  // the last frame no longer fits.
  ints({{"coins", 7}});
  Step();
  EXPECT_EQ(counter->CounterText->text, "7");
}

TEST_F(SceneHelpers, AnotherTargetHidesTheListenerEvenWithADelayedShowPending) {
  const auto listener = Spawn<AnimatorEventListener>(
      "Listener", [](AnimatorEventListener& l) { l.gameObject().AddComponent<ui::Image>(); });
  const auto graphic = listener->GetComponent<ui::Image>();
  EventBus<OnAnimatorTarget>::Raise({.target = &listener->gameObject(), .flag = true});
  StepSeconds(0.25f);
  // Comes while the show asked for with the flag set is still pending. The half second after it
  // gives that show time to happen, and the image must stay hidden.
  EventBus<OnAnimatorTarget>::Raise({.target = GameObject::Create("Other"), .flag = false});
  StepSeconds(0.5f);
  EXPECT_FALSE(graphic->enabled());
  // Without the flag the show takes effect within the event itself, so no frame is stepped before
  // the check.
  EventBus<OnAnimatorTarget>::Raise({.target = &listener->gameObject(), .flag = false});
  EXPECT_TRUE(graphic->enabled());
}

}  // namespace
