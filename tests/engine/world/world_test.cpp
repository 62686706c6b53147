/*
 * Checks the frame loop: the order of the phases in a step, scaled against unscaled time, how far
 * an error reaches, logging from several threads and what is left when a world ends. Probes note
 * the messages they get under their object's name, and the tests take these notes and compare them
 * with the expected ones.
 */
#include "tests/support/world_test.h"

#include <thread>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "tests/support/probe.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Frame = WorldTest;

class FullProbe : public Probe {
 public:
  Coroutine Loop() {
    co_await NextFrame();
    Note("Coroutine");
    // The component destroys itself in mid-frame, yet LateUpdate, OnGui and the EndOfFrame note
    // still follow, because the destruction is carried out after the end of the frame.
    Destroy(this);
    co_await EndOfFrame();
    Note("EndOfFrame");
  }

 private:
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnAnimatorMove() override { Note("OnAnimatorMove"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGui() override { Note("OnGui"); }
};

TEST_F(Frame, RunsItsPhasesInOrder) {
  const auto probe = Spawn<FullProbe>("P");
  probe->StartCoroutine(probe->Loop());
  probe->gameObject().AddComponent<Animator>();
  tween::Play({{tween::Move(&probe->transform(), kUp, 0)}, [=] { probe->Note("Tween"); }});
  InputDevice::Press(Key::Space);
  // Posted before the step, yet it must see that step's input: it notes "Click" if the key press
  // is already visible and "StaleInput" if not.
  world.PostInterfaceEvent([=] { probe->Note(Input::GetKeyDown(Key::Space) ? "Click" : "StaleInput"); });
  // One long frame of 0.05 s holds two fixed updates, both run before Update.
  Step(1, 0.05f);
  EXPECT_THAT(Probe::Take(),
              ElementsAre("P.Awake", "P.OnEnable", "P.Click", "P.Start", "P.FixedUpdate", "P.FixedUpdate",
                          "P.Update", "P.Coroutine", "P.Tween", "P.OnAnimatorMove", "P.LateUpdate", "P.OnGui",
                          "P.EndOfFrame", "P.OnDisable", "P.OnDestroy"));
}

TEST_F(Frame, UpdatesGoOnWhileScaledTimeStandsStill) {
  Spawn<FullProbe>("P");
  Step(1, 0.25f);
  Probe::Take();

  // A negative scale is held to 0. The frozen step has no FixedUpdate, and scaled time stays at
  // 0.25 while unscaled time goes to 0.25 + 0.5 = 0.75.
  Time::SetTimeScale(-3);
  EXPECT_EQ(Time::timeScale(), 0);
  Step(1, 0.5f);
  EXPECT_THAT(Probe::Take(), ElementsAre("P.Update", "P.LateUpdate", "P.OnGui"));
  EXPECT_EQ(Time::deltaTime(), 0);
  EXPECT_EQ(Time::time(), 0.25f);
  EXPECT_EQ(Time::unscaledDeltaTime(), 0.5f);
  EXPECT_EQ(Time::unscaledTime(), 0.75f);
}

TEST_F(Frame, AnErrorEndsOneMessageAndNamesItsObject) {
  // Using an empty Ref raises the error. It ends this one Update, and the second probe still gets
  // its own in the same step.
  Spawn<Probe>("Faulty")->on["Update"] = [] { Ref<GameObject>()->SetActive(true); };
  Spawn<Probe>("Sound");
  Step();
  EXPECT_EQ(Probe::Take().back(), "Sound.Update");
  EXPECT_THAT(TakeUnhandledErrors(), ElementsAre(HasSubstr("Faulty (Probe)")));
}

TEST_F(Frame, AnyThreadMayLog) {
  {
    // A jthread joins when it is destroyed, so the block ends only after the four threads have
    // finished, and 4 * 250 = 1000 lines must be there.
    std::vector<std::jthread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([] {
        for (int i = 0; i < 250; ++i) Log::Warning("line {}", i);
      });
    }
  }
  EXPECT_EQ(log.lines.size(), 1000u);
  EXPECT_EQ(log.Count("line 249"), 4);
}

TEST(World, EndingDestroysItsObjectsAndResetsStaticState) {
  // The reference stays usable after the world's end, when the number behind it is back at its
  // initial 7.
  static int& counter = RunStatic(7);
  Ref<Probe> survivor;
  {
    const World world;
    survivor = GameObject::Create("Kept")->AddComponent<Probe>();
    // Being kept across scene loads does not save an object from the end of its world. The Ref
    // held outside then tests as false.
    survivor->gameObject().KeepAcrossSceneLoads();
    counter = 8;
  }
  EXPECT_FALSE(survivor);
  EXPECT_EQ(counter, 7);
}

}  // namespace
