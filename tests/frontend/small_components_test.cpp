/*
 * Exercises small independent components through their effect on the objects around them: canvas
 * matching, a random activator, a hider, a containment toggle, a proximity panel, the cursor and
 * the version label. Several of them read global state, such as the voice language, the busy flag
 * or the application version, so a test sets what it needs before it triggers or steps the
 * component. The one-shot components are stepped on after they have acted, to show that they don't
 * act again or undo what they did.
 */
#include "frontend/small_components.h"

#include <gmock/gmock.h>

#include "core/global_game_state.h"
#include "core/persistence/game_settings.h"
#include "engine/rendering/cursor.h"
#include "engine/runtime/application.h"
#include "tests/support/ui_element.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using SmallComponents = WorldTest;

TEST_F(SmallComponents, TheCanvasMatchesHeightOnlyOnScreensWiderThanSixteenByNine) {
  // 1920 by 1080 is exactly 16:9 and gives 1, while one more pixel of width gives 0. A screen of 0
  // by 0 counts as not wider.
  const std::pair<Resolution, float> cases[] = {
      {{1920, 1080}, 1}, {{2436, 1125}, 0}, {{2048, 1536}, 1}, {{1921, 1080}, 0}, {{0, 0}, 1}};
  for (const auto& [screen, match] : cases) EXPECT_EQ(AspectMatchSetter::MatchFor(screen), match) << screen.width;
}

TEST_F(SmallComponents, TheRandomActivatorShowsOnlyTheVoicesListAndNothingFromAnEmptyOne) {
  GameSettings::voiceLanguage = 0;
  std::vector<Ref<GameObject>> first;
  for (int i = 0; i < 3; ++i) {
    first.push_back(GameObject::Create("First"));
    first.back()->SetActive(false);
  }
  const auto activator = Spawn<RandomActivator>("Activator", [&](RandomActivator& a) {
    a.firstVoiceObjects = first;
    a.otherVoiceObjects = {GameObject::Create("Other")};
  });
  // The choice is random, so it is repeated. A count of exactly one each time shows that the
  // previous object is hidden whenever another is picked.
  for (int i = 0; i < 10; ++i) {
    activator->Trigger();
    int shown = 0;
    for (const auto& object : first) shown += object->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(activator->currentObject->name(), "First");
  }
  GameSettings::voiceLanguage = 1;
  // Voice 1 reads the other list, empty from here on, so currentObject has to stay what the last
  // round chose.
  activator->otherVoiceObjects.clear();
  activator->Trigger();  // nothing to show
  EXPECT_EQ(activator->currentObject->name(), "First");
}

TEST_F(SmallComponents, TheBusyHiderStaysHiddenOnceHidden) {
  const auto hider = Spawn<BusyFlagHider>("Hint");
  Step();
  EXPECT_TRUE(hider->gameObject().activeSelf());
  GlobalGameState::busy = true;
  Step();
  // The hider switches off its own object, which then gets no more updates, so clearing the flag
  // can't bring it back.
  EXPECT_FALSE(hider->gameObject().activeSelf());
  GlobalGameState::busy = false;
  Step(3);
  EXPECT_FALSE(hider->gameObject().activeSelf());
}

TEST_F(SmallComponents, TheContainmentToggleChecksEachEntryInTurnAndIgnoresAListOfItselfAlone) {
  const auto alone = UiElement("Alone", nullptr);
  // The list of children includes the element itself, so here it holds one item. Checking starts
  // at index 1, and there is nothing there.
  alone->AddComponent<RectContainmentToggle>([](RectContainmentToggle& t) { t.referencePoint = &t.transform(); });
  const auto list = UiElement("List", nullptr);
  std::vector<Ref<GameObject>> entries;
  for (int i = 0; i < 3; ++i) entries.push_back(UiElement("Entry", list));
  const auto reference = GameObject::Create("Reference");
  reference->transform().SetPosition({0, 10000, 0});  // far above: every entry is outside
  const auto toggle = list->AddComponent<RectContainmentToggle>([&](RectContainmentToggle& t) {
    t.referencePoint = &reference->transform();
  });
  EXPECT_EQ(toggle->checkIndex, 1);
  // One entry is checked in each frame, so the active count goes 2, 1, 0 and stays 0 in the fourth
  // frame, which returns to the first entry.
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    int active = 0;
    for (const auto& entry : entries) active += entry->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, std::max(2 - frame, 0));
  }
  EXPECT_EQ(toggle->children.size(), 4U);
  EXPECT_EQ(toggle->checkIndex, 2);  // entries 1, 2, 3, then 1 again
}

TEST_F(SmallComponents, TheProximityPanelShowsOnceAndTheCursorGoesBackToTheSystems) {
  const auto walker = GameObject::Create("Walker");
  walker->transform().SetPosition({2, 0, 0});
  const auto panel = Spawn<ProximityFadeIn>("Panel", [&](ProximityFadeIn& p) {
    p.gameObject().AddComponent<ui::CanvasGroup>();
    p.target = &walker->transform();
  });
  Step(2);
  EXPECT_FALSE(panel->done);  // exactly at the range
  walker->transform().SetPosition({1, 0, 0});
  // The walker is now inside the range. The panel must be fully visible by 1.5 s and, two seconds
  // later, have faded out by itself although the walker hasn't moved.
  StepSeconds(1.5f);
  EXPECT_TRUE(panel->done);
  EXPECT_EQ(panel->canvasGroup->alpha, 1);
  StepSeconds(2);
  EXPECT_EQ(panel->canvasGroup->alpha, 0);

  // The cursor gets a texture and a hot spot first, so that their reset below is the controller's
  // doing.
  Cursor::texture = CreateAsset<Texture>();
  Cursor::hotSpot = {3, 4};
  const auto cursor = GameObject::Create("Cursor");
  Spawn<CursorController>("Cursors", [&](CursorController& c) { c.cursorObject = cursor; });
  Step(2);
  EXPECT_FALSE(Cursor::texture);
  EXPECT_EQ(Cursor::hotSpot, Vector2(0, 0));
  EXPECT_FALSE(Cursor::visible);
  EXPECT_FALSE(cursor);

  // Set before the label component is spawned, so that its first frame reads this version.
  Application::version = "2.3";
  const auto label = Spawn<ui::Text>("Version");
  Spawn<VersionLabel>("Label", [&](VersionLabel& v) { v.label = label; });
  Step();
  EXPECT_EQ(label->text, "Version v2.3");
}

}  // namespace
