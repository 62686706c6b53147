/*
 * Checks components that create copies of prefabs: at random, on a timer, along a chain or in a
 * gallery. Inactive originals serve as prefabs, and the tests tell copies from originals by the
 * (Clone) in their names. Most results are read after a world step, since that is when the
 * components start and their timers advance, while direct calls such as Apply or SpawnNext act at
 * once. Empty lists, unusable gates and bad intervals must leave the scene alone and be logged
 * without repeating each frame.
 */
#include "scene/spawners.h"

#include "engine/maths/random.h"
#include "scene/activation.h"
#include "scene/utility_components.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Spawners = WorldTest;

/// A prefab-like original, kept inactive so that only its copies live.
Ref<GameObject> Original(std::string name, Vector3 position = {}) {
  const auto object = GameObject::Create(std::move(name));
  object->transform().SetPosition(position);
  object->SetActive(false);
  return object;
}

// Inactive objects count too, so the result does not depend on whether a copy was activated. The
// name must match in full, which keeps the originals out.
int CountCopies(std::string_view name) {
  int count = 0;
  for (const auto& object : GameObject::All(Inactive::Include)) count += object->name() == name;
  return count;
}

TEST_F(Spawners, TheRandomSpawnerNeverPicksTheLastOfSeveral) {
  const auto first = Original("First");
  const auto second = Original("Second");
  // Twenty spawners make chance an unlikely explanation: with an even pick between two, all of
  // them choosing the first would happen about once in a million runs.
  for (int i = 0; i < 20; ++i) {
    Spawn<RandomPrefabSpawner>("Spawner",
                               [&](RandomPrefabSpawner& s) {
                                 s.Prefabs = {first, second};
                               })
        ->transform()
        .SetPosition({1, 2, 3});
  }
  // A list of one is the exception: its last entry is also its first and does get picked.
  Spawn<RandomPrefabSpawner>("Single", [&](RandomPrefabSpawner& s) { s.Prefabs = {second}; });
  Step();
  EXPECT_EQ(CountCopies("First(Clone)"), 20);
  EXPECT_EQ(CountCopies("Second(Clone)"), 1);
  // The spawners were moved after Spawn but before the step, so the copy is made during the step,
  // at the spawner's place by then.
  EXPECT_EQ(GameObject::Find("First(Clone)", Inactive::Include)->transform().position(), Vector3(1, 2, 3));
}

TEST_F(Spawners, ThePickerMakesOneCopyAtATime) {
  const auto picker =
      Spawn<RandomListPicker>("Picker", [&](RandomListPicker& p) { p.Prefabs = {Original("Only")}; });
  Step();
  // A copy exists already, so this call must not add a second one.
  picker->Apply();
  EXPECT_EQ(CountCopies("Only(Clone)"), 1);
  // Once the copy is destroyed and a step has passed, Apply may fill the place again, so the count
  // of 1 below is a new copy.
  Destroy(picker->Spawned);
  Step();
  picker->Apply();
  EXPECT_EQ(CountCopies("Only(Clone)"), 1);
}

TEST_F(Spawners, EmptyListsDoNothingAndAreLoggedOnce) {
  Spawn<RandomPrefabSpawner>("Spawner");
  Spawn<RandomListPicker>("Picker");
  // A gate is read from its first flag, and one holder serves as both gates. With FlagA set they
  // are open, so it is the empty list that stops the cycler.
  const auto holder = Spawn<FlagPairHolder>("Gate", [](FlagPairHolder& h) { h.FlagA = true; });
  Spawn<TimedPrefabCycler>("Cycler", [&](TimedPrefabCycler& c) {
    c.GateA = holder;
    c.GateB = holder;
  });
  Spawn<ObjectChainSpawner>("Chain");
  const auto gallery = Spawn<PrefabGalleryCycler>("Gallery");
  Step(10);
  // This is the gallery's own method, which moves by one entry, not the fixture's frame step.
  gallery->Step(1);
  EXPECT_EQ(log.Count("does nothing: its list is empty"), 6);
  // The total equals the count above, so nothing else was reported as an error.
  EXPECT_EQ(log.errors.size(), 6u);
}

TEST_F(Spawners, TheCyclerSpawnsInTurnWhileBothGatesAreOpenAndItsTimerRunsOnMeanwhile) {
  const auto gates = Spawn<FlagPairHolder>("Gates", [](FlagPairHolder& h) {
    h.FlagA = true;
    h.FlagB = true;
  });
  const auto second =
      Spawn<BehaviourListToggle>("SecondGate", [](BehaviourListToggle& t) { t.EnableState = true; });
  const auto cycler = Spawn<TimedPrefabCycler>("Cycler", [&](TimedPrefabCycler& c) {
    c.Prefabs = {Original("P0"), Original("P1"), Original("P2")};
    c.GateA = gates;
    c.GateB = second;  // Its first serialised field is a flag too.
  });
  const auto spawnedNow = [&] {
    std::vector<std::string> names;
    for (const auto& object : GameObject::All(Inactive::Include)) {
      if (object->name().ends_with("(Clone)")) names.push_back(object->name().substr(0, 2));
    }
    return names;
  };
  Step();
  EXPECT_THAT(spawnedNow(), ElementsAre("P0"));
  // A spawn is due every 4 s, so 4 s add P1 and the next 8 s add P2 and, after the wrap, P0 again.
  StepSeconds(4);
  EXPECT_THAT(spawnedNow(), ElementsAre("P0", "P1"));
  StepSeconds(8);
  EXPECT_THAT(spawnedNow(), ElementsAre("P0", "P1", "P2", "P0"));

  // Closing one of the two gates is enough to stop the spawning, though not the timer.
  gates->ClearA();
  StepSeconds(6);
  EXPECT_EQ(spawnedNow().size(), 4u);
  EXPECT_EQ(cycler->Timer, 0) << "held at 0";
  gates->FlagA = true;
  Step();
  EXPECT_EQ(spawnedNow().size(), 5u) << "at once, for the timer ran down meanwhile";

  // The index wraps instead of being clamped: -4 + 2 * 3 = 2 picks P2, whereas clamping would pick
  // P0.
  cycler->NextIndex = -4;
  cycler->SpawnNext();
  EXPECT_EQ(spawnedNow().back(), "P2") << "an index out of the list is brought into it";
}

TEST_F(Spawners, AGateWithoutAFirstFlagStaysClosedAndIsLoggedOnce) {
  const auto notAFlag = Spawn<ChainLink>("Link");
  Spawn<TimedPrefabCycler>("Cycler", [&](TimedPrefabCycler& c) {
    c.Prefabs = {Original("P0")};
    c.GateA = notAFlag;
    c.GateB = notAFlag;
  });
  Step(5);
  EXPECT_EQ(CountCopies("P0(Clone)"), 0);
  // Two gates over five frames still give one line.
  EXPECT_EQ(log.Count("has no flag as its first field"), 1);
}

class Chain : public WorldTest {
 protected:
  // Each car's start position also becomes the place of a link, so the tests can name links by the
  // cars' x values. Cars are numbered from 1, links from 0.
  Ref<ObjectChainSpawner> MakeChain(std::vector<Vector3> starts, float interval = 1) {
    const auto prefab = Original("Link");
    prefab->AddComponent<ChainLink>();
    std::vector<Ref<Transform>> items;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const auto car = GameObject::Create("Car" + std::to_string(i + 1));
      car->transform().SetPosition(starts[i]);
      items.push_back(&car->transform());
    }
    return Spawn<ObjectChainSpawner>("Chain", [&](ObjectChainSpawner& c) {
      c.Items = items;
      c.LinkPrefab = prefab;
      c.Interval = interval;
    });
  }
};

TEST_F(Chain, LinksAreNamedByIndexAndCloseARing) {
  const auto chain = MakeChain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  Step();
  ASSERT_EQ(chain->Links.size(), 3u);
  EXPECT_EQ(chain->Links[2]->name(), "Link(Clone)_2");
  EXPECT_EQ(chain->Links[0]->Next, chain->Links[1]);
  // The last link leads back to the first, which lets a car be handed on without end.
  EXPECT_EQ(chain->Links[2]->Next, chain->FirstLink);
  EXPECT_EQ(chain->LastLink, chain->Links[2]);
  EXPECT_FALSE(chain->Links[0]->transform().parent());
}

TEST_F(Chain, EachCarTravelsFromTheNextLinkToItsOwnAndIsHandedOn) {
  const auto chain = MakeChain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  const auto car1 = chain->Items[0];
  Step();
  EXPECT_EQ(car1->position(), Vector3(1, 0, 0)) << "phase 0: on the next link";
  // At full speed, car 1 reaches the start positions 1, 3, 2, 1 of the list, one a second.
  chain->Speed = 1;
  chain->Acceleration = 0;
  // The step above has already advanced the clock, so it is reset to make the first leg a whole
  // one.
  chain->Elapsed = 0;
  std::vector<float> reached;
  // The phase is taken before the clock advances, so a leg at speed 1 runs through 0, 1/64 and so
  // on to 64/64: 65 frames, times four legs.
  for (int frame = 0; frame < 4 * 65; ++frame) {
    Step();
    // The clock returns to 0 in the frame that completes a leg, so the car then stands exactly on
    // a link.
    if (chain->Elapsed == 0) reached.push_back(car1->position().x);
  }
  EXPECT_THAT(reached, ElementsAre(0, 2, 1, 0));
}

TEST_F(Chain, PhaseComesFromTheElapsedTimeBeforeItsIncrease) {
  const auto chain = MakeChain({{0, 0, 0}, {4, 0, 0}});
  chain->Speed = 1;
  chain->Acceleration = 0;
  Step();
  EXPECT_EQ(chain->Phase, 0);
  EXPECT_EQ(chain->Elapsed, kFrameTime);
  Step();
  EXPECT_EQ(chain->Phase, kFrameTime);
  // Car 1 moves from x 4 towards its own link at 0, so a phase of 1/64 puts it at 4 * 63 / 64 =
  // 3.9375.
  EXPECT_FLOAT_EQ(chain->Items[0]->position().x, 4 * (1 - kFrameTime));
}

TEST_F(Chain, OneItemStandsOnItsOwnLink) {
  const auto chain = MakeChain({{3, 0, 1}});
  Step(100);
  // The link is its own successor, so a leg starts and ends at the same point and no phase can
  // move the item.
  EXPECT_EQ(chain->Links[0]->Next, chain->Links[0]);
  EXPECT_EQ(chain->Items[0]->position(), Vector3(3, 0, 1));
}

TEST_F(Chain, AnIntervalNotAboveZeroLeavesTheItemsAndIsLoggedOnce) {
  for (const float interval : {0.0f, -1.0f}) {
    const auto chain = MakeChain({{0, 0, 0}, {1, 0, 0}}, interval);
    Step(3);
    EXPECT_EQ(chain->Items[0]->position(), Vector3(0, 0, 0));
    // Dividing by an interval of 0 could yield a position that is not finite, so that is checked
    // as well.
    EXPECT_TRUE(IsFinite(chain->Items[1]->position()));
    chain->gameObject().SetActive(false);
  }
  // One line for each of the two chains, although each ran for several frames.
  EXPECT_EQ(log.Count("its interval is not above 0"), 2);
}

class Gallery : public WorldTest {
 protected:
  Ref<PrefabGalleryCycler> MakeGallery(int count, std::int32_t startIndex = 0) {
    const auto anchor = GameObject::Create("Anchor");
    anchor->transform().SetPosition({0, 1, 0});
    std::vector<GalleryEntry> entries;
    for (int i = 0; i < count; ++i) {
      GalleryEntry entry;
      entry.Title = "Title" + std::to_string(i);
      entry.Prefab = Original("Item" + std::to_string(i));
      // Odd entries show the flagged object, and the offset puts entry i at x = i on the anchor's
      // height of 1, so both can be worked out from the index.
      entry.ShowFlaggedObject = i % 2 == 1;
      entry.Offset = {static_cast<float>(i), 0, 0};
      entries.push_back(entry);
    }
    const auto text = [](std::string name) {
      return GameObject::Create(std::move(name))->AddComponent<ui::StyledText>();
    };
    flagged = GameObject::Create("Flagged");
    return Spawn<PrefabGalleryCycler>("Gallery", [&](PrefabGalleryCycler& g) {
      g.Entries = entries;
      g.Anchor = &anchor->transform();
      g.FlaggedObject = flagged;
      g.CurrentIndex = startIndex;
      g.TitleText = text("Title");
      g.DescriptionText = text("Description");
      g.CounterText = text("Counter");
    });
  }
  Ref<GameObject> flagged;
};

TEST_F(Gallery, StepsWrapAtBothEndsForAnyStep) {
  const auto gallery = MakeGallery(12);
  Step();
  struct Case {
    std::int32_t from, step, to;
  };
  // The target is from + step modulo 12, brought above zero: 5 - 25 = -20, and -20 + 24 = 4. The
  // smallest int32 leaves a remainder of -8, which also gives 4; negating it would overflow.
  for (const Case c : {Case{0, -1, 11}, Case{11, 1, 0}, Case{3, 1, 4}, Case{0, -12, 0}, Case{5, -25, 4},
                       Case{2, 26, 4}, Case{0, std::numeric_limits<std::int32_t>::min(), 4}}) {
    gallery->CurrentIndex = c.from;
    gallery->Step(c.step);
    EXPECT_EQ(gallery->CurrentIndex, c.to) << c.from << " " << c.step;
    EXPECT_EQ(gallery->CounterText->text, fmt::format("{} / 12", c.to + 1));
    EXPECT_EQ(gallery->TitleText->text, "Title" + std::to_string(c.to));
    EXPECT_EQ(flagged->activeSelf(), c.to % 2 == 1);
    EXPECT_EQ(gallery->Shown->transform().position(), Vector3(static_cast<float>(c.to), 1, 0));
  }
  Step();
  // Four of the cases end on entry 4, yet one copy of it remains once the step has passed.
  EXPECT_EQ(CountCopies("Item4(Clone)"), 1) << "each step takes the last copy away";
}

TEST_F(Gallery, ASceneIndexIsShownFirstThenReset) {
  const auto gallery = MakeGallery(3, 2);
  Step();
  EXPECT_EQ(gallery->TitleText->text, "Title2");
  EXPECT_EQ(gallery->CurrentIndex, 0);
  const auto outOfRange = MakeGallery(3, 7);
  Step();
  // A start index beyond the list is wrapped like a step: 7 modulo 3 is 1.
  EXPECT_EQ(outOfRange->TitleText->text, "Title1");
}

}  // namespace
