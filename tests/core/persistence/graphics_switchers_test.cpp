/*
 * Exercises the components that fit a scene to the graphics quality: one object group shown by
 * level, the level stepped up and down, shadows looked up by scene name, and scene rules applied
 * to named objects. The tests fill a component's fields in the callback of Spawn, then call the
 * switcher directly or step frames where its work is spread over time.
 */
#include "core/persistence/graphics_switchers.h"

#include "tests/support/world_test.h"

namespace {

using engine::GameObject;
using engine::QualitySettings;
using engine::Ref;
using engine::ShadowQuality;

class Switchers : public WorldTest {};

TEST_F(Switchers, LevelObjectsShowOneGroupByTheEngineLevel) {
  struct Case {
    int level;
    bool high, medium, low;
  };
  for (const Case& entry : {Case{0, false, false, true}, Case{1, false, true, false},
                            Case{2, true, false, false}, Case{4, true, false, false}}) {
    QualitySettings::SetQualityLevel(entry.level);
    const Ref<GameObject> high = GameObject::Create("High"), medium = GameObject::Create("Medium"),
                          low = GameObject::Create("Low");
    // All three start active at the even levels and inactive at level 1, so hiding an active
    // object and showing an inactive one are both covered.
    for (const Ref<GameObject>& object : {high, medium, low}) object->SetActive(entry.level % 2 == 0);
    Spawn<QualityLevelObjects>("Switch", [&](QualityLevelObjects& it) {
      it.highObjects = {high};
      it.mediumObjects = {medium};
      it.lowObjects = {low};
    });
    Step();
    EXPECT_EQ(high->activeSelf(), entry.high) << entry.level;
    EXPECT_EQ(medium->activeSelf(), entry.medium) << entry.level;
    EXPECT_EQ(low->activeSelf(), entry.low) << entry.level;
  }
}

TEST_F(Switchers, QualityStepsStayWithinZeroToFive) {
  const auto switcher = Spawn<GraphicsQualitySwitcher>();
  switcher->LowerQualityLevel();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  // Seven raises from 0 would reach 7, but the switcher's index and the engine's level both stop
  // at 5.
  for (int i = 0; i < 7; ++i) switcher->RaiseQualityLevel();
  EXPECT_EQ(switcher->qualityIndex, 5);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
}

TEST_F(Switchers, ShadowTableDefaultsToHardShadowsAndTheFlagSet) {
  const auto switcher = Spawn<GraphicsQualitySwitcher>("Switcher", [](GraphicsQualitySwitcher& it) {
    it.shadowTable = {{"Crypt", 0, false}, {"Attic", 1, false}};
  });
  switcher->ApplySceneShadows("Crypt");
  EXPECT_EQ(QualitySettings::shadows, ShadowQuality::Off);
  EXPECT_FALSE(switcher->SceneFlag());
  // The lookup is case-sensitive, so this name is not in the table and gets the defaults.
  switcher->ApplySceneShadows("crypt");
  EXPECT_EQ(QualitySettings::shadows, ShadowQuality::HardOnly);
  EXPECT_TRUE(switcher->SceneFlag());
}

TEST_F(Switchers, PrefabWatchShowsThePrefabWhileTheWatchedObjectExistsAndThenNeverAgain) {
  const Ref<GameObject> prefab = GameObject::Create("Banner");
  const Ref<GameObject> watched = GameObject::Create("Procession");
  GameObject::Create("Square");
  const auto switcher =
      Spawn<GraphicsQualitySwitcher>("Switcher", [&](GraphicsQualitySwitcher& it) { it.prefab = prefab; });
  Step();
  switcher->ApplySceneRules("Market");
  // The watch acts on the 30th frame after the rules are applied: nothing after 29, an instance
  // one frame later.
  Step(29);
  EXPECT_FALSE(switcher->spawned);
  Step();
  ASSERT_TRUE(switcher->spawned);
  EXPECT_EQ(switcher->spawned->transform().parent()->gameObject().name(), "Square");

  engine::DestroyImmediate(watched);
  Step(29);
  EXPECT_TRUE(switcher->spawned);
  Step();
  EXPECT_FALSE(switcher->spawned);
  GameObject::Create("Procession");
  // Ninety frames are three such intervals, time enough to notice the new object if the watch were
  // still on. State 2 is its end.
  Step(90);
  EXPECT_EQ(switcher->watchState, 2);
  EXPECT_FALSE(switcher->spawned);
}

TEST_F(Switchers, SceneRulesMoveAndRemoveNamedObjects) {
  const Ref<GameObject> tree = GameObject::Create("Oak");
  const Ref<GameObject> ruin = GameObject::Create("Ruin");
  const auto switcher = Spawn<GraphicsQualitySwitcher>("Switcher", [](GraphicsQualitySwitcher& it) {
    // No object is called Missing, so a listed name that finds nothing is covered too.
    it.layerObjectNames = {"Oak", "Missing"};
    it.cleanupObjectNames = {"Ruin"};
  });
  switcher->ApplySceneRules("DeepForest");
  EXPECT_EQ(tree->layer(), 26);
  EXPECT_FALSE(switcher->watchActive);
  switcher->ApplySceneRules("Tower");
  // Gives a deferred destruction its frame before the reference is checked.
  Step();
  EXPECT_FALSE(ruin);
}

}  // namespace
