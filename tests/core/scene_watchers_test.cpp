/*
 * Checks that watchers outlive scene loads and that their flags follow the latest scene.
 */
#include "core/scene_watchers.h"

#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using SceneWatchers = WorldTest;

TEST_F(SceneWatchers, EveryWatcherSurvivesAndNotesResetScenes) {
  Ref<SceneLoadWatcher> first, second;
  LoadScene("Yard", [&] { first = Spawn<SceneLoadWatcher>(); });
  EXPECT_FALSE(first->resetSceneLoaded);
  // Set by hand, so that the next load can show that a reset scene clears it in an older watcher.
  first->secondFlag = true;

  LoadScene("OldMainMenu2", [&] { second = Spawn<SceneLoadWatcher>(); });
  EXPECT_TRUE(first->resetSceneLoaded && second->resetSceneLoaded);
  EXPECT_FALSE(first->secondFlag);

  LoadScene("Cellar");
  EXPECT_FALSE(first->resetSceneLoaded || second->resetSceneLoaded);
}

}  // namespace
