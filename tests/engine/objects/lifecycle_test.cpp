/*
 * Checks when components get their messages, in what order, and what becomes of a reference once
 * its object is gone. A probe adds "name.message" to one shared trace and then runs the handler
 * stored in its on map for that message, so a test can act from inside a frame. Step runs frames,
 * and Probe::Take returns the trace and empties it. A Take whose result is dropped clears away
 * setup messages that would otherwise head the next expected list.
 */
#include "tests/support/probe.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class ObjectLifecycle : public WorldTest {
 protected:
  static Ref<Probe> SpawnChild(std::string name, Ref<Probe> parent) {
    return GameObject::Create(std::move(name), &parent->transform())->AddComponent<Probe>();
  }
};

TEST_F(ObjectLifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  const auto parent = Spawn<Probe>("Parent");
  const auto child = SpawnChild("Child", parent);
  Step();
  Probe::Take();

  parent->on["Update"] = [=] { Destroy(&parent->gameObject()); };
  Step();
  // Being marked for destruction during Update does not cost the child its own update in that
  // frame. Both OnDisable calls come before the first OnDestroy, parent ahead of child.
  EXPECT_THAT(Probe::Take(), ElementsAre("Parent.Update", "Child.Update", "Parent.OnDisable",
                                         "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"));
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
}

TEST_F(ObjectLifecycle, UpdatesKeepTheOrderOfCreationThroughSwitchingOffAndOn) {
  const auto a = Spawn<Probe>("A");
  const auto b = Spawn<Probe>("B");
  const auto c = Spawn<Probe>("C");
  Step();
  b->SetEnabled(false);
  c->SetEnabled(false);
  Step();
  Probe::Take();

  // One switched on during the updates gets its own later in the same frame.
  a->on["Update"] = [=] { c->SetEnabled(true); };
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Update", "C.OnEnable", "C.Update"));

  a->on.clear();
  // B is switched on after C, yet updates between A and C: the place comes from creation, not from
  // the order of enabling.
  b->SetEnabled(true);
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("B.OnEnable", "A.Update", "B.Update", "C.Update"));
}

TEST_F(ObjectLifecycle, OneSwitchedOnBehindTheUpdatesWaitsAndOneSwitchedOnAndOffGetsNone) {
  const auto a = Spawn<Probe>("A");
  const auto b = Spawn<Probe>("B");
  const auto c = Spawn<Probe>("C");
  const auto d = Spawn<Probe>("D");
  Step();
  a->SetEnabled(false);
  d->SetEnabled(false);
  Step();
  Probe::Take();

  // During B's update A comes back behind it and D comes and goes ahead of it; C is taken out and
  // put back, keeping its place.
  b->on["Update"] = [=] {
    a->SetEnabled(true);
    d->SetEnabled(true);
    d->SetEnabled(false);
    c->SetEnabled(false);
    c->SetEnabled(true);
  };
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("B.Update", "A.OnEnable", "D.OnEnable", "D.OnDisable", "C.OnDisable",
                                         "C.OnEnable", "C.Update"));
  b->on.clear();
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Update", "B.Update", "C.Update"));
}

TEST_F(ObjectLifecycle, DelayedDestroyWaitsOnScaledTime) {
  const auto probe = Spawn<Probe>();
  Destroy(probe, 0.5f);
  Time::SetTimeScale(0.5f);
  // At half speed a delay of 0.5 takes 1.0 of unscaled time, which runs out on the 64th step.
  Step(63);
  EXPECT_TRUE(probe);
  Step();
  EXPECT_FALSE(probe);
  EXPECT_TRUE(GameObject::Find("Object"));
}

TEST_F(ObjectLifecycle, DeadReferenceThrowsAndNeverNamesANewObject) {
  const auto dead = GameObject::Create("Old");
  DestroyImmediate(dead);
  // Two objects follow, so that one reusing whatever the old one left behind would show up as
  // equal to the dead reference.
  const auto reborn = GameObject::Create("New");
  const auto another = GameObject::Create("Newer");

  EXPECT_FALSE(dead);
  EXPECT_TRUE(dead == nullptr);
  EXPECT_FALSE(dead == reborn || dead == another);
  EXPECT_THROW(dead->SetActive(true), MissingReferenceError);
  EXPECT_THROW(Ref<GameObject>()->SetActive(true), NullReferenceError);
}

TEST_F(ObjectLifecycle, DisablingInAwakeSkipsOnEnableAndStartWaitsForEnabling) {
  // The function given to Spawn runs before Awake, so the handler is already there when Awake is
  // sent.
  const auto probe = Spawn<Probe>("P", [](Probe& p) { p.on["Awake"] = [&p] { p.SetEnabled(false); }; });
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("P.Awake"));

  probe->SetEnabled(true);
  probe->SetEnabled(false);
  probe->SetEnabled(true);
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("P.OnEnable", "P.OnDisable", "P.OnEnable", "P.Start", "P.Update"));
}

TEST_F(ObjectLifecycle, DestroyedBeforeStartNeverStartsAndNeverAwakeGetsNothing) {
  DestroyImmediate(Spawn<Probe>("Brief"));
  const auto inactive = GameObject::Create("Inactive");
  // Must precede AddComponent, since a probe added to an active object wakes at once. Never having
  // woken, this one gets no OnDestroy either.
  inactive->SetActive(false);
  inactive->AddComponent<Probe>();
  Destroy(inactive);
  Step();
  EXPECT_THAT(Probe::Take(),
              ElementsAre("Brief.Awake", "Brief.OnEnable", "Brief.OnDisable", "Brief.OnDestroy"));
}

TEST_F(ObjectLifecycle, ObjectMadeDuringUpdateWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  const auto maker = Spawn<Probe>("Maker");
  Step();
  Probe::Take();
  maker->on["Update"] = [=] {
    Spawn<Probe>("New");
    // Without this the maker would spawn another object in the second frame. New stays enabled yet
    // has one update over the two frames, so its first comes in the second.
    maker->SetEnabled(false);
  };
  Step(2);
  EXPECT_THAT(Probe::Take(), ElementsAre("Maker.Update", "New.Awake", "New.OnEnable", "Maker.OnDisable",
                                         "New.Start", "New.Update"));
}

TEST_F(ObjectLifecycle, ActivityFollowsTheHierarchy) {
  const auto parent = Spawn<Probe>("Parent");
  const auto child = SpawnChild("Child", parent);
  Probe::Take();

  parent->gameObject().SetActive(false);
  EXPECT_THAT(Probe::Take(), ElementsAre("Parent.OnDisable", "Child.OnDisable"));
  EXPECT_TRUE(child->gameObject().activeSelf());
  EXPECT_FALSE(GameObject::Find("Child"));
  EXPECT_TRUE(GameObject::Find("Child", Inactive::Include));

  // Detaching sends OnEnable at once, because the child's own flag stayed on while the parent held
  // it inactive.
  child->transform().SetParent(nullptr);
  EXPECT_THAT(Probe::Take(), ElementsAre("Child.OnEnable"));
}

TEST_F(ObjectLifecycle, MessagesMayDestroyAnythingAtOnce) {
  for (const char* message : {"Start", "Update", "OnDisable", "OnDestroy"}) {
    SCOPED_TRACE(message);
    const auto parent = Spawn<Probe>("Parent");
    const auto child = SpawnChild("Child", parent);
    // The child brings down its parent, and so itself, while its own message is still running. For
    // OnDisable and OnDestroy that happens inside the DestroyImmediate below; for Start and Update
    // the child is dead by then, and that call has to put up with a dead reference.
    child->on[message] = [object = Ref(&parent->gameObject())] { DestroyImmediate(object); };
    Step();
    DestroyImmediate(child);
    Step();

    const auto trace = Probe::Take();
    for (const char* once : {"Parent.OnDisable", "Parent.OnDestroy", "Child.OnDisable", "Child.OnDestroy"}) {
      EXPECT_EQ(std::ranges::count(trace, once), 1) << once;
    }
    EXPECT_THAT(GameObject::All(Inactive::Include), IsEmpty());
  }
}

TEST_F(ObjectLifecycle, LookupsTellSubclassesFromExactTypes) {
  struct Special : Probe {};
  const auto parent = Spawn<Probe>("Parent");
  const auto hidden = GameObject::Create("Hidden", &parent->transform());
  hidden->AddComponent<Special>();
  hidden->SetActive(false);

  EXPECT_TRUE(IsExactly<Special>(hidden->GetComponent<Probe>()));
  EXPECT_FALSE(IsExactly<Probe>(hidden->GetComponent<Probe>()));
  // Hidden is inactive, which GetComponent on the object itself ignores but a search through
  // children does not, unless asked to include it.
  EXPECT_FALSE(parent->gameObject().GetComponentInChildren<Special>());
  EXPECT_EQ(parent->gameObject().GetComponentsInChildren<Probe>(Inactive::Include).size(), 2u);
  EXPECT_THAT(FindObjectsOfType<Probe>(), ElementsAre(parent));
}

}  // namespace
