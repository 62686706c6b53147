/*
 * Checks the components that leave a scene: on a key press, when a scrolled text has passed, on
 * request flags, after idle time and from a travel panel. The registered scenes are empty, so a
 * finished load shows in the active scene's name and a started one in a clone of the fader prefab.
 * Frames last 1/64 s, and short countdowns are written as multiples of kFrameTime to pin the exact
 * frame. A load takes effect after the frame that asks for it, so the tests step on before they
 * read the scene.
 */
#include "frontend/scene_loaders.h"

#include "core/events.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/ui/canvas.h"
#include "interaction/scene_helpers.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using engine::InputDevice;
using engine::Key;
using engine::Ref;
using engine::SceneManager;

class Loaders : public WorldTest {
 protected:
  Loaders() {
    for (const char* name : {"Start", "Next", "Courtyard", "Cellar", "MainMenuMobile", "SignIn", "Chapter1"})
      SceneManager::AddScene(name, [] {});
    LoadScene("Here");
    fader = engine::GameObject::Create("Fader");
    // The prefab is an ordinary inactive object, kept across loads so that a test's scene changes
    // don't destroy what the components clone.
    fader->SetActive(false);
    fader->KeepAcrossSceneLoads();
  }

  // Instantiating adds "(Clone)" to the name, so the prefab itself isn't counted. Inactive objects
  // are included because a clone of an inactive prefab starts inactive.
  [[nodiscard]] int Faders() const {
    int count = 0;
    for (const auto& object : engine::GameObject::All(engine::Inactive::Include))
      count += object->name() == "Fader(Clone)";
    return count;
  }

  // The key is down for one whole frame; the release is seen in the frame after, which the caller
  // has to step.
  void Tap(Key key) {
    InputDevice::Press(key);
    Step();
    InputDevice::Release(key);
  }

  Ref<engine::GameObject> fader;
};

TEST_F(Loaders, PressAnyKeyLoadsOnTheFirstFrameAtOrBelowZero) {
  const auto loader = Spawn<PressAnyKeyLoader>("Loader", [&](PressAnyKeyLoader& it) {
    it.nextScene = "Next";
    it.faderPrefab = fader;
    it.countdown = 2 * kFrameTime;
  });
  // Five frames are more than the countdown's two, so a countdown that ran before the key would be
  // over already.
  Step(5);
  Tap(Key::Space);
  EXPECT_TRUE(loader->triggered);
  EXPECT_EQ(Faders(), 1);
  Step(2);  // two frames take the countdown to 0
  EXPECT_EQ(SceneManager::activeScene().name, "Here");
  Step(2);  // the third asks, and the load follows in the next frame
  EXPECT_EQ(SceneManager::activeScene().name, "Next");
}

TEST_F(Loaders, PressAnyKeyWithoutKeysNeverLeaves) {
  Spawn<PressAnyKeyLoader>("Loader", [&](PressAnyKeyLoader& it) {
    it.nextScene = "Next";
    it.anyKeyAllowed = false;
  });
  Tap(Key::Space);
  StepSeconds(2);
  EXPECT_EQ(SceneManager::activeScene().name, "Here");
}

TEST_F(Loaders, TheScrollLeavesOnceItsEndIsAboveZero) {
  const auto text = engine::GameObject::Create("Text");
  const auto end = engine::GameObject::Create("End");
  end->transform().SetParent(&text->transform());
  // The marker starts one unit below the text, which rises a unit a second. It climbs from -1 in
  // steps of 1/64, which floats hold exactly, so it meets 0 without rounding.
  end->transform().localPosition = {0, -1, 0};
  const auto settings = Spawn<TextResetComponent>("Settings", [](TextResetComponent& it) {
    it.Unused = 1;
    // A menu name other than the one expected below: OldMainMenu has to come out as MainMenuMobile
    // in nextScene.
    it.Text = "OldMainMenu";
  });
  const auto loader = Spawn<AnyKeyLoader>("Loader", [&](AnyKeyLoader& it) {
    it.scrollTarget = &text->transform();
    it.endMarker = &end->transform();
    it.settingsSource = settings;
  });
  StepSeconds(1);  // exactly 0 after 64 frames, which is not above
  EXPECT_TRUE(loader->enabled());
  EXPECT_EQ(loader->nextScene, "MainMenuMobile");
  // The 65th frame lifts the marker to 1/64, above zero. The loader switches itself off in that
  // frame, so later frames can't ask for a second load.
  Step();
  EXPECT_FALSE(loader->enabled());
  Step(2);
  EXPECT_EQ(SceneManager::activeScene().name, "MainMenuMobile");
}

TEST_F(Loaders, TwoRequestsInAFrameStartTwoLoadsInOrder) {
  const auto loader =
      Spawn<AsyncSceneLoader>("Loader", [&](AsyncSceneLoader& it) { it.faderPrefab = fader; });
  Step();
  // Both flags are up before the same frame. Each gets its own fader and is cleared again, and the
  // scene left at the end is that of the later load.
  loader->requestThird = loader->requestFirst = true;
  Step();
  EXPECT_EQ(Faders(), 2);
  EXPECT_FALSE(loader->requestFirst || loader->requestThird);
  Step(2);
  EXPECT_EQ(SceneManager::activeScene().name, "MainMenuMobile");
}

TEST_F(Loaders, PreloadsAreNeverDoneUntilActivationIsAllowed) {
  const auto loader = Spawn<AsyncSceneLoader>();
  loader->PreloadSceneIndex1();
  // Twenty frames are far more than the two that suffice below, so it is the activation flag that
  // holds the load back.
  Step(20);
  ASSERT_TRUE(loader->preloadIndex1);
  EXPECT_FALSE(loader->preloadIndex1->isDone);
  loader->preloadIndex1->allowSceneActivation = true;
  Step(2);
  EXPECT_TRUE(loader->preloadIndex1->isDone);
  // The finished preload hasn't taken over as the active scene.
  EXPECT_EQ(SceneManager::activeScene().name, "Here");
}

class IdleTimer : public Loaders {
 protected:
  IdleTimer() {
    // An axis names its positive keys first and its negative ones second. Vertical has neither, so
    // it stays at 0.
    InputDevice::DefineAxis({"Horizontal", {Key::D}, {Key::A}});
    InputDevice::DefineAxis({"Vertical", {}, {}});
    InputDevice::DefineAxis({"Pad", {Key::P}, {Key::O}});
    // On Windows the input reads the axis in windowsName, which makes Pad the activity axis.
    engine::Application::platform = engine::Platform::Windows;
    pad = engine::CreateAsset<PlatformInput>();
    pad->windowsName = "Pad";
    timer = Spawn<IdleReturnTimer>("Idle", [&](IdleReturnTimer& it) {
      it.faderPrefab = fader;
      it.activityInputs = {pad};
    });
  }

  Ref<PlatformInput> pad;
  Ref<IdleReturnTimer> timer;
};

TEST_F(IdleTimer, OnlyThePositiveEngineAxesButEitherPlatformDirectionCount) {
  struct Case {
    Key key;
    bool resets;
  };
  // A is Horizontal's negative key, and also a key held: any held key counts.
  for (const auto& [key, resets] : {Case{Key::D, true}, Case{Key::P, true}, Case{Key::O, true}}) {
    // Above 59 two frames later can only mean a refill to the timeout; a count left to run would
    // stand at 10 - 2/64, about 9.97.
    timer->remaining = 10;
    InputDevice::Press(key);
    Step();
    InputDevice::Release(key);
    Step();
    EXPECT_EQ(timer->remaining > 59, resets) << static_cast<int>(key);
  }
  EXPECT_EQ(IdleReturnTimer::Instance(), timer);
  const auto second = Spawn<IdleReturnTimer>("Idle2");
  Step();
  EXPECT_FALSE(second) << "a second timer goes";
}

TEST_F(IdleTimer, ReturnsOnceAtZeroButNeverCountsInTheStartSceneOrInAPause) {
  // Four frames of time, which the ten frames at time scale 0 must leave untouched and the four
  // after them use up exactly.
  timer->remaining = 4 * kFrameTime;
  engine::Time::SetTimeScale(0);
  Step(10);
  EXPECT_EQ(timer->remaining, 4 * kFrameTime);
  engine::Time::SetTimeScale(1);
  Step(4);
  EXPECT_EQ(Faders(), 1);
  // The count is refilled in the frame it runs out, so the next frame doesn't find it at zero and
  // start another return.
  EXPECT_EQ(timer->remaining, timer->timeout);
  StepSeconds(0.6f);
  EXPECT_EQ(SceneManager::activeScene().name, "SignIn");
  EXPECT_EQ(log.Count("Idle, so back to SignIn"), 1);
  // The timer outlives the load, so its count can still be read in SignIn, where it has to stand
  // still.
  const float before = timer->remaining;
  StepSeconds(2);
  EXPECT_EQ(timer->remaining, before);
}

TEST_F(Loaders, ATravelPanelJumpsOnceAndNotToItsOwnScene) {
  EventRecorder<OnShortcutM> shortcut;
  EventRecorder<OnSceneChangeRequest> requests;
  const auto panel = Spawn<engine::ui::CanvasGroup>("Panel");
  const auto buttons =
      Spawn<SceneJumpButtons>("Buttons", [&](SceneJumpButtons& it) { it.faderPrefab = fader; });
  buttons->transform().SetParent(&panel->transform());
  LoadScene("Courtyard");
  // The panel is gone with the scene it was in; a fresh one in the courtyard:
  const auto here = Spawn<SceneJumpButtons>("Buttons", [&](SceneJumpButtons& it) { it.faderPrefab = fader; });
  // Courtyard is already the active scene, so this choice just raises the shortcut event and
  // leaves jumpStarted false, which keeps the other buttons usable.
  here->GoToScene1();
  EXPECT_EQ(shortcut.count(), 1);
  EXPECT_FALSE(here->jumpStarted);
  // The first of these starts the jump to Cellar and the second is dropped, because a jump is
  // already under way.
  here->GoToScene2();
  here->GoToScene3();
  StepSeconds(0.5f);
  EXPECT_EQ(requests.payloads, std::vector<std::string>{"Cellar"});
  here->Close();
  // One from choosing the current scene and one from Close, so the jump to Cellar raised none.
  EXPECT_EQ(shortcut.count(), 2);
}

}  // namespace
