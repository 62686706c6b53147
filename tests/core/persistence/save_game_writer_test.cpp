/*
 * Drives a SaveGameWriter through events, direct calls and stepped time, then compares what it
 * keeps in memory, what lies in Autosave.sav and what it logs. The fixture builds the scene and
 * steps once, so each test body meets a writer that has already started. SaveGameWriter::Current
 * is the shared state: saving fills it, restoring reads it, and tests replace or clear it to set
 * up a case. Failures are staged with real obstacles on disk or with FileFaults objects, which act
 * only while they live.
 */
#include "core/persistence/save_game_writer.h"

#include "core/global_game_state.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_game_file.h"
#include "core/persistence/save_storage.h"
#include "core/scene_watchers.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_writer.h"
#include "interaction/flow_steps.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_manager.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using engine::GameObject;
using engine::Ref;

/// A scene "Yard" with a store, a writer and a root with two hotspots of one name, a marked object, and a
/// hotspot whose branch switch sits on a child.
class SaveGameWriterTest : public WorldTest {
 protected:
  SaveGameWriterTest() {
    LoadScene("Yard", [this] {
      Spawn<SaveFileBackend>("SaveFileBackend")->Load(false);
      root = GameObject::Create("Root");
      first = AddHotspot("Door");
      second = AddHotspot("Door");
      gate = AddHotspot("Gate");
      // The switch sits one level below the gate, so a search of the gate's own components alone
      // would not find it.
      const auto child = GameObject::Create("Choice", &gate->transform());
      branch = child->AddComponent<BranchSwitchStep>();
      marked = GameObject::Create("Lamp", &root->transform());
      marked->AddComponent<EmptyMarkerA>();
      key = GameObject::Create("KeyItem");
      key->AddComponent<InventoryItem>([](InventoryItem& item) { item.ItemName = "Key"; });
      writer = Spawn<SaveGameWriter>("Writer", [this](SaveGameWriter& w) {
        w.saveName = "Autosave";
        w.rootObject = root;
        // The same item is listed twice on purpose: one saved record then matches two entries.
        w.itemObjects = {key, key};
      });
    });
    // Startup work of the spawned objects runs in this step, outside the scene callback, so
    // members such as SaveGameWriter::Instance are set before a test begins.
    Step();
  }

  Ref<Hotspot> AddHotspot(std::string name) {
    return GameObject::Create(std::move(name), &root->transform())->AddComponent<Hotspot>([](Hotspot& hotspot) {
      hotspot.saveState = true;
    });
  }

  // Returns a reference into the list that Current owns, so it must not be kept across anything
  // that replaces Current. Throws when the scene has no record, and needs Current and its scene
  // list to be non-null.
  [[nodiscard]] const SceneStateRecord& YardRecord() const {
    for (const SceneStateRecord& scene : *SaveGameWriter::Current->sceneStates) {
      if (scene.sceneName == "Yard") return scene;
    }
    throw std::logic_error("no record of the yard");
  }

  [[nodiscard]] std::filesystem::path SaveFile() const { return folder.path() / "Autosave.sav"; }

  /// The gate's active flag in the file, if the file holds it.
  [[nodiscard]] static std::optional<bool> SavedGate() {
    // Reads the disk and not Current, so a state that is only in memory does not count as saved.
    // No file, no scene list and no gate record all give nullopt.
    const auto saved = SaveGameFile("Autosave").Read();
    if (!saved || !saved->sceneStates) return std::nullopt;
    for (const SceneStateRecord& scene : *saved->sceneStates) {
      if (scene.sceneName != "Yard" || !scene.hotspotRecords) continue;
      for (const HotspotStateRecord& hotspot : *scene.hotspotRecords) {
        if (hotspot.objectName == "Gate") return hotspot.flagA;
      }
    }
    return std::nullopt;
  }

  /// While it lives, the first `count` calls of that kind on the drafts of the save game fail.
  [[nodiscard]] engine::FileFaults FailDrafts(engine::FileCall failing, int count) const {
    // The counter lives in the returned object's own lambda and drops only for matching calls,
    // because && stops at the first false operand. With a count of 2, the first two matching calls
    // give EIO and the third finds 0 left and passes. The caller must hold the result in a
    // variable for as long as the faults are needed.
    return engine::FileFaults(
        [=, this, left = count](engine::FileCall call, const std::filesystem::path& file) mutable {
          // The dot at the end of the prefix leaves out Autosave.sav itself, so only neighbours
          // with a further suffix are hit.
          const bool draft =
              file.parent_path() == folder.path() && file.filename().string().starts_with("Autosave.sav.");
          return call == failing && draft && left-- > 0 ? EIO : 0;
        });
  }

  Ref<GameObject> root;
  Ref<Hotspot> first;
  Ref<Hotspot> second;
  Ref<Hotspot> gate;
  Ref<BranchSwitchStep> branch;
  Ref<GameObject> marked;
  Ref<GameObject> key;
  Ref<SaveGameWriter> writer;
};

TEST_F(SaveGameWriterTest, StartsWithAFreshRecordPerBuildSceneAndKeepsTheFirstWriter) {
  EXPECT_EQ(SaveGameWriter::Instance, writer);
  ASSERT_EQ(SaveGameWriter::Current->sceneStates->size(), 1u);
  EXPECT_TRUE(SaveGameWriter::Current->sceneStates->front().fresh);

  // A second writer loses its object within a step and Instance stays with the first, yet Root
  // moves on to the newcomer's root. A scene that brings its own writer thus still hands over its
  // hotspots' root.
  const auto otherRoot = GameObject::Create("OtherRoot");
  const auto later = Spawn<SaveGameWriter>("Later", [&](SaveGameWriter& w) { w.rootObject = otherRoot; });
  // Taken before the step, since the writer that leads to the object is gone afterwards. The
  // reference then tests false.
  const Ref<GameObject> laterObject = &later->gameObject();
  Step();
  EXPECT_FALSE(laterObject);
  EXPECT_EQ(SaveGameWriter::Instance, writer);
  EXPECT_EQ(SaveGameWriter::Root, otherRoot);
}

TEST_F(SaveGameWriterTest, CollectsHotspotsByNameAndTheHighestBranchFlag) {
  first->active = false;
  second->active = true;
  gate->active = false;
  // Flags 1 and 3 are set. The highest one wins and is stored counting from one, so index 3
  // becomes state 4.
  branch->wayFlags = {false, true, false, true, false};
  // Switched off before saving, so the record is only found if the search includes inactive
  // objects.
  marked->SetActive(false);
  writer->SaveGame();

  const SceneStateRecord& yard = YardRecord();
  EXPECT_FALSE(yard.fresh);
  // Three hotspots give two records, as the two doors share a name and therefore one entry.
  ASSERT_EQ(yard.hotspotRecords->size(), 2u);
  const HotspotStateRecord& door = (*yard.hotspotRecords)[0];
  EXPECT_EQ(door.objectName, "Door");
  EXPECT_TRUE(door.flagA) << "the later of the two";
  EXPECT_EQ(door.branchStates, nullptr);
  const HotspotStateRecord& gateRecord = (*yard.hotspotRecords)[1];
  EXPECT_FALSE(gateRecord.flagA);
  ASSERT_EQ(gateRecord.branchStates->size(), 1u);
  EXPECT_EQ(gateRecord.branchStates->front().instanceId, branch->instanceId());
  EXPECT_EQ(gateRecord.branchStates->front().state, 4);
  EXPECT_EQ(yard.objectActiveRecords->front().active, false);
  EXPECT_TRUE(SaveGameFile("Autosave").Exists());
}

TEST_F(SaveGameWriterTest, AppliesToEveryHotspotOfTheNameAndSetsExactlyTheSavedBranch) {
  // A state n sets flag n - 1 and clears the others: 5 sets index 4, and 2 sets index 1. State 0
  // means no branch, and 7 lies beyond the five flags; both leave everything cleared.
  const struct {
    std::int32_t state;
    std::array<bool, 5> flags;
  } cases[] = {{5, {false, false, false, false, true}}, {0, {}}, {2, {false, true, false, false, false}}, {7, {}}};
  for (const auto& [state, flags] : cases) {
    SceneStateRecord& yard = const_cast<SceneStateRecord&>(YardRecord());
    yard.hotspotRecords = std::make_shared<std::vector<HotspotStateRecord>>(std::vector<HotspotStateRecord>{
        {.objectName = "Door", .flagA = false},
        {.objectName = "Gate",
         .flagA = true,
         .branchStates = std::make_shared<std::vector<ObjectStateRecord>>(
             std::vector<ObjectStateRecord>{{branch->instanceId(), state}, {12345, 1}})}});
    yard.objectActiveRecords =
        std::make_shared<std::vector<ObjectActiveRecord>>(std::vector<ObjectActiveRecord>{{"Lamp", false}});
    // All flags start as true, so one that is merely left alone, and not cleared, fails the
    // comparison.
    branch->wayFlags = {true, true, true, true, true};
    writer->ApplySceneState();
    EXPECT_EQ(branch->wayFlags, flags) << state;
  }
  EXPECT_FALSE(marked->activeSelf());
  EXPECT_FALSE(YardRecord().fresh);
  EXPECT_EQ(log.Count("Back from"), 3);
}

TEST_F(SaveGameWriterTest, RestoresItemsByNameForEveryMatchAndThenAnnounces) {
  // Both recorders must exist before the restore, because they count only what is raised during
  // their lifetime.
  EventRecorder<OnInventoryAdd> added;
  EventRecorder<OnInventoryChanged> changed;
  SaveGameWriter::Current->inventory = std::make_shared<std::vector<InventoryRecord>>(
      std::vector<InventoryRecord>{{"Key"}, {"Key"}, {"Nothing"}, {std::nullopt}});
  writer->RestoreInventory();
  EXPECT_EQ(added.count(), 4) << "two records, each matching both entries of the item list";
  EXPECT_EQ(changed.count(), 1);

  // Without a list there is nothing to restore, and the change is not announced either: the count
  // stays at 1.
  SaveGameWriter::Current->inventory = nullptr;
  writer->RestoreInventory();
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(SaveGameWriterTest, LeavingAndStartingWritesTwiceAndAnnouncesOnce) {
  EventRecorder<OnGameSaved> saved;
  // A switch whose write succeeds drops Current, which the next start fills again. Compare the
  // failed write further down, where Current has to stay.
  EventBus<OnSceneSwitch>::Raise("Yard");
  EXPECT_EQ(SaveGameWriter::Current, nullptr);
  EXPECT_EQ(GlobalGameState::currentSceneName, "Yard");
  EventBus<OnSceneStarted>::Raise();
  // One save comes from leaving and one from starting, but only one of them raises OnGameSaved.
  EXPECT_EQ(log.Count("Saving the game as Autosave"), 2);
  EXPECT_EQ(saved.count(), 1);
  EXPECT_EQ(SaveGameWriter::Current->previousSceneName, "Yard");
}

TEST_F(SaveGameWriterTest, AnUnreadableFileIsSetAsideAndCountsAsMissing) {
  for (const std::string_view content : {std::string_view("damaged"), std::string_view()}) {
    engine::Bytes bytes(content.begin(), content.end());
    // The empty entry stands for the second case: a well-formed file that holds a record of
    // another class. It must be treated like bytes that cannot be parsed.
    if (content.empty()) bytes = engine::nrbf::Writer::Write(ProgressRecord());
    engine::ReplaceFile(SaveFile(), bytes);
    // Compared by pointer below, so even an equal copy of the state would count as a change.
    const auto before = SaveGameWriter::Current;
    writer->LoadGame();
    EXPECT_EQ(SaveGameWriter::Current, before);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  }
  // Checked after both rounds: the second file gets the next number and does not overwrite the one
  // set aside first.
  EXPECT_TRUE(std::filesystem::exists(SaveFile().string() + ".bad1"));
  EXPECT_TRUE(std::filesystem::exists(SaveFile().string() + ".bad2"));
  EXPECT_EQ(SaveGameWriter::ReadSaveFile("Autosave"), nullptr);
}

TEST_F(SaveGameWriterTest, AFailedWriteKeepsTheStateInMemoryUntilTheNextSaveWritesIt) {
  // A directory with something in it now occupies the save file's path, and a file cannot take its
  // place, so the write fails.
  std::filesystem::create_directories(SaveFile() / "in the way");
  first->active = false;
  EventBus<OnSceneSwitch>::Raise("Elsewhere");
  ASSERT_NE(SaveGameWriter::Current, nullptr) << "kept, as its file lacks it";
  EXPECT_EQ(log.Count("Writing the save game Autosave failed"), 1);

  // The next load keeps what memory holds; the next save writes it.
  first->active = true;
  std::filesystem::remove_all(SaveFile());
  // A valid but older file. Loading it would throw away the state that never reached the disk, so
  // the scene name must still be Yard.
  engine::ReplaceFile(SaveFile(), engine::nrbf::Writer::Write(SaveGameData{.sceneName = "Stale"}));
  writer->LoadGame();
  EXPECT_EQ(SaveGameWriter::Current->sceneName, "Yard");
  writer->SaveGame();
  EXPECT_EQ(SaveGameFile("Autosave").Read()->sceneName, "Yard");
}

TEST_F(SaveGameWriterTest, AFailedWriteIsTriedAgainAfterLongerWaitsUntilItIsOnDisk) {
  // Two failing syncs mean that the first write and the first retry fail and the second retry
  // succeeds. The variable has to live to the end of the test.
  const auto faults = FailDrafts(engine::FileCall::Sync, 2);
  gate->active = false;
  writer->SaveGame();
  EXPECT_EQ(SavedGate(), std::nullopt);
  const auto failures = [this] { return log.Count("Writing the save game Autosave failed"); };
  // With d as the first delay, this stops at d - 0.1, before the retry. The next step reaches d +
  // 0.1, where the second failure is logged.
  StepSeconds(config::kFirstWriteRetryDelay - 0.1f);
  EXPECT_EQ(failures(), 1);
  StepSeconds(0.2f);
  EXPECT_EQ(failures(), 2);
  EXPECT_EQ(log.Count("trying again in 2 s"), 1);
  // The second wait is twice the first, so the retry falls due at about 3d. This step ends at 3d -
  // 0.1 with nothing on disk, and the next one at 3d + 0.2 with the file written.
  StepSeconds(2 * config::kFirstWriteRetryDelay - 0.2f);
  EXPECT_EQ(SavedGate(), std::nullopt);
  StepSeconds(0.3f);
  EXPECT_EQ(SavedGate(), false);
  // Once the write has succeeded no retry may remain: neither the failures nor the single success
  // message increase.
  StepSeconds(10);
  EXPECT_EQ(failures(), 2);
  EXPECT_EQ(log.Count("Wrote the save game Autosave"), 1);
}

TEST_F(SaveGameWriterTest, QuitPauseAndFocusLossWriteASaveThatFailedAtOnce) {
  using engine::Behaviour;
  const std::pair<std::string_view, std::function<void(const GameObject&)>> leaving[] = {
      {"quit", [](const GameObject& object) { object.Send(&Behaviour::OnApplicationQuit); }},
      {"pause", [](const GameObject& object) { object.Send(&Behaviour::OnApplicationPause, true); }},
      {"focus loss", [](const GameObject& object) { object.Send(&Behaviour::OnApplicationFocus, false); }}};
  for (const auto& [name, leave] : leaving) {
    SCOPED_TRACE(name);
    // Flipping the flag in each round makes the new state differ from what the previous round left
    // in the file.
    gate->active = !gate->active;
    {
      // The inner scope ends the fault before the leaving event, so exactly the first write fails.
      // No time is stepped, so the later write cannot come from the timed retry.
      const auto faults = FailDrafts(engine::FileCall::Write, 1);
      writer->SaveGame();
    }
    // Resuming and regaining focus are the opposite directions of the same two callbacks and must
    // not write.
    writer->gameObject().Send(&Behaviour::OnApplicationPause, false);
    writer->gameObject().Send(&Behaviour::OnApplicationFocus, true);
    // Holds in the first round as well, when there is no file: an empty optional is unequal to
    // either bool.
    EXPECT_NE(SavedGate(), gate->active);
    leave(writer->gameObject());
    EXPECT_EQ(SavedGate(), gate->active);
  }
}

TEST_F(SaveGameWriterTest, AFailingDiskIsOneErrorInARun) {
  // Not limited to a path, so the save game and the store file fail together.
  const engine::FileFaults faults([](engine::FileCall call, const std::filesystem::path&) {
    return call == engine::FileCall::Write ? ENOSPC : 0;
  });
  writer->SaveGame();
  SaveStorage::Flush();
  StepSeconds(10);
  EXPECT_GT(log.Count("Writing the save game Autosave failed"), 2);
  EXPECT_GT(log.Count("Writing the save file failed"), 2);
  const auto isFailure = [](const std::string& line) { return line.find("failed (attempt") != std::string::npos; };
  // Each failed attempt is logged, but among the errors only the first of the run appears, counted
  // over both files.
  EXPECT_EQ(std::ranges::count_if(log.errors, isFailure), 1);
}

TEST_F(SaveGameWriterTest, AFailingHandlerLetsTheLaterListenersRun) {
  // A name with a path separator makes both of the writer's handlers throw.
  writer->saveName = "no/such";
  // Created after the writer has started, so these recorders come behind it in the order of
  // listeners.
  EventRecorder<OnSceneStarted> later;
  EventRecorder<OnSceneSwitch> laterSwitch;
  EventBus<OnSceneStarted>::Raise();
  EventBus<OnSceneSwitch>::Raise("Yard");
  EXPECT_EQ(later.count(), 1);
  EXPECT_EQ(laterSwitch.count(), 1);
  // One error per raised event. They are collected and not passed on to the code that raised it.
  EXPECT_EQ(TakeUnhandledErrors().size(), 2u);
}

TEST_F(SaveGameWriterTest, ContinuingLoadsTheSavedSceneBehindTheTransition) {
  engine::SceneManager::AddScene("Cellar", [] {});
  EventRecorder<OnSceneLoadRequest> requested;
  // With no state in memory and none on disk, the request is only logged and no scene load is
  // asked for.
  SaveGameWriter::Current = nullptr;
  EventBus<OnSpareSave>::Raise(nullptr);
  EXPECT_EQ(requested.count(), 0);
  EXPECT_EQ(log.Count("There is no saved scene to continue in"), 1);

  const auto prefab = GameObject::Create("Fade");
  prefab->AddComponent<TransitionDelay>([](TransitionDelay& transition) { transition.delay = 2; });
  writer->transitionPrefab = prefab;
  SaveGameWriter::Current = std::make_shared<SaveGameData>(SaveGameData{.sceneName = "Cellar", .playTime = 75});
  writer->ContinueFromSave();
  ASSERT_EQ(requested.count(), 1);
  EXPECT_EQ(requested.payloads[0].delay, 2);
  // The play time is taken over at once, while the current scene name still belongs to the scene
  // being left.
  EXPECT_EQ(GlobalGameState::playTime, 75);
  EXPECT_EQ(GlobalGameState::currentSceneName, "Yard");
  // The new scene is active after 0.75 s, although the request carries the prefab's delay of 2.
  StepSeconds(0.75f);
  EXPECT_EQ(engine::SceneManager::activeScene().name, "Cellar");
}

TEST_F(SaveGameWriterTest, TheExcludedSceneNeitherRestoresNorSaves) {
  LoadScene(std::string(config::kWriterExcludedSceneName));
  EventRecorder<OnGameSaved> saved;
  EventBus<OnSceneStarted>::Raise();
  EXPECT_EQ(saved.count(), 0);
  EXPECT_FALSE(SaveGameFile("Autosave").Exists());
  // Set to something other than the active scene's name, so that a call copying the active name
  // would show.
  GlobalGameState::currentSceneName = "Yard";
  writer->LoadSceneAfterDelay({0, "Yard"});
  EXPECT_EQ(GlobalGameState::currentSceneName, "Yard");
}

TEST_F(SaveGameWriterTest, AudioSettingsAreAnnouncedOnlyWhenAnEntryExists) {
  EventRecorder<OnAudioSettingsLoaded> loaded;
  // A missing entry returns null silently, whereas an unreadable one returns null and also raises
  // the event with a null payload. Listeners therefore have to accept null.
  EXPECT_EQ(SaveGameWriter::LoadAudioSettings("Audio"), nullptr);
  EXPECT_EQ(loaded.count(), 0);

  // Another type, and damaged bytes, are announced as none.
  const ProgressRecord other;
  SaveStorage::Save("Audio.volumes", &other);
  EXPECT_EQ(SaveGameWriter::LoadAudioSettings("Audio"), nullptr);
  SaveFileBackend::Instance()->SetBytes("Audio.volumes", std::make_shared<engine::Bytes>(3, std::uint8_t{7}));
  EXPECT_EQ(SaveGameWriter::LoadAudioSettings("Audio"), nullptr);
  ASSERT_EQ(loaded.count(), 2);
  EXPECT_EQ(loaded.payloads[0], nullptr);
  EXPECT_EQ(loaded.payloads[1], nullptr);

  SaveGameWriter::SaveAudioSettings("Audio");
  const auto record = SaveGameWriter::LoadAudioSettings("Audio");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(loaded.count(), 3);
  EXPECT_EQ(record->masterVolume, 1);

  // The other two pairs read a damaged entry as none too.
  SaveFileBackend::Instance()->SetBytes("Settings.game", std::make_shared<engine::Bytes>(3, std::uint8_t{7}));
  EXPECT_EQ(SaveGameWriter::LoadSettingsRecord("Settings"), nullptr);
  SaveGameWriter::SaveControlsOptions("Controls", {.brightness = 2});
  EXPECT_EQ(SaveGameWriter::LoadControlsOptions("Controls")->brightness, 2);
  // The name alone does not decide what is found: an entry saved as controls options is not
  // visible as a settings record.
  EXPECT_EQ(SaveGameWriter::LoadSettingsRecord("Controls"), nullptr);
}

}  // namespace
