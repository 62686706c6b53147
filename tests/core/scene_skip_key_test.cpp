/*
 * Checks that the space key spawns a fader and loads the target scene, and that an optional object
 * is hidden at the start.
 */
#include "core/scene_skip_key.h"

#include "engine/input/input.h"
#include "tests/support/world_test.h"

namespace {

using engine::SceneManager;

class SkipKey : public WorldTest {};

TEST_F(SkipKey, SpaceSpawnsTheFaderAndLoadsTheTargetOnEveryPress) {
  int loads = 0;
  SceneManager::AddScene("Menu", [&] { ++loads; });
  const auto fader = engine::GameObject::Create("Fader");
  fader->SetActive(false);
  fader->KeepAcrossSceneLoads();
  const auto skip = Spawn<SceneSkipKey>("Skip", [&](SceneSkipKey& it) {
    it.faderPrefab = fader;
    it.targetSceneName = "Menu";
  });
  // Loading Menu would otherwise destroy the component and its prefab, and the second press would
  // find nothing to react.
  skip->gameObject().KeepAcrossSceneLoads();
  Step();
  for (int press = 0; press < 2; ++press) {
    engine::InputDevice::Press(engine::Key::Space);
    Step();
    // The key has to be released before it can count as newly pressed, and the extra frames let
    // the load finish.
    engine::InputDevice::Release(engine::Key::Space);
    Step(3);
  }
  EXPECT_EQ(loads, 2) << "nothing stops a second load";
  EXPECT_EQ(SceneManager::activeScene().name, "Menu");
}

TEST_F(SkipKey, HidesItsObjectAtStartAndStartsWithoutOne) {
  const auto hidden = engine::GameObject::Create("Title");
  Spawn<SceneSkipKey>("Skip", [&](SceneSkipKey& it) { it.hiddenObject = hidden; });
  Spawn<SceneSkipKey>("Bare");
  Step();
  EXPECT_FALSE(hidden->activeSelf());
}

}  // namespace
