/*
 * Covers the game state kept in statics across scenes: story flags, named numbers, play time,
 * scene switches and timing. StartScene loads a scene that spawns a GlobalGameState with lists of
 * its own, then runs a frame so that it can take them in. From there the tests work through static
 * functions and the event bus, and step frames to let announcements and delayed switches happen.
 */
#include "core/global_game_state.h"

#include "engine/rendering/cursor.h"
#include "frontend/loading_indicator.h"
#include "tests/support/event_recorder.h"
#include "tests/support/probe.h"
#include "tests/support/world_test.h"

namespace {

using engine::SceneManager;
using testing::ElementsAre;
using Flags = std::vector<StoryFlagEntry>;

class GameState : public WorldTest {
 protected:
  void StartScene(std::string name, Flags a = {}, Flags b = {}, std::vector<NamedIntEntry> ints = {}) {
    LoadScene(std::move(name), [=, this] {
      // The lists are filled inside the load callback, before the Step below gives the state its
      // first frame.
      state = Spawn<GlobalGameState>();
      *state->sceneStoryFlagsA = a;
      *state->sceneStoryFlagsB = b;
      *state->sceneNamedInts = ints;
    });
    Step();
  }

  engine::Ref<GlobalGameState> state;
};

TEST_F(GameState, SetChangesTheFirstEntryAndGetReadsTheLast) {
  // No state has started yet, so there is no entry to set and reads give false and 0.
  GlobalGameState::SetStoryFlag("both", true);
  EXPECT_FALSE(GlobalGameState::GetStoryFlag("both"));
  EXPECT_EQ(GlobalGameState::GetNamedInt("coins"), 0);

  StartScene("Yard", {{"both"}, {"twice"}, {"twice"}}, {{"both"}, {"onlyB"}}, {{"coins", 3}, {"coins", 4}});
  // "both" is in A and B, and "twice" is in A two times. Setting changes the first match and
  // reading takes the last, so both still read false; "onlyB" has one entry and reads true. Named
  // numbers are read from the first match, hence 3 below.
  for (const char* name : {"both", "twice", "onlyB", "missing"}) GlobalGameState::SetStoryFlag(name, true);

  EXPECT_EQ(*GlobalGameState::storyFlagsA, (Flags{{"both", true}, {"twice", true}, {"twice", false}}));
  EXPECT_EQ(*GlobalGameState::storyFlagsB, (Flags{{"both", false}, {"onlyB", true}}));
  for (const char* name : {"both", "twice", "onlyb", "missing"}) {
    EXPECT_FALSE(GlobalGameState::GetStoryFlag(name)) << name;
  }
  EXPECT_TRUE(GlobalGameState::GetStoryFlag("onlyB"));
  EXPECT_EQ(GlobalGameState::GetNamedInt("coins"), 3);
}

TEST_F(GameState, StoryOutlivesScenesUntilAResetSceneSeedsItAgain) {
  StartScene("Yard", {{"key", true}});
  EXPECT_FALSE(engine::Cursor::visible);
  // This scene's own value for "key" is ignored, because the story is already running, and its
  // state ends up pointing at the shared list.
  StartScene("Cellar", {{"key", false}});
  EXPECT_TRUE(GlobalGameState::GetStoryFlag("key"));
  EXPECT_EQ(state->sceneStoryFlagsA, GlobalGameState::storyFlagsA);

  StartScene("OldMainMenu2", {{"key", false}});
  EXPECT_FALSE(GlobalGameState::GetStoryFlag("key"));
}

TEST_F(GameState, AnnouncesEachSceneOnceAfterEveryStart) {
  EventRecorder<OnSceneStarted> started;
  LoadScene("Yard", [&] {
    Spawn<GlobalGameState>();
    // The probe's Start must find the count still at 0, which proves the announcement waits for
    // the other objects to start.
    Spawn<Probe>()->on["Start"] = [&] { EXPECT_EQ(started.count(), 0); };
  });
  Step(3);
  EXPECT_EQ(started.count(), 1);
  StartScene("Cellar");
  EXPECT_EQ(started.count(), 2);
}

TEST_F(GameState, FailingSceneListenerDoesNotRepeatTheAnnouncement) {
  EventBus<OnSceneStarted>::AddListener(+[] { throw engine::NullReferenceError(); });
  StartScene("Yard");
  // Three more frames give a repeated announcement the chance to throw again; one error in total
  // shows there was none.
  Step(3);
  EXPECT_EQ(TakeUnhandledErrors().size(), 1u);
  EXPECT_TRUE(state->subscribed);
}

TEST_F(GameState, PlayTimeFollowsScaledTimeHoweverLongTheSession) {
  StartScene("Yard");
  // At this size neighbouring float values are 0.25 apart, so adding frames of 1/64 s to a float
  // would be lost. The sum has to be exact.
  GlobalGameState::playTime = 4'000'000;
  StepSeconds(2);
  engine::Time::SetTimeScale(0);
  StepSeconds(2);
  EXPECT_EQ(GlobalGameState::playTime, 4'000'002);

  engine::Time::SetTimeScale(1);
  GlobalGameState::playTime = 0;
  Step();
  EXPECT_EQ(GlobalGameState::playTime, kFrameTime);
}

TEST_F(GameState, SwitchesOnceBehindTheIndicatorAfterHalfASecondOfGameTime) {
  StartScene("Yard");
  SceneManager::AddScene("Cellar", [] {});
  SceneManager::AddScene("Attic", [] {});
  const auto indicator = Spawn<LoadingIndicator>();
  indicator->indicatorPrefab = engine::GameObject::Create("Picture");

  EventBus<OnSceneSwitch>::Raise("Cellar");
  // The switch to the cellar is already pending, so this second request is dropped.
  EventBus<OnSceneSwitch>::Raise("Attic");
  EXPECT_TRUE(indicator->IsShown() && indicator->spawnedIndicator);
  engine::Time::SetTimeScale(0);
  StepSeconds(2);
  engine::Time::SetTimeScale(1);
  // The 2 s at time scale 0 did not count. After exactly half a second the old scene is still
  // active, and the next frame switches.
  StepSeconds(0.5f);
  EXPECT_EQ(SceneManager::activeScene().name, "Yard");

  Step();
  EXPECT_EQ(SceneManager::activeScene().name, "Cellar");
  StepSeconds(2);
  EXPECT_EQ(SceneManager::activeScene().name, "Cellar");
  EXPECT_EQ(GlobalGameState::currentSceneName, "Yard");
  EXPECT_FALSE(indicator->IsShown() || indicator->spawnedIndicator);
}

TEST_F(GameState, SwitchToAResetSceneLoadsTheReplacementEvenWithABrokenIndicator) {
  StartScene("Yard");
  SceneManager::AddScene(std::string(config::kReplacementSceneName), [] {});
  // This indicator has no prefab, which costs one error but must not stop the switch.
  Spawn<LoadingIndicator>();
  EventBus<OnSceneSwitch>::Raise("MainMenuDesktop");
  StepSeconds(1);
  EXPECT_EQ(SceneManager::activeScene().name, config::kReplacementSceneName);
  EXPECT_EQ(TakeUnhandledErrors().size(), 1u);
}

TEST_F(GameState, TimingIsLoggedOnlyOnceAStopwatchExists) {
  // Writes nothing, as no stopwatch exists yet, so the three calls give two lines.
  GlobalGameState::LogTiming();
  GlobalGameState::StartTiming();
  GlobalGameState::LogTiming();
  GlobalGameState::LogTiming();
  EXPECT_THAT(log.lines, ElementsAre(testing::StartsWith("Elapsed"), "Elapsed milliseconds: 0"));
}

}  // namespace
