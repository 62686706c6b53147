/*
 * Checks where the player is put on entering a scene, and when the marker overlay appears.
 * SpawnPointSelector compares GlobalGameState::currentSceneName with its arrival scenes, takes the
 * spawn point at the same index or the default, moves the player and announces the position
 * through OnSpawnPoint. FlagSpawnPoint moves the player on Apply if a story flag has the expected
 * value. The overlay spawner outlives scene loads and acts at most once in a run. Positions differ
 * in x, so the player's place tells which spawn point was chosen.
 */
#include "frontend/spawn_points.h"

#include "control/character_navigator.h"
#include "core/events.h"
#include "core/global_game_state.h"
#include "tests/support/character_test.h"
#include "tests/support/event_recorder.h"

namespace {

using engine::Ref;

class SpawnPoints : public CharacterTest {
 protected:
  Ref<SpawnPointSelector> MakeSelector(std::vector<std::string> scenes, bool withDefault = true) {
    return Spawn<SpawnPointSelector>("Spawns", [&](SpawnPointSelector& it) {
      it.spawnPoints = {Marker({1, 0, 0}), Marker({2, 0, 0}), Marker({3, 0, 0})};
      it.arrivalScenes = std::move(scenes);
      // Without a default, defaultSpawn stays unset and a scene that matches nothing moves nobody.
      if (withDefault) it.defaultSpawn = &Marker({-2, 0, 0})->gameObject();
    });
  }

  [[nodiscard]] engine::Vector3 PlayerPosition() const { return navigator->GetPosition(); }
};

TEST_F(SpawnPoints, TheSceneLeftChoosesTheFirstMatchElseTheDefault) {
  struct Case {
    std::optional<std::string> left;
    std::vector<std::string> scenes;
    bool withDefault;
    std::optional<float> x;  // none: not placed and no spawn announced
  };
  // In the first case Cellar stands at indices 1 and 2; the first match wins, so the player lands
  // at x = 2 and not 3. The comparison is case-sensitive, so cellar matches nothing.
  const Case cases[] = {
      {"Cellar", {"Yard", "Cellar", "Cellar"}, true, 2},
      {std::nullopt, {"", "Cellar", "Yard"}, true, -2},  // absent is empty, which takes the default
      {"", {"", "Cellar", "Yard"}, true, -2},
      {"Attic", {"Yard", "Cellar", "Hall"}, true, -2},
      {"Attic", {"Yard", "Cellar", "Hall"}, false, std::nullopt},
      {"cellar", {"Yard", "Cellar", "Hall"}, false, std::nullopt},
      {"Hall", {"Yard", "Hall"}, true, 2},  // a short list: only the pairs present
      {"Hall", {"Yard"}, true, -2},
  };
  for (const Case& c : cases) {
    // Back to z = 5 before each case, a place no spawn point has, so a player who wasn't moved can
    // be told from one placed by the case before.
    navigator->PlaceAt(Marker({0, 0, 5}));
    GlobalGameState::currentSceneName = c.left;
    // A fresh recorder for each case, listening before the selector exists, so the count covers
    // this selector alone.
    EventRecorder<OnSpawnPoint> spawned;
    const auto selector = MakeSelector(c.scenes, c.withDefault);
    Step(2);
    // Set even when nothing matched: it says that the choice has been made, not that the player
    // was moved.
    EXPECT_TRUE(selector->placed);
    if (c.x) {
      EXPECT_THAT(PlayerPosition(), IsAt(*c.x, 0, 0, 0.05f)) << c.left.value_or("none");
      ASSERT_EQ(spawned.count(), 1);
      EXPECT_THAT(spawned.payloads[0], IsAt(*c.x, 0, 0));
    } else {
      EXPECT_THAT(PlayerPosition(), IsAt(0, 0, 5, 0.05f)) << c.left.value_or("none");
      EXPECT_EQ(spawned.count(), 0);
    }
    // Destroy takes effect with the frame, so a step follows before the next case makes its own
    // selector.
    engine::Destroy(&selector->gameObject());
    Step();
  }
  // The two short lists, of two and of one against three spawn points, are each reported once;
  // lists of full length aren't reported.
  EXPECT_EQ(log.Count("but only 2 arrival scenes"), 1);
  EXPECT_EQ(log.Count("but only 1 arrival scenes"), 1);
}

TEST_F(SpawnPoints, AFlagSpawnPointTakesTheLastEntryOfBothLists) {
  struct Case {
    std::vector<StoryFlagEntry> a, b;
    bool expected;
    bool moves;
  };
  // List B is read after list A, so its entry for lit wins: false in A and true in B reads as
  // true. An unrelated flag in B leaves A's false standing, and a spawn point that expects true
  // then does nothing.
  const Case cases[] = {
      {{}, {}, false, true},  // absent counts as false at first
      {{{"lit", true}}, {{"lit", false}}, false, true},
      {{{"lit", false}}, {{"lit", true}}, true, true},
      {{{"lit", false}}, {{"other", true}}, true, false},
  };
  for (const Case& c : cases) {
    GlobalGameState::storyFlagsA = std::make_shared<std::vector<StoryFlagEntry>>(c.a);
    GlobalGameState::storyFlagsB = std::make_shared<std::vector<StoryFlagEntry>>(c.b);
    navigator->PlaceAt(Marker({0, 0, 5}));
    const auto flagged = Spawn<FlagSpawnPoint>("Flagged", [&](FlagSpawnPoint& it) {
      it.flagName = "lit";
      it.expectedValue = c.expected;
      it.spawnPoint = Marker({4, 0, 0});
    });
    flagged->Apply();
    Step();
    EXPECT_THAT(PlayerPosition(), c.moves ? IsAt(4, 0, 0, 0.05f) : IsAt(0, 0, 5, 0.05f));
  }
}

using NoPlayer = WorldTest;

TEST_F(NoPlayer, NothingIsPlacedAndItSaysSoOnce) {
  EventRecorder<OnSpawnPoint> spawned;
  GlobalGameState::currentSceneName = "Yard";
  const auto spot = engine::GameObject::Create("Spot");
  const auto selector = Spawn<SpawnPointSelector>("Spawns", [&](SpawnPointSelector& it) {
    it.spawnPoints = {&spot->transform()};
    it.arrivalScenes = {"Yard"};
  });
  Step(3);
  // Counts as placed even without a player, and the message comes once in three frames, so the
  // selector doesn't keep trying.
  EXPECT_TRUE(selector->placed);
  EXPECT_EQ(spawned.count(), 0);
  EXPECT_EQ(log.Count("there is no player to place"), 1);
}

TEST_F(SpawnPoints, TheMarkerOverlayFollowsItsMarkerOnceARun) {
  const auto overlay = engine::GameObject::Create("Overlay");
  overlay->SetActive(false);
  overlay->KeepAcrossSceneLoads();
  const auto spawner = Spawn<MarkerOverlaySpawner>(
      "MarkerOverlaySpawner", [&](MarkerOverlaySpawner& it) { it.overlayPrefab = overlay; });
  EXPECT_EQ(MarkerOverlaySpawner::Instance(), spawner);
  // Runs as part of the load, so the parent exists in each scene the overlay could be attached in.
  const auto build = [] { engine::GameObject::Create("OverlayParent"); };
  LoadScene("Courtyard", build);
  engine::GameObject::Create("OverlayMarker");
  // Parent and marker are both present here for 60 frames, so it is the scene's name that keeps
  // the overlay away.
  Step(60);
  EXPECT_FALSE(spawner->overlayInstance) << "only in its scene";

  LoadScene("Cellar", build);
  const auto marker = engine::GameObject::Create("OverlayMarker");
  // Nothing after 29 frames and the overlay on the thirtieth: the spawner looks for its marker at
  // intervals, not in every frame. The marker's removal below is given the same thirty frames to
  // be noticed.
  Step(29);
  EXPECT_FALSE(spawner->overlayInstance);
  Step();
  ASSERT_TRUE(spawner->overlayInstance);
  EXPECT_EQ(spawner->overlayInstance->transform().parent()->gameObject().name(), "OverlayParent");
  engine::Destroy(marker);
  Step(30);
  EXPECT_FALSE(spawner->overlayInstance);
  EXPECT_EQ(spawner->overlayState, 2);

  LoadScene("Cellar", build);
  engine::GameObject::Create("OverlayMarker");
  // Three intervals in the right scene with a new marker. The state of 2 reached above is final,
  // so nothing is spawned.
  Step(90);
  EXPECT_FALSE(spawner->overlayInstance) << "never twice";
}

}  // namespace
