/*
 * Checks scene loading by stepping the world frame by frame and comparing the order in which
 * probes record their callbacks. The probes share one trace, which Probe::Take hands over and
 * empties, so a test takes it just before the part it measures. Scenes get build indices in the
 * order they are added, from 0.
 */
#include "tests/support/probe.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Scenes = WorldTest;

void NoteLoaded(const Scene& scene) {
  Probe::trace.push_back("loaded " + scene.name);
}

TEST_F(Scenes, LoadReplacesTheSceneThenWakesAnnouncesStartsAndUpdates) {
  LoadScene("First", [] { Spawn<Probe>("Old"); });
  SceneManager::AddScene("Second", [] {
    // A finds B although B is spawned later, because the whole scene is built before the first
    // Awake runs.
    Spawn<Probe>("A")->on["Awake"] = [] { EXPECT_TRUE(GameObject::Find("B")); };
    Spawn<Probe>("B");
  });
  SceneManager::sceneLoaded.Add(NoteLoaded);
  const auto load = SceneManager::LoadSceneAsync("Second");
  Step();
  Probe::Take();

  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(SceneManager::activeScene().buildIndex, 1);
  Step();
  EXPECT_THAT(Probe::Take(),
              ElementsAre("Old.Update", "Old.OnDisable", "Old.OnDestroy", "A.Awake", "A.OnEnable", "B.Awake",
                          "B.OnEnable", "loaded Second", "A.Start", "B.Start", "A.Update", "B.Update"));
}

TEST_F(Scenes, ActivationCanBeHeldBackAndKeptObjectsSurvive) {
  SceneManager::AddScene("Next", [] {});
  const auto root = GameObject::Create("Root");
  const auto child = GameObject::Create("Child", &root->transform());
  const auto other = GameObject::Create("Other");
  child->KeepAcrossSceneLoads();
  other->SetActive(false);

  const auto load = SceneManager::LoadSceneAsync(0);
  load->allowSceneActivation = false;
  Step(10);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);

  load->allowSceneActivation = true;
  Step();
  EXPECT_EQ(load->progress, 1);
  // Keeping the child keeps its root as well, whereas the inactive object outside that tree goes
  // with the old scene.
  EXPECT_TRUE(root && child);
  EXPECT_FALSE(other);
  EXPECT_EQ(&child->scene(), &SceneManager::keptScene());
}

TEST_F(Scenes, ObjectThatDestroysItselfInAwakeNeverStarts) {
  LoadScene("Scene", [] {
    const auto twin = Spawn<Probe>("Twin");
    // The handler is set after Spawn returns and still runs, as Awake waits until the scene's
    // builder has finished.
    twin->on["Awake"] = [=] { Destroy(&twin->gameObject()); };
  });
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("Twin.Awake", "Twin.OnEnable", "Twin.OnDisable", "Twin.OnDestroy"));
}

TEST_F(Scenes, UnknownSceneIsReportedAndLeavesTheActiveOne) {
  const auto object = GameObject::Create("Object");
  EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere")->isDone);
  Step(3);
  EXPECT_TRUE(object);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
