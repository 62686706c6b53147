/*
 * Checks how one scene gives way to another: the renaming of menu scenes, the fader that covers a
 * load, immediate and additive loads, the wait indicator and the spinners. A fader darkens the
 * screen from its first frame, survives the load, and stays dark until OnSceneStarted lets it fade
 * out and destroy itself. The tests raise that event by hand, so they decide when the new scene
 * counts as started. Waits are checked from both sides, with the fader still there shortly before
 * the limit and gone shortly after.
 */
#include "frontend/scene_transitions.h"

#include "core/events.h"
#include "core/global_game_state.h"
#include "core/scene_indicator.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using engine::SceneManager;

TEST(RemapMenuScene, LeadsOtherMenusToTheMainMenu) {
  // OldMainMenu2 has text on both sides of MainMenu, so the name is matched anywhere in the string
  // and not just at its start or end.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"MainMenuMobile", "MainMenuMobile"},  // the main menu itself
      {"MainMenu", "MainMenuMobile"},
      {"OldMainMenu2", "MainMenuMobile"},
      {"mainmenu", "mainmenu"},  // case-sensitive
      {"Courtyard", "Courtyard"},
      {"", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(RemapMenuScene(name), expected) << name;
}

class Transitions : public WorldTest {
 protected:
  static Ref<SceneTransitionFader> SpawnFader(bool destroyAfterFadeOut = true) {
    const auto object = engine::GameObject::Create("Fader");
    object->AddComponent<engine::ui::Canvas>();
    const auto group = object->AddComponent<engine::ui::CanvasGroup>();
    // The settings are filled in by the callback while the component is being added, so they are
    // in place before its first frame.
    return object->AddComponent<SceneTransitionFader>([&](SceneTransitionFader& fader) {
      fader.canvasGroup = group;
      fader.destroyAfterFadeOut = destroyAfterFadeOut;
    });
  }
};

TEST_F(Transitions, AFaderCoversTheLoadAndGoesASecondAfterTheNextSceneStarts) {
  LoadScene("Old");
  const auto first = SpawnFader();
  const auto second = SpawnFader();
  Step();
  // The fader sets the sort order itself; the canvas was added without one. One frame in, its
  // alpha has hardly left 0, and half a second later it is full.
  EXPECT_EQ(first->GetComponent<engine::ui::Canvas>()->sortOrder, 5);
  EXPECT_LT(first->canvasGroup->alpha, 0.1f);
  StepSeconds(0.5f);
  EXPECT_EQ(first->canvasGroup->alpha, 1);

  LoadScene("New");
  ASSERT_TRUE(first && second);
  StepSeconds(2);
  EXPECT_TRUE(first) << "no scene start, so it stays";
  EXPECT_EQ(first->canvasGroup->alpha, 1);

  EventBus<OnSceneStarted>::Raise();
  StepSeconds(0.5f);
  EXPECT_EQ(first->canvasGroup->alpha, 0);
  // Half a second is 32 frames, so this stops 62 frames after the event, two short of a full
  // second. Three more make 65, past the limit for both faders.
  StepSeconds(0.5f - 2 * kFrameTime);
  EXPECT_TRUE(first && second);
  Step(3);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}

TEST_F(Transitions, AFaderThatIsToStayGoesThirtySecondsAfterItsFadeOut) {
  const auto fader = SpawnFader(false);
  Step();
  EventBus<OnSceneStarted>::Raise();
  StepSeconds(29.9f);
  EXPECT_TRUE(fader);
  engine::Time::SetTimeScale(0);
  StepSeconds(1);
  EXPECT_TRUE(fader) << "the safety wait is on scaled time";
  engine::Time::SetTimeScale(1);
  // 29.9 s before the pause and 0.2 s after it make 30.1 s of scaled time, just over the thirty.
  // The second spent at time scale 0 adds nothing.
  StepSeconds(0.2f);
  EXPECT_FALSE(fader);
}

TEST_F(Transitions, AnImmediateLoadReplacesTheSceneAfterTheStartsOfTheFrame) {
  LoadScene("Old");
  SceneManager::AddScene("New", [] { engine::GameObject::Create("NewThing"); });
  const auto old = engine::GameObject::Create("OldThing");
  const auto fader = SpawnFader();
  // The load is noted here and carried out in Step, after that frame's starts. Done at once, it
  // would destroy the fader before its Start could mark it as kept.
  SceneManager::LoadScene("New");
  // A name that was never registered is refused at once with a log line, and the load of New still
  // stands.
  SceneManager::LoadScene("Nowhere");
  EXPECT_EQ(log.Count("\"Nowhere\" cannot be loaded"), 1);
  Step();
  EXPECT_EQ(SceneManager::activeScene().name, "New");
  EXPECT_FALSE(old);
  EXPECT_TRUE(fader) << "it kept itself in its Start, before the load";
  EXPECT_TRUE(engine::GameObject::Find("NewThing"));
}

TEST_F(Transitions, AnImmediateLoadEndsASceneSwitchStillInItsWait) {
  SceneManager::AddScene("Cellar", [] {});
  SceneManager::AddScene("Menu", [] {});
  LoadScene("Yard", [] { Spawn<GlobalGameState>(); });
  Step();
  EventBus<OnSceneSwitch>::Raise("Cellar");
  // A quarter second in, the switch to Cellar is still waiting. The two seconds after the load of
  // Menu would be enough for it to go through if it were still running.
  StepSeconds(0.25f);
  SceneManager::LoadScene("Menu");
  StepSeconds(2);
  EXPECT_EQ(SceneManager::activeScene().name, "Menu");
}

TEST_F(Transitions, AdditiveLoadsWaitForActivationAndKeepTheActiveScene) {
  LoadScene("Main");
  SceneManager::AddScene("Extra", [] { engine::GameObject::Create("Extra"); });
  const auto kept = engine::GameObject::Create("Kept");
  // Index 1 is Extra, registered after Main.
  const auto operation = SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
  operation->allowSceneActivation = false;
  Step(10);
  EXPECT_FALSE(operation->isDone);
  // A load that is held back stops at 0.9; the rest of the progress belongs to the activation.
  EXPECT_FLOAT_EQ(operation->progress, 0.9f);
  operation->allowSceneActivation = true;
  Step(2);
  EXPECT_TRUE(operation->isDone);
  EXPECT_EQ(SceneManager::activeScene().name, "Main");
  EXPECT_TRUE(kept);
  EXPECT_TRUE(engine::GameObject::Find("Extra"));
}

TEST_F(Transitions, TheLastWaitIndicatorToWakeIsTheOneAsked) {
  EXPECT_FALSE(WaitIndicator::Waiting());
  const auto picture = engine::GameObject::Create("Picture");
  const auto first =
      Spawn<WaitIndicator>("WaitIndicator", [&](WaitIndicator& it) { it.indicatorPrefab = picture; });
  const auto second =
      Spawn<WaitIndicator>("WaitIndicator", [&](WaitIndicator& it) { it.indicatorPrefab = picture; });
  EXPECT_EQ(WaitIndicator::Instance(), second);
  // Waiting asks the instance, which is now the second indicator, so showing the first doesn't
  // count.
  first->Show();
  EXPECT_FALSE(WaitIndicator::Waiting());
  second->Show();
  EXPECT_TRUE(WaitIndicator::Waiting());
  LoadScene("Next");
  EXPECT_TRUE(first && second);
  EXPECT_FALSE(WaitIndicator::Waiting()) << "a load clears it";
}

TEST_F(Transitions, SpinnersTurnAQuarterClockwiseEachSecondOfScaledTime) {
  const auto spinner = Spawn<IndicatorSpinner>();
  const auto other = Spawn<RotatingSpinner>();
  StepSeconds(1);
  const engine::Vector3 up = spinner->transform().rotation() * engine::kUp;
  // A quarter turn clockwise takes up to the right, (1, 0, 0). The tolerance leaves room for one
  // frame's turn of 90/64, about 1.4 degrees, which moves the tip by about 0.025.
  EXPECT_THAT(up, IsAt(1, 0, 0, 0.03f));
  EXPECT_THAT(other->transform().rotation() * engine::kUp, IsAt(1, 0, 0, 0.03f));
}

}  // namespace
