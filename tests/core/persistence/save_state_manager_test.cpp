/*
 * Checks how a game's state is encoded, kept in named slots and applied again when a scene starts.
 * The first tests pass hand-made states through the encoder and decoder. The later ones raise
 * event bus requests or call the manager, then compare the live story, the scene objects and the
 * inventory with what the slot holds. Storing and writing are separate steps: a store fills the
 * slot, and a write of the save file is counted by its log line. A scene start can restore only
 * what is already in the slot, so the restoring tests store a state before they start the scene.
 */
#include "core/persistence/save_state_manager.h"

#include "core/global_game_state.h"
#include "core/persistence/save_game_writer.h"
#include "core/persistence/save_storage.h"
#include "core/persistence/save_text.h"
#include "core/persistence/saver_hooks.h"
#include "core/scene_watchers.h"
#include "core/story_flag_components.h"
#include "interaction/flow_steps.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_manager.h"
#include "tests/support/event_recorder.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_writer.h"
#include "tests/peer/peer.h"
#include "tests/support/sample_save.h"
#include "tests/support/world_test.h"

namespace {

using SaveStateCoding = WorldTest;

// Cuts the marker off an encoded name and leaves its shifted characters. This gives a name that is
// encoded but cannot be recognised as such by itself.
std::string Unmarked(std::string_view name) {
  return EncodeSaveText(name).substr(config::kSaveTextMarker.size());
}

TEST_F(SaveStateCoding, AnyNameSurvivesEncodingAndAnotherFormatter) {
  SKIP_WITHOUT_PEER();
  // After the marker U+FDD0, each UTF-16 unit is lowered by 0x800 and wraps at 16 bits: 'a' is
  // 0x0061 and becomes 0xF861, and 0x8A9E becomes 0x829E.
  EXPECT_EQ(EncodeSaveText("a語"), "\uFDD0\uF861\u829E");

  // The last three shift onto the marker, onto surrogates, and from surrogates.
  const std::string names[] = {"",     "metGardener", "Tür_offen",    "дверь",
                               "문語", "\u05D0",      "\uE000\uE7FF", "key😀"};
  // The wrap gives the edge names below their meaning: U+05D0 turns into U+FDD0, the marker's own
  // value, and U+E000 with U+E7FF turn into U+D800 with U+DFFF. A plain name must still not count
  // as marked, and its encoded form must.
  const auto state = std::make_shared<SaveGameData>();
  state->storyFlagsB = ListOf<StoryFlagEntry>({});
  for (const std::string& name : names) {
    EXPECT_FALSE(HasSaveTextMarker(name));
    EXPECT_TRUE(HasSaveTextMarker(EncodeSaveText(name)));
    state->storyFlagsB->push_back({name});
  }
  // Copies the entries by value. EncodeState renames the entries of the list it is given, so a
  // second pointer to the same list would hold encoded names by the time of the comparison.
  const std::vector<StoryFlagEntry> plain = *state->storyFlagsB;

  const std::string file = folder.path() / "state";
  engine::ReplaceFile(file, engine::nrbf::Writer::Write(*SaveStateManager::EncodeState(state)));
  // The peer gets one path as both source and target, so the read below sees the file as the peer
  // left it, and the names have passed through both programs.
  RunPeer({"copy", file, file});
  const auto read = engine::nrbf::StoredObject(engine::ReadFile(file)).As<SaveGameData>();
  EXPECT_EQ(*SaveStateManager::DecodeState(read)->storyFlagsB, plain);
}

TEST_F(SaveStateCoding, DamagedTextIsLeftAsItIs) {
  // The bytes E8 AA are the first two of a three-byte UTF-8 character. The round trip must give
  // them back unchanged, not replace or drop them.
  EXPECT_EQ(DecodeSaveText(EncodeSaveText("cut\xE8\xAA")), "cut\xE8\xAA");
  // Raising 0xD000 by 0x800 would give 0xD800, which has no UTF-8 form on its own, so the text
  // comes back with its marker still in front.
  EXPECT_EQ(DecodeSaveText("\uFDD0\uD000"), "\uFDD0\uD000");  // Would be half a surrogate pair.
}

TEST_F(SaveStateCoding, ChangesTheLiveStoryThatTheStateShares) {
  GlobalGameState::storyFlagsA = ListOf<StoryFlagEntry>({{"open", true}});
  GlobalGameState::namedInts = ListOf<NamedIntEntry>({{"coins", 3}});
  const auto state = std::make_shared<SaveGameData>();
  // The state takes the list pointers of the live story, not copies. Whatever the encoder does to
  // a name is therefore visible through GlobalGameState at once.
  state->storyFlagsA = GlobalGameState::storyFlagsA;
  state->namedInts = GlobalGameState::namedInts;

  SaveStateManager::EncodeState(state);
  // While the state is encoded, the live flag answers to its encoded name. Code that stores a
  // state has to decode it again before the game looks up a flag.
  EXPECT_TRUE(GlobalGameState::GetStoryFlag(EncodeSaveText("open")));
  EXPECT_EQ(GlobalGameState::GetNamedInt(EncodeSaveText("coins")), 3);
  // The inner call restores the names, and the outer one meets plain names and must leave them
  // alone. Decoding is thus harmless to repeat, and no error is logged for it.
  SaveStateManager::DecodeState(SaveStateManager::DecodeState(state));
  EXPECT_TRUE(GlobalGameState::GetStoryFlag("open"));
  EXPECT_EQ(GlobalGameState::GetNamedInt("coins"), 3);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(SaveStateCoding, OneMarkerDecidesForAllThreeLists) {
  // Null passes straight through, so the result of a load that found nothing can be decoded
  // without a check.
  EXPECT_EQ(SaveStateManager::DecodeState(nullptr), nullptr);

  const auto state = std::make_shared<SaveGameData>();
  // With no marker in the state, the shifted name counts as plain and stays as it is. The other
  // two lists are unset here, so the decoder also has to cope with absent lists.
  state->storyFlagsA = ListOf<StoryFlagEntry>({{Unmarked("open")}});
  EXPECT_EQ(SaveStateManager::DecodeState(state)->storyFlagsA->front().name, Unmarked("open"));

  // One marked name in the integers is enough to make the whole state count as encoded. The flag's
  // name, which has no marker of its own, is now shifted back to "open" too.
  state->namedInts = ListOf<NamedIntEntry>({{EncodeSaveText("coins")}});
  EXPECT_EQ(SaveStateManager::DecodeState(state)->storyFlagsA->front().name, "open");
  // The mixed state is still decoded, but the mismatch does not go unnoticed: one error is logged
  // over both calls.
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace

namespace {

using engine::GameObject;
using engine::Ref;

/// A scene "Hall" with a store, a manager, a saved hotspot "Door" with a branch switch, an unsaved one, and
/// a marked object; the story has one flag and one integer, and the player carries the key.
class SaveStateManagerTest : public WorldTest {
 protected:
  SaveStateManagerTest() {
    // Yard gets an empty builder, so once it is loaded there is no manager, store or hotspot in
    // it.
    engine::SceneManager::AddScene("Yard", [] {});
    LoadScene("Hall", [this] {
      backend = Spawn<SaveFileBackend>("SaveFileBackend");
      backend->Load(false);
      // saveState decides whether a hotspot gets a record. "Unsaved" below leaves it alone and
      // must not turn up in the stored scene.
      door = Spawn<Hotspot>("Door", [](Hotspot& hotspot) { hotspot.saveState = true; });
      branch = GameObject::Create("Way", &door->transform())->AddComponent<BranchSwitchStep>();
      Spawn<Hotspot>("Unsaved");
      lamp = GameObject::Create("Lamp");
      // This component is what marks the lamp, so that its active state is stored and restored
      // with the scene.
      lamp->AddComponent<EmptyMarkerA>();
      key = GameObject::Create("KeyItem");
      // The object's name and the item's name differ on purpose for the checks: slot records use
      // "KeyItem", while the item calls itself "Key".
      key->AddComponent<InventoryItem>([](InventoryItem& item) { item.ItemName = "Key"; });
      manager = Spawn<SaveStateManager>("Manager", [this](SaveStateManager& m) {
        m.itemObjects = {key};
        m.firstSceneName = "Yard";
        m.pauseExemptScenes = {"Hall"};
      });
    });
    GlobalGameState::storyFlagsA = ListOf<StoryFlagEntry>({{"open", true}});
    GlobalGameState::namedInts = ListOf<NamedIntEntry>({{"coins", 3}});
    InventoryManager::Add(key);
    Step();
  }

  // Reads the slot through the manager, which decodes the names, and gives null if the slot holds
  // no readable state.
  [[nodiscard]] static std::shared_ptr<SaveGameData> Slot() { return SaveStateManager::LoadSaveByName("Slot1"); }
  // Counts finished writes of the save file by their log line. A stored slot alone does not raise
  // this number.
  [[nodiscard]] int Writes() const { return log.Count("Wrote the save file"); }

  Ref<SaveFileBackend> backend;
  Ref<Hotspot> door;
  Ref<BranchSwitchStep> branch;
  Ref<GameObject> lamp;
  Ref<GameObject> key;
  Ref<SaveStateManager> manager;
};

TEST_F(SaveStateManagerTest, ASceneChangeStoresTheSceneThenSwitchesUnlessExempt) {
  EventRecorder<OnSceneSwitch> switched;
  const struct {
    bool paused;
    std::string target;
    bool stored;
  } cases[] = {{true, "Yard", false}, {false, config::kUnsavedSceneNames[1].data(), false}, {false, "Yard", true}};
  // The order matters: the one case that stores comes last, because a slot filled earlier would
  // make the null checks of the other two fail. In all three the switch is still raised and the
  // target noted.
  for (const auto& [paused, target, stored] : cases) {
    GlobalGameState::paused = paused;
    EventBus<OnSceneChangeRequest>::Raise(target);
    EXPECT_EQ(Slot() != nullptr, stored) << target;
    EXPECT_EQ(switched.payloads.back(), target);
    EXPECT_EQ(GlobalGameState::targetSceneName, target);
  }
  EXPECT_EQ(switched.count(), 3);
  EXPECT_EQ(Writes(), 0) << "a scene change requests no write";

  const auto slot = Slot();
  // The slot names the scene to continue in, Yard, while the scene record describes the one being
  // left, Hall.
  EXPECT_EQ(slot->sceneName, "Yard");
  const SceneStateRecord& hall = slot->sceneStates->back();
  EXPECT_EQ(hall.sceneName, "Hall");
  // Hall has two hotspots, and the one without saveState is missing here.
  ASSERT_EQ(hall.hotspotRecords->size(), 1u);
  EXPECT_EQ(hall.hotspotRecords->front().objectName, "Door");
  // A branch is stored as the one-based position of its way flag, so 1 stands for the first way.
  EXPECT_EQ(hall.branchStates->front().state, 1);
  EXPECT_EQ(slot->inventory->front().itemName, "KeyItem");
  EXPECT_EQ(slot->storyFlagsA->front().name, "open") << "decoded on load";
  // The live story keeps its plain names; the stored bytes hold them encoded.
  EXPECT_EQ(GlobalGameState::storyFlagsA->front().name, "open");
  // Loads the object straight from the storage, past the manager's decoding, to see the names as
  // they were stored.
  const auto raw = SaveStorage::Load("Slot1.state").As<SaveGameData>();
  EXPECT_EQ(raw->storyFlagsA->front().name, EncodeSaveText("open"));
}

/// Makes the collection of a store fail while it is set.
auto& branchesBroken = engine::RunStatic(false);
// Runs as part of collecting the branch records, so its exception breaks off a store halfway.
void BreakBranches(SaverHooks::BranchRecords&) {
  if (branchesBroken) throw std::runtime_error("broken");
}
// The entry is a namespace-scope constant and stays registered for the whole program. In the other
// tests the hook runs too, but does nothing while the flag is false.
const decltype(SaverHooks::collectLoadedBranches)::Entry breakBranches(SaverHooks::collectLoadedBranches,
                                                                       &BreakBranches);

TEST_F(SaveStateManagerTest, AFailingStoreStillSwitchesTheScene) {
  branchesBroken = true;
  EventRecorder<OnSceneSwitch> switched;
  EventBus<OnSceneChangeRequest>::Raise("Yard");
  EXPECT_EQ(switched.count(), 1);
  // The exception is reported as an unhandled error instead of reaching the code that raised the
  // request. Taking it here also checks that there was exactly one.
  EXPECT_EQ(TakeUnhandledErrors().size(), 1u);
  // Encoding works on the live lists, so a store that is cut short must not leave encoded names
  // behind in the running story.
  EXPECT_EQ(GlobalGameState::storyFlagsA->front().name, "open");
}

TEST_F(SaveStateManagerTest, ASceneStartAppliesTheStoredSceneAndStoresItAgain) {
  // These values are the ones to be stored. The request below puts them into the slot, and the
  // test stays in Hall, so the same objects can be changed and restored.
  door->active = false;
  door->visible = false;
  lamp->SetActive(false);
  // Only the fifth flag is set, which is stored as state 5 and has to come back as exactly this
  // array.
  branch->wayFlags = {false, false, false, false, true};
  GlobalGameState::chapterIndex = 2;
  EventBus<OnSceneChangeRequest>::Raise("Yard");

  // Everything changes back, as the scene would be when loaded afresh.
  door->active = true;
  door->visible = true;
  lamp->SetActive(true);
  branch->wayFlags = {true, true, false, false, false};
  GlobalGameState::storyFlagsA = ListOf<StoryFlagEntry>({{"open", false}});
  GlobalGameState::chapterIndex = -1;
  InventoryManager::RemoveAll();
  EventBus<OnSceneStarted>::Raise();

  EXPECT_FALSE(door->active);
  EXPECT_FALSE(door->visible);
  // A hidden hotspot is restored by disabling the component, and its game object stays active. The
  // lamp below has its whole object switched off instead.
  EXPECT_FALSE(door->enabled());
  EXPECT_TRUE(door->gameObject().activeSelf());
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_EQ(branch->wayFlags, (std::array<bool, 5>{false, false, false, false, true}));
  EXPECT_TRUE(GlobalGameState::GetStoryFlag("open"));
  EXPECT_EQ(GlobalGameState::chapterIndex, 2);
  ASSERT_EQ(InventoryManager::Items.size(), 1u);
  // The request had set the target to Yard. The start sets it to the scene that is really active.
  EXPECT_EQ(GlobalGameState::targetSceneName, "Hall");

  // One record for the scene, the newest last; the store is to be written.
  const auto slot = Slot();
  // Hall was stored twice, by the request and by the start. The second store has to replace the
  // first record, or the list would grow with each visit.
  EXPECT_EQ(std::ranges::count(*slot->sceneStates, std::optional<std::string>("Hall"), &SceneStateRecord::sceneName),
            1);
  // Unlike a scene change, a scene start also asks for a write, which is done within half a
  // second.
  StepSeconds(0.5f);
  EXPECT_EQ(Writes(), 1);
}

TEST_F(SaveStateManagerTest, EachRecordGoesToEveryObjectOfItsNameInStoredOrder) {
  const Ref<GameObject> twins[] = {GameObject::Create("Twin"), GameObject::Create("Twin")};
  for (const Ref<GameObject>& twin : twins) twin->AddComponent<EmptyMarkerA>();
  // Two hotspots share the name "Door", and each has a child "Way" with its own branch switch.
  // Names cannot tell the switches apart, so their records go by instance id.
  const Ref<Hotspot> doors[] = {door, Spawn<Hotspot>("Door")};
  const Ref<BranchSwitchStep> otherWay =
      GameObject::Create("Way", &doors[1]->transform())->AddComponent<BranchSwitchStep>();
  const auto item = [](const char* name) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->AddComponent<InventoryItem>([name](InventoryItem& item) { item.ItemName = name; });
    return object;
  };
  const Ref<GameObject> coin = item("Coin");
  // This object has the same name as the key's object, so a single "KeyItem" record matches both.
  const Ref<GameObject> spareKey = item("KeyItem");
  manager->itemObjects = {key, coin, spareKey};

  // Each list names an object that is not there; a name that comes twice ends with its last record.
  SceneStateRecord hall{.sceneName = "Hall"};
  hall.objectActiveRecords =
      ListOf<ObjectActiveRecord>({{"Twin", false}, {"Ghost", false}, {"Lamp", false}, {"Twin", true}});
  // The first "Door" record sets all three flags and the last sets flagA alone. Both doors must
  // end as the last one says: object active, hotspot neither active nor visible.
  hall.hotspotRecords = ListOf<HotspotStateRecord>({{.objectName = "Door", .flagA = true, .flagB = true, .flagC = true},
                                                    {.objectName = "Gone", .flagA = true},
                                                    {.objectName = "Door", .flagA = true}});
  // The id -1 belongs to no switch and is passed over. The first switch gets 5 and then 2, and the
  // other gets 3, so they end on their second and third ways.
  hall.branchStates = ListOf<ObjectStateRecord>(
      {{branch->instanceId(), 5}, {-1, 4}, {otherWay->instanceId(), 3}, {branch->instanceId(), 2}});
  manager->currentState = std::make_shared<SaveGameData>();
  manager->currentState->inventory = ListOf<InventoryRecord>({{"Coin"}, {"Lost"}, {"KeyItem"}});
  manager->currentState->sceneStates = ListOf<SceneStateRecord>({hall});
  // Puts the hand-made state into the slot, from which ApplyStoredState reads it. The log is
  // cleared in between, so that the lines checked below come from the restore alone.
  manager->StoreState();
  log.lines.clear();
  manager->ApplyStoredState();

  EXPECT_TRUE(twins[0]->activeSelf());
  EXPECT_TRUE(twins[1]->activeSelf());
  EXPECT_FALSE(lamp->activeSelf());
  std::vector<std::string> restored;
  std::ranges::copy_if(log.lines, std::back_inserter(restored),
                       [](const std::string& line) { return line.ends_with("is restored as active: true") ||
                                                             line.ends_with("is restored as active: false"); });
  // The log shows the order: each record is applied to all objects of its name before the next
  // record is taken. The two "Twin" records give two lines each, "Ghost" none and "Lamp" one, five
  // in all.
  EXPECT_THAT(restored, testing::ElementsAre("Twin is restored as active: false", "Twin is restored as active: false",
                                             "Lamp is restored as active: false", "Twin is restored as active: true",
                                             "Twin is restored as active: true"));
  for (const Ref<Hotspot>& each : doors) {
    EXPECT_FALSE(each->active);
    EXPECT_FALSE(each->visible);
    EXPECT_TRUE(each->gameObject().activeSelf());
  }
  EXPECT_EQ(branch->wayFlags, (std::array<bool, 5>{false, true, false, false, false}));
  EXPECT_EQ(otherWay->wayFlags, (std::array<bool, 5>{false, false, true, false, false}));
  std::vector<Ref<GameObject>> carried;
  for (const Ref<InventoryItem>& each : InventoryManager::Items) carried.emplace_back(&each->gameObject());
  // The order of the records comes first and the order of itemObjects second: "Coin" adds the
  // coin, "Lost" nothing, and "KeyItem" the key and then the spare.
  EXPECT_THAT(carried, testing::ElementsAre(coin, key, spareKey));
}

TEST_F(SaveStateManagerTest, ASceneNamedWithTheSkipTextIsLeftAlone) {
  // The skip text is only a part of the scene's name, and that is enough. The start then neither
  // stores the scene nor uses up the chosen built-in state.
  manager->skipText = "Hal";
  SaveStateManager::SelectBuiltInState(0);
  EventBus<OnSceneStarted>::Raise();
  EXPECT_EQ(Slot(), nullptr);
  EXPECT_TRUE(SaveStateManager::builtInPending);
}

TEST_F(SaveStateManagerTest, NewGameContinueAndChapterPickTheSceneToLoad) {
  EventBus<OnSceneChangeRequest>::Raise("Yard");
  EventBus<OnNewGameRequest>::Raise("Slot2");
  EXPECT_EQ(SaveStateManager::slotName, "Slot2");
  const auto fresh = SaveStateManager::LoadSaveByName("Slot2");
  ASSERT_NE(fresh, nullptr) << "stored at once";
  // The new game gets a state of its own, without the Hall record that the request before it left
  // in the first slot.
  EXPECT_EQ(fresh->sceneStates, nullptr);
  // The slot is filled while the request is being handled, yet no file has been written at this
  // point.
  EXPECT_EQ(Writes(), 0);
  StepSeconds(1);
  EXPECT_EQ(engine::SceneManager::activeScene().name, "Yard");
}

TEST_F(SaveStateManagerTest, AContinueWithoutAStateIsLoggedAndIgnored) {
  EventBus<OnContinueRequest>::Raise("Empty");
  StepSeconds(1);
  // The request could not name a scene to load, so the game stays where it is, and the player is
  // not sent to an empty scene.
  EXPECT_EQ(engine::SceneManager::activeScene().name, "Hall");
  EXPECT_EQ(log.Count("holds no game to continue"), 1);

  EventBus<OnSceneChangeRequest>::Raise("Yard");
  SaveStateManager::slotName = "Slot1";
  // The request carries the slot and the scene. Slot3 has not been used before in this test, so
  // the request itself must have stored a state there.
  EventBus<OnLoadChapterRequest>::Raise({"Slot3", "Yard"});
  EXPECT_NE(SaveStateManager::LoadSaveByName("Slot3"), nullptr);
  StepSeconds(1);
  EXPECT_EQ(engine::SceneManager::activeScene().name, "Yard");
}

TEST_F(SaveStateManagerTest, ABuiltInIndexWithoutAStateStartsAPlainNewGame) {
  // No built-in state exists for index 9. The new game must clear the pending choice all the same,
  // or a later start would try it again.
  SaveStateManager::SelectBuiltInState(9);
  EventBus<OnNewGameRequest>::Raise("Slot1");
  EXPECT_FALSE(SaveStateManager::builtInPending);
  EXPECT_NE(Slot(), nullptr);
  StepSeconds(1);
  // No scene change was requested in this test, so Yard can only come from the manager's
  // firstSceneName.
  EXPECT_EQ(engine::SceneManager::activeScene().name, "Yard");
}

TEST_F(SaveStateManagerTest, ADamagedSlotIsKeptAsideAndReadsAsNoState) {
  // Five bytes that are no serialised object. Reading the slot copies them to a second key before
  // it reports that there is no state.
  backend->SetBytes("Slot1.state", std::make_shared<engine::Bytes>(5, std::uint8_t{1}));
  EXPECT_EQ(Slot(), nullptr);
  EXPECT_EQ(*backend->GetBytes("Slot1.state.damaged"), engine::Bytes(5, std::uint8_t{1}));
  EventBus<OnContinueRequest>::Raise("Slot1");
  EXPECT_EQ(log.Count("holds no game to continue"), 1);

  // The next store writes the slot again; the damaged bytes stay.
  EventBus<OnSceneChangeRequest>::Raise("Yard");
  // A damaged slot does not block later stores: it is filled anew under its own key, and the copy
  // has a key that the store does not touch.
  EXPECT_NE(Slot(), nullptr);
  EXPECT_TRUE(backend->HasBytes("Slot1.state.damaged"));
}

TEST_F(SaveStateManagerTest, ProgressIsStoredWithoutAWriteAndADamagedOneReadsAsAbsent) {
  EXPECT_EQ(SaveStateManager::LoadProgressRecord(), nullptr);
  SaveStateManager::SaveProgressRecord({.progress = 3});
  EXPECT_EQ(SaveStateManager::LoadProgressRecord()->progress, 3);
  StepSeconds(1);
  // A whole second passes without a write, so stored progress reaches the file only when something
  // else asks for one.
  EXPECT_EQ(Writes(), 0);
  backend->SetBytes(std::string(config::kProgressKey), std::make_shared<engine::Bytes>(2));
  EXPECT_EQ(SaveStateManager::LoadProgressRecord(), nullptr);
  // Nothing was stored in Slot1 during this test, so the delete also has to accept a slot that is
  // not there.
  SaveStateManager::DeleteSaveByName("Slot1");
}

TEST_F(SaveStateManagerTest, TheCompanionIsSpawnedOncePerRun) {
  const auto prefab = GameObject::Create("Companion");
  manager->companionPrefab = prefab;
  // Sets the pending mark by hand. The next frame clears it and creates the companion from the
  // prefab.
  manager->savePending = true;
  Step();
  EXPECT_FALSE(manager->savePending);
  ASSERT_TRUE(SaveStateManager::companion);
  engine::DestroyImmediate(SaveStateManager::companion);
  // The companion has been destroyed, and a further store must not bring it back: what counts is
  // that it was spawned once, not whether it still exists.
  EventBus<OnSceneChangeRequest>::Raise("Yard");
  EXPECT_FALSE(SaveStateManager::companion);
}

/// A scene change in the hall towards a cellar that the game has never stored, and the end of the run that
/// follows: what the next run starts with.
class ContinueIntoAnUnstoredScene : public SaveStateManagerTest {
 protected:
  ContinueIntoAnUnstoredScene() {
    GlobalGameState::storyFlagsB = ListOf<StoryFlagEntry>({{"crateHidden", false}});
    GlobalGameState::chapterIndex = 2;
    GlobalGameState::playTime = 100;
    // The cellar has an object called "Lamp" as well. If Hall's record were applied there by
    // mistake, the cellar's lamp would go dark and show it.
    lamp->SetActive(false);
    engine::SceneManager::AddScene("Cellar", [this] {
      Spawn<GlobalGameState>("GameState");
      cellarLamp = GameObject::Create("Lamp");
      cellarLamp->AddComponent<EmptyMarkerA>();
      crateShown = GameObject::Create("CrateShown");
      crateShown->SetActive(false);
      // The activator looks at the flag as it becomes active, so the continued story must be in
      // place before the objects of the scene are built.
      crate = &Spawn<StoryFlagObjectActivator>("Crate", [this](StoryFlagObjectActivator& it) {
        it.storyFlagName = "crateHidden";
        it.quiet = true;
        it.objectsToShow = {crateShown};
      })->gameObject();
      Spawn<SetStoryFlagStep>("OpenCrate", [](SetStoryFlagStep& step) { step.flagName = "crateHidden"; });
      const auto cellarKey = GameObject::Create("KeyItem");
      cellarKey->AddComponent<InventoryItem>([](InventoryItem& item) { item.ItemName = "Key"; });
      Spawn<SaveStateManager>("Manager", [cellarKey](SaveStateManager& m) { m.itemObjects = {cellarKey}; });
    });
    // Stores the game with Cellar as the scene to continue in, although the slot holds a record of
    // Hall alone.
    EventBus<OnSceneChangeRequest>::Raise("Cellar");

    // From here on the live game is emptied as if the program had just started. The slot keeps its
    // state, so what the tests find later must come from there.
    InventoryManager::RemoveAll();
    GlobalGameState::storyFlagsA = nullptr;
    GlobalGameState::storyFlagsB = nullptr;
    GlobalGameState::namedInts = nullptr;
    GlobalGameState::chapterIndex = -1;
    GlobalGameState::playTime = 0;
    GlobalGameState::reset = true;
  }

  Ref<GameObject> cellarLamp;
  Ref<GameObject> crate;
  Ref<GameObject> crateShown;
};

TEST_F(ContinueIntoAnUnstoredScene, KeepsTheGameAndTheSceneSeesItAsItLoads) {
  EventBus<OnContinueRequest>::Raise("Slot1");
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeScene().name == "Cellar"; }));
  Step(2);

  // The crate read the continued flag as it became active, and the name check found it seeded.
  EXPECT_FALSE(crate->activeSelf());
  EXPECT_FALSE(crateShown->activeSelf());
  EXPECT_EQ(log.Count("which no list of the game state seeds"), 0);
  // The hall's record is not the cellar's.
  EXPECT_TRUE(cellarLamp->activeSelf());

  // Used for both the live game and the slot. A failed ASSERT leaves just this lambda, not the
  // test. The play time may have run on by less than a second over the given value.
  const auto expectTheGame = [](const SaveGameData& game, float playTime) {
    ASSERT_NE(game.inventory, nullptr);
    ASSERT_EQ(game.inventory->size(), 1u);
    EXPECT_EQ(game.inventory->front().itemName, "KeyItem");
    EXPECT_EQ(*game.storyFlagsA, (std::vector<StoryFlagEntry>{{"open", true}}));
    EXPECT_EQ(*game.storyFlagsB, (std::vector<StoryFlagEntry>{{"crateHidden", false}}));
    EXPECT_EQ(*game.namedInts, (std::vector<NamedIntEntry>{{"coins", 3}}));
    EXPECT_EQ(game.chapterIndex, 2);
    EXPECT_GE(game.playTime, 100);
    EXPECT_LT(game.playTime, playTime + 1);
  };
  ASSERT_EQ(InventoryManager::Items.size(), 1u);
  // Gathers the live values into the same type as a stored state, so that one set of checks serves
  // both. The fields not named here keep their defaults and are not checked.
  const SaveGameData live{.chapterIndex = GlobalGameState::chapterIndex,
                          .playTime = GlobalGameState::playTime,
                          .inventory = ListOf<InventoryRecord>({{InventoryManager::Items[0]->name()}}),
                          .storyFlagsA = GlobalGameState::storyFlagsA,
                          .storyFlagsB = GlobalGameState::storyFlagsB,
                          .namedInts = GlobalGameState::namedInts};
  expectTheGame(live, 100);
  // The scene start stored it back.
  expectTheGame(*Slot(), 100);
  EXPECT_EQ(Slot()->sceneName, "Cellar");
}

TEST_F(ContinueIntoAnUnstoredScene, ABuiltInStateStillHasTheSceneStartAndKeepsThePlayTime) {
  // The built-in state takes the place of the slot's game: the chapter is 1 and not 2, and the key
  // is gone.
  SaveStateManager::SelectBuiltInState(1);
  GlobalGameState::playTime = 7;
  EventBus<OnContinueRequest>::Raise("Slot1");
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeScene().name == "Cellar"; }));
  Step(2);
  EXPECT_EQ(GlobalGameState::chapterIndex, 1);
  // The time stays near the live 7. The slot holds about 100, so the upper limit of 10 shows that
  // it was not taken from there.
  EXPECT_GE(GlobalGameState::playTime, 7);
  EXPECT_LT(GlobalGameState::playTime, 10);
  EXPECT_TRUE(InventoryManager::Items.empty());
}

TEST_F(SaveStateManagerTest, WithinAGameAFirstVisitKeepsTheLiveGame) {
  GlobalGameState::playTime = 100;
  EventBus<OnSceneChangeRequest>::Raise("Cellar");
  // While the scene loads, time runs and a chain still changes the story.
  GlobalGameState::playTime = 101;
  // The slot still has this flag as true and the time as about 100. Within a running game the live
  // values are newer, so the start must store them and not bring the old ones back.
  GlobalGameState::storyFlagsA->front().flag = false;
  LoadScene("Cellar", [] { Spawn<SaveStateManager>("Manager"); });
  EventBus<OnSceneStarted>::Raise();

  EXPECT_FALSE(GlobalGameState::GetStoryFlag("open"));
  EXPECT_GE(GlobalGameState::playTime, 101);
  EXPECT_FALSE(Slot()->storyFlagsA->front().flag);
}

}  // namespace

namespace {

using BothSavers = SaveStateManagerTest;

// The writer that was kept from an earlier scene hears the start first; the slot's state then has the last
// word on the hotspots, the items and the story.
TEST_F(BothSavers, TheSlotHasTheLastWordAtASceneStart) {
  const auto writerRoot = engine::GameObject::Create("Root");
  // Puts the door below the writer's root object, so that the writer's save covers it as well as
  // the slot.
  door->transform().SetParent(&writerRoot->transform());
  const auto coin = engine::GameObject::Create("CoinItem");
  coin->AddComponent<InventoryItem>([](InventoryItem& item) { item.ItemName = "Coin"; });
  const auto writer = Spawn<SaveGameWriter>("Writer", [&](SaveGameWriter& w) {
    w.saveName = "Autosave";
    w.rootObject = writerRoot;
    w.itemObjects = {coin};
  });
  Step();
  // The manager hears after the writer, as it does in every scene after the writer's first.
  manager->SetEnabled(false);
  // Disabling and enabling the manager renews its subscription, which moves it behind the writer's
  // in the order of the calls.
  manager->SetEnabled(true);

  // The save game has the door hidden and a coin carried; the slot has it shown, and the key.
  EventBus<OnSceneChangeRequest>::Raise("Yard");
  // The slot was filled just before, with the door active and the key carried. The changes from
  // here to SaveGame reach the writer's save alone, so the two sources now disagree.
  door->active = false;
  InventoryManager::RemoveAll();
  InventoryManager::Add(coin);
  writer->SaveGame();
  EventBus<OnSceneStarted>::Raise();

  EXPECT_TRUE(door->active);
  // The writer has already applied its hidden door by now, so the manager has to enable the
  // component again and not just set the fields.
  EXPECT_TRUE(door->enabled());
  EXPECT_TRUE(door->visible);
  ASSERT_EQ(InventoryManager::Items.size(), 1u);
  EXPECT_EQ(InventoryManager::Items.front()->ItemName, "Key");
  // Both saved what the start left.
  EXPECT_EQ(SaveGameWriter::Current->inventory->front().itemName, "Coin");
  // The two savers name items differently: the writer keeps the item's own name, "Coin", and the
  // slot the name of its object, "KeyItem".
  EXPECT_EQ(Slot()->inventory->front().itemName, "KeyItem");
}

}  // namespace
