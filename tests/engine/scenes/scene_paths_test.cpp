/*
 * Checks that scene paths follow the order of adding from index 0, and that an index outside the
 * list gives an empty path, not an error.
 */
#include "engine/scenes/scene_manager.h"

#include "tests/support/world_test.h"

namespace {

using namespace engine;

class ScenePaths : public WorldTest {};

TEST_F(ScenePaths, GoByBuildIndexAndAreEmptyPastTheEnd) {
  SceneManager::AddScene("Hall", [] {});
  SceneManager::AddScene("Cellar", [] {});
  EXPECT_EQ(SceneManager::ScenePathByBuildIndex(1), "scenes/Cellar.json");
  EXPECT_EQ(SceneManager::ScenePathByBuildIndex(2), "");
  EXPECT_EQ(SceneManager::ScenePathByBuildIndex(-1), "");
}

}  // namespace
