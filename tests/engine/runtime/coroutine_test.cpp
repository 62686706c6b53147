/*
 * Runs coroutines on a Probe host and checks in which frame they resume and what ends them.
 * `After` awaits a given wait and notes the frame in `resumedInFrame`, where 0 means that it has
 * not resumed. Errors that leave a coroutine are collected by the fixture and read with
 * `TakeUnhandledErrors`.
 */
#include "tests/support/probe.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Coroutines : public WorldTest {
 protected:
  Coroutine After(Wait wait) {
    co_await std::move(wait);
    resumedInFrame = Time::frameCount();
  }
  static Coroutine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  Ref<Probe> host = Spawn<Probe>("Host");
  std::int64_t resumedInFrame = 0;
};

TEST_F(Coroutines, EachWaitEndsInItsFrame) {
  const auto tick = []() -> Coroutine { co_await RealSeconds(3 * kFrameTime); };
  // Frames each wait takes at half speed. Scaled time needs 0.5 real seconds for 0.25, or 32
  // frames, while real time needs 16. `Seconds(0)` still costs a frame.
  const std::pair<std::function<Wait()>, int> cases[] = {
      {NextFrame, 1},
      {EndOfFrame, 0},
      {[] { return Seconds(0); }, 1},
      {[] { return Seconds(0.25f); }, 32},
      {[] { return RealSeconds(0.25f); }, 16},
      {[] { return Until([end = Time::frameCount() + 5] { return Time::frameCount() == end; }); }, 5},
      {[&] { return Completion(host->StartCoroutine(tick())); }, 3},
  };
  Time::SetTimeScale(0.5f);
  for (const auto& [wait, frames] : cases) {
    const std::int64_t start = Time::frameCount() + 1;
    // The event runs inside the next frame, hence the + 1 above. The wait is made there too, so
    // `Until` counts its 5 frames from that frame.
    world.PostInterfaceEvent([&, &wait = wait] { host->StartCoroutine(After(wait())); });
    Step(40);
    EXPECT_EQ(resumedInFrame - start, frames);
  }
}

TEST_F(Coroutines, EndWithTheirHostButNotWithItsDisabling) {
  const std::pair<std::function<void(CoroutineId)>, bool> cases[] = {
      {[&](CoroutineId) { host->SetEnabled(false); }, true},
      {[&](CoroutineId id) { host->StopCoroutine(id); }, false},
      {[&](CoroutineId) { host->StopAllCoroutines(); }, false},
      {[&](CoroutineId) { Destroy(host); }, false},
      {[&](CoroutineId) { LoadScene("Next"); }, false},
      {[&](CoroutineId) {
         // Switching the object off ends the coroutine for good, and switching it on again does
         // not revive it.
         host->gameObject().SetActive(false);
         host->gameObject().SetActive(true);
       },
       false},
  };
  for (const auto& [interrupt, survives] : cases) {
    // Some cases destroy the host, so each gets a new one.
    host = Spawn<Probe>();
    resumedInFrame = 0;
    interrupt(host->StartCoroutine(After(Seconds(0.1f))));
    StepSeconds(0.2f);
    EXPECT_EQ(resumedInFrame != 0, survives);
  }
}

TEST_F(Coroutines, DoNotStartOnAnInactiveObject) {
  host->gameObject().SetActive(false);
  host->StartCoroutine(After(NextFrame()));
  Step();
  EXPECT_EQ(resumedInFrame, 0);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Host")));
}

TEST_F(Coroutines, MayDestroyTheirOwnHost) {
  // The captures live in this closure, not in the coroutine, so it must outlive the steps below.
  const auto body = [&]() -> Coroutine {
    co_await NextFrame();
    DestroyImmediate(&host->gameObject());
    co_await After(NextFrame());
  };
  host->StartCoroutine(body());
  Step(3);
  EXPECT_FALSE(host);
  EXPECT_EQ(resumedInFrame, 0);
}

TEST_F(Coroutines, InnerOnesRunAsPartOfTheOuterAndPassErrorsOn) {
  const auto body = [&]() -> Coroutine {
    co_await After(Seconds(2 * kFrameTime));
    co_await Fail();
    co_await After(NextFrame());
  };
  host->StartCoroutine(body());
  Step(6);
  // The error in frame 3 ends the outer coroutine. Otherwise the last `After` would have set this
  // to 4.
  EXPECT_EQ(resumedInFrame, 2);
  EXPECT_THAT(TakeUnhandledErrors(), ElementsAre(HasSubstr("Host (Probe): broken")));
}

TEST_F(Coroutines, AFailingPredicateEndsTheCoroutine) {
  // Calling through the empty reference throws. One error after three steps shows that the
  // predicate is not asked again.
  host->StartCoroutine(After(Until([] { return Ref<GameObject>()->activeSelf(); })));
  Step(3);
  EXPECT_EQ(resumedInFrame, 0);
  EXPECT_EQ(TakeUnhandledErrors().size(), 1u);
}

}  // namespace
