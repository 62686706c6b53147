/*
 * Keeps the running game and its stored slot in step. A scene change stores the scene being left
 * before the switch is announced; a scene start loads the slot, applies what it holds for that
 * scene and stores the result. `loadedState` is what was read last and `currentState` what is
 * written next; collecting builds on the loaded state, so the records of other scenes survive a
 * save. Story data passes through `GlobalGameState`, whose lists are shared with these states
 * rather than copied until the moment of storing.
 */
#include "core/persistence/save_state_manager.h"

#include <algorithm>

#include "core/global_game_state.h"
#include "core/persistence/object_index.h"
#include "core/persistence/save_storage.h"
#include "core/persistence/save_text.h"
#include "core/persistence/saver_hooks.h"
#include "core/scene_watchers.h"
#include "core/text.h"
#include "engine/data/game_data.h"

namespace {

using engine::Inactive;
using engine::Log;
using engine::Ref;

const engine::Register<SaveStateManager> registerSaveStateManager{
    "Runs the save slots: each a save game in the store under a key made from the slot's name."};

/// The objects whose own active state a slot keeps.
using SavedMarker = EmptyMarkerA;

// One flag for all managers, so that a later one, which has no `companion` of its own yet, does
// not spawn another.
auto& companionSpawned = engine::RunStatic(false);

const std::string& ActiveSceneName() {
  return engine::SceneManager::activeScene().name;
}

bool IsUnsavedScene(std::string_view sceneName) {
  return std::ranges::find(config::kUnsavedSceneNames, sceneName) != config::kUnsavedSceneNames.end();
}

// Changes the names inside the lists themselves, even though the state is const: the lists are
// shared pointers, and whoever else holds them sees the new names. A caller with live lists must
// copy them first.
void RewriteNames(const SaveGameData& state, std::string (*rewrite)(std::string_view)) {
  const auto rewriteList = [rewrite](const auto& list) {
    for (auto& entry : engine::ElementsOf(list)) entry.name = rewrite(entry.name);
  };
  rewriteList(state.storyFlagsA);
  rewriteList(state.storyFlagsB);
  rewriteList(state.namedInts);
}

bool HasMarker(const auto& list) {
  return std::ranges::any_of(engine::ElementsOf(list),
                             [](const auto& entry) { return HasSaveTextMarker(entry.name); });
}

// One marked name in the three lists makes the whole state count as encoded. A state with no marks
// is left as it is by `DecodeState`, so plain and encoded saves load the same way.
bool IsEncoded(const SaveGameData& state) {
  if (HasMarker(state.storyFlagsA) || HasMarker(state.storyFlagsB)) return true;
  if (!HasMarker(state.namedInts)) return false;
  Log::Error("Only the named integers show that the save state is encoded");
  return true;
}

template <class T>
engine::SharedList<T> CopyOf(const engine::SharedList<T>& list) {
  return list ? std::make_shared<std::vector<T>>(*list) : nullptr;
}

/// Decoded; none for a missing entry or one of another type. A damaged entry is kept aside.
std::shared_ptr<SaveGameData> LoadSlotEntry(const std::string& key) {
  if (!SaveStorage::Exists(key)) return nullptr;
  try {
    // An entry of another type comes out of `As` as null, which `DecodeState` hands through.
    return SaveStateManager::DecodeState(SaveStorage::Load(key).As<SaveGameData>());
  } catch (const engine::FormatError& error) {
    const std::string copyKey = key + std::string(config::kDamagedEntrySuffix);
    Log::Error("The saved state {} is damaged, and its bytes are kept as {}: {}", key, copyKey, error.what());
    // The caller carries on as if the slot were empty, and its next save overwrites this key.
    // Without the copy the damaged bytes would be lost then.
    SaveStorage::CopyEntry(key, copyKey);
    return nullptr;
  }
}

void LogProgress(std::string_view what, const ProgressRecord& record) {
  Log::Error("{}progress {}, label {}", what, record.progress, record.label.value_or(""));
}

}  // namespace

void SaveStateManager::Describe(engine::TypeInfo& type) {
  type.Field("keyPrefix", &SaveStateManager::keyPrefix);
  type.Field("defaultSlotName", &SaveStateManager::defaultSlotName);
  type.Field("keySuffix", &SaveStateManager::keySuffix);
  type.Field("savingEnabled", &SaveStateManager::savingEnabled);
  type.Field("savePending", &SaveStateManager::savePending);
  type.Field("itemObjects", &SaveStateManager::itemObjects);
  type.Field("firstSceneName", &SaveStateManager::firstSceneName, engine::ExpectSceneName);
  type.Field("skipText", &SaveStateManager::skipText);
  type.Field("pauseExemptScenes", &SaveStateManager::pauseExemptScenes);
  type.Field("companionPrefab", &SaveStateManager::companionPrefab);
  type.Operation("NewGame", &SaveStateManager::HandleNewGame);
  type.Operation("Continue", &SaveStateManager::HandleContinue);
  type.Operation("SelectBuiltInState", &SaveStateManager::SelectBuiltInState);
}

std::shared_ptr<SaveGameData> SaveStateManager::EncodeState(std::shared_ptr<SaveGameData> state) {
  if (state) RewriteNames(*state, EncodeSaveText);
  return state;
}

std::shared_ptr<SaveGameData> SaveStateManager::DecodeState(std::shared_ptr<SaveGameData> state) {
  if (state && IsEncoded(*state)) RewriteNames(*state, DecodeSaveText);
  return state;
}

// This key matches `SlotKey` only while `keyPrefix` is empty, as `OnEnable` leaves it, and
// `keySuffix` equals the configured suffix.
std::shared_ptr<SaveGameData> SaveStateManager::LoadSaveByName(const std::string& slotName) {
  const std::string key = slotName + std::string(config::kSaveStateKeySuffix);
  if (SaveStorage::Exists(key)) Log::Error("Loading the saved state {}", key);
  return LoadSlotEntry(key);
}

void SaveStateManager::DeleteSaveByName(const std::string& slotName) {
  const std::string key = slotName + std::string(config::kSaveStateKeySuffix);
  if (SaveStorage::Exists(key)) SaveStorage::Delete(key);
}

std::shared_ptr<ProgressRecord> SaveStateManager::LoadProgressRecord() {
  auto record = SaveStorage::LoadRecord<ProgressRecord>(std::string(config::kProgressKey));
  if (record) LogProgress("Loaded ", *record);
  return record;
}

void SaveStateManager::SaveProgressRecord(const ProgressRecord& record) {
  LogProgress("Saving ", record);
  SaveStorage::Save(std::string(config::kProgressKey), &record);
}

// Only notes the choice. It takes effect at the next new game or scene start, and lasts until a
// scene start that is not skipped, or until a new game finds no usable built-in state.
void SaveStateManager::SelectBuiltInState(std::int32_t index) {
  builtInPending = true;
  builtInIndex = index;
}

void SaveStateManager::OnEnable() {
  // A slot chosen before the manager is enabled again is kept; the default fills in only when
  // there is none.
  if (!slotName) slotName = defaultSlotName;
  // Drops whatever prefix the scene data gave, so the key is just the slot's name and the suffix.
  keyPrefix.clear();
  listening_.Listen<OnSceneChangeRequest>({this, &SaveStateManager::HandleSceneChange})
      .Listen<OnSceneStarted>({this, &SaveStateManager::HandleSceneStarted})
      .Listen<OnNewGameRequest>({this, &SaveStateManager::HandleNewGame})
      .Listen<OnContinueRequest>({this, &SaveStateManager::HandleContinue})
      .Listen<OnLoadChapterRequest>({this, &SaveStateManager::HandleLoadChapter});
}

void SaveStateManager::OnDisable() {
  listening_.Reset();
}

std::string SaveStateManager::SlotKey() const {
  return keyPrefix + slotName.value_or(defaultSlotName) + keySuffix;
}

// The request is cleared before saving, so it is used up even if the save throws.
void SaveStateManager::SaveIfPending() {
  if (std::exchange(savePending, false)) SaveCurrentState();
}

void SaveStateManager::LoadStoredState() {
  const std::string key = SlotKey();
  if (SaveStorage::Exists(key)) {
    Log::Error("Loading the saved state {}", key);
  } else {
    Log::Error("There is no saved state {}", key);
  }
  // Assigned for a missing or damaged entry too: `loadedState` becomes null then, and nothing of a
  // slot loaded earlier lingers.
  loadedState = LoadSlotEntry(key);
}

void SaveStateManager::LoadBuiltInState(std::int32_t index) {
  loadedState = DecodeState(SaveStorage::LoadBuiltInSave(index));
}

// Reads the slot again before collecting, because `CollectCurrentState` extends `loadedState`;
// skipping that could write back a state from another slot or a built-in one. The story lists are
// assigned as shared pointers, so from here on `currentState` holds the live ones.
void SaveStateManager::SaveCurrentState() {
  if (companionPrefab && !companion && !companionSpawned) {
    companion = engine::Instantiate(companionPrefab);
    companionSpawned = true;
  }
  LoadStoredState();
  CollectCurrentState();
  currentState->storyFlagsA = GlobalGameState::storyFlagsA;
  currentState->storyFlagsB = GlobalGameState::storyFlagsB;
  currentState->namedInts = GlobalGameState::namedInts;
  currentState->chapterIndex = GlobalGameState::chapterIndex;
  StoreState();
}

void SaveStateManager::CollectCurrentState() {
  // The same object, not a copy: what is collected below also changes `loadedState`.
  currentState = loadedState ? loadedState : std::make_shared<SaveGameData>();
  // The scene to resume in is the target, not the active scene. During a scene change that is the
  // scene being entered, while the record below describes the one being left.
  currentState->sceneName = GlobalGameState::targetSceneName;
  currentState->previousSceneName = GlobalGameState::currentSceneName;
  SceneStateRecord& record = sceneRecord.emplace(SceneStateRecord{.sceneName = ActiveSceneName()});

  // A new list on each save, so items no longer carried drop out.
  currentState->inventory = std::make_shared<std::vector<InventoryRecord>>();
  for (const Ref<engine::GameObject>& item : SaverHooks::CarriedItems()) {
    currentState->inventory->push_back({item->name()});
  }

  if (!currentState->sceneStates) currentState->sceneStates = std::make_shared<std::vector<SceneStateRecord>>();
  record.objectActiveRecords = std::make_shared<std::vector<ObjectActiveRecord>>();
  // Inactive objects are included, since an object that was switched off is just what the record
  // has to remember.
  for (const Ref<SavedMarker>& marker : engine::FindObjectsOfType<SavedMarker>(Inactive::Include)) {
    record.objectActiveRecords->push_back({marker->name(), marker->gameObject().activeSelf()});
  }
  record.hotspotRecords = std::make_shared<std::vector<HotspotStateRecord>>();
  SaverHooks::collectLoadedHotspots(*record.hotspotRecords);
  record.branchStates = std::make_shared<std::vector<ObjectStateRecord>>();
  SaverHooks::collectLoadedBranches(*record.branchStates);
  currentState->playTime = GlobalGameState::playTime;

  // Removing the scene's old record before adding the new one keeps a single record for a scene
  // name. With records for A and B, a save in A leaves B, then A.
  std::erase_if(*currentState->sceneStates,
                [&](const SceneStateRecord& scene) { return scene.sceneName == record.sceneName; });
  currentState->sceneStates->push_back(record);
}

void SaveStateManager::StoreState() {
  if (!currentState) return;
  // The lists may be the live story's: only the copy is encoded.
  const auto stored = std::make_shared<SaveGameData>(*currentState);
  stored->storyFlagsA = CopyOf(currentState->storyFlagsA);
  stored->storyFlagsB = CopyOf(currentState->storyFlagsB);
  stored->namedInts = CopyOf(currentState->namedInts);
  SaveStorage::Save(SlotKey(), EncodeState(stored).get());
}

void SaveStateManager::ApplyStoredState() {
  if (!savingEnabled) return;
  LoadStoredState();
  ApplyLoadedState();
  Log::Error("Applied the saved state of {}", ActiveSceneName());
  // The play time is taken over here and in `ApplyGameState`, not in `ApplyLoadedState`, so a
  // start from a built-in state keeps the running time.
  if (loadedState) GlobalGameState::playTime = loadedState->playTime;
}

// Does nothing to the game when no state is loaded, as each step checks for that itself.
void SaveStateManager::ApplyLoadedState() {
  RestoreInventory();
  ApplyObjectActive();
  ApplyHotspots();
  ApplyStoryState();
  ApplyBranchStates();
}

// Restores what does not belong to a particular scene, for use where the state has no record of
// the active scene or that scene is not loaded yet.
void SaveStateManager::ApplyGameState() {
  if (!loadedState) return;
  RestoreInventory();
  ApplyStoryState();
  GlobalGameState::playTime = loadedState->playTime;
}

void SaveStateManager::ForEachSceneRecord(auto visit) const {
  if (!loadedState) return;
  for (const SceneStateRecord& scene : engine::ElementsOf(loadedState->sceneStates)) {
    if (scene.sceneName == ActiveSceneName()) visit(scene);
  }
}

// A missing list leaves the carried items alone, while an empty one takes them all away. The old
// items go first, so that those in the save are not added on top of them.
void SaveStateManager::RestoreInventory() {
  if (!loadedState || !loadedState->inventory) return;
  SaverHooks::removeAllItems();
  const ObjectIndex items(itemObjects, kNameOf);
  for (const InventoryRecord& record : *loadedState->inventory) {
    items.ForEach(record.itemName, SaverHooks::addItem);
  }
}

void SaveStateManager::ApplyObjectActive() {
  // Without the inactive objects, one that the scene starts switched off could not be switched on
  // from its record.
  const ObjectIndex markers(engine::FindObjectsOfType<SavedMarker>(Inactive::Include), kNameOf);
  ForEachSceneRecord([&](const SceneStateRecord& scene) {
    for (const ObjectActiveRecord& record : engine::ElementsOf(scene.objectActiveRecords)) {
      markers.ForEach(record.objectName, [&](const Ref<SavedMarker>& marker) {
        marker->gameObject().SetActive(record.active);
        Log::Info("{} is restored as active: {}", record.objectName.value_or(""), record.active);
      });
    }
  });
}

void SaveStateManager::ApplyHotspots() {
  ForEachSceneRecord([&](const SceneStateRecord& scene) {
    if (!scene.hotspotRecords) return;
    for (const HotspotStateRecord& record : *scene.hotspotRecords) {
      Log::Info("{} is restored as active: {}, enabled: {}, visible: {}", record.objectName.value_or(""),
                record.flagA, record.flagB, record.flagC);
    }
    SaverHooks::applyLoadedHotspots(*scene.hotspotRecords);
  });
}

// A list that the state lacks leaves the current one in place, but the chapter index is taken over
// even when it is -1. The lists become the live ones without a copy, so later story changes also
// show in `loadedState` until it is replaced.
void SaveStateManager::ApplyStoryState() {
  if (!loadedState) return;
  if (loadedState->storyFlagsA) GlobalGameState::storyFlagsA = loadedState->storyFlagsA;
  if (loadedState->storyFlagsB) GlobalGameState::storyFlagsB = loadedState->storyFlagsB;
  if (loadedState->namedInts) GlobalGameState::namedInts = loadedState->namedInts;
  GlobalGameState::chapterIndex = loadedState->chapterIndex;
}

void SaveStateManager::ApplyBranchStates() {
  ForEachSceneRecord([&](const SceneStateRecord& scene) {
    if (scene.branchStates) SaverHooks::applyLoadedBranches(*scene.branchStates);
  });
}

void SaveStateManager::HandleSceneChange(std::string targetSceneName) {
  // Must come before the save, which stores this name as the scene to resume in.
  GlobalGameState::targetSceneName = targetSceneName;
  // Whatever fails in storing, the scene change goes on.
  engine::Guard(this, [&] {
    if (!savingEnabled) return;
    const bool exempt = GlobalGameState::paused && std::ranges::find(pauseExemptScenes, ActiveSceneName()) !=
                                                       pauseExemptScenes.end();
    // The target decides here, not the scene being left: on the way to an unsaved scene nothing is
    // stored.
    if (!exempt && !IsUnsavedScene(targetSceneName)) SaveCurrentState();
  });
  EventBus<OnSceneSwitch>::Raise(targetSceneName);
}

void SaveStateManager::HandleSceneStarted() {
  // A fault here must not keep the later listeners of the scene start from running.
  engine::Guard(this, [this] {
    // Skipped scenes neither load nor store, and leave both pending flags set for the scene that
    // follows.
    if (ContainsText(ActiveSceneName(), skipText)) return;
    GlobalGameState::targetSceneName = ActiveSceneName();
    if (builtInPending) {
      Log::Error("Starting from the built-in state {}", builtInIndex);
      LoadBuiltInState(builtInIndex);
      ApplyLoadedState();
    } else {
      // Loaded here only to learn whether the slot has a record of this scene. `ApplyStoredState`
      // loads it once more, and applies nothing while saving is disabled.
      LoadStoredState();
    }
    bool stored = false;
    ForEachSceneRecord([&](const SceneStateRecord&) { stored = true; });
    if (!builtInPending) {
      if (stored) {
        ApplyStoredState();
      } else if (continuePending && savingEnabled) {
        // A scene that the continued game never stored, such as the one a scene change was heading for.
        ApplyGameState();
        Log::Info("Applied the continued game to {}", ActiveSceneName());
      }
    }
    // Storing at once gives a scene entered for the first time its record, and makes it the scene
    // to resume in.
    if (!IsUnsavedScene(ActiveSceneName())) {
      SaveCurrentState();
      SaveStorage::Flush();
    }
  });
  // Outside the guard, so the flags are cleared even when applying the state failed; otherwise the
  // next scene would be treated as a built-in or continued start too.
  if (!ContainsText(ActiveSceneName(), skipText)) builtInPending = continuePending = false;
}

void SaveStateManager::HandleNewGame(std::string slot) {
  slotName = slot;
  continuePending = false;
  if (builtInPending) {
    Log::Error("Starting a new game from the built-in state {}", builtInIndex);
    LoadBuiltInState(builtInIndex);
    // `builtInPending` stays set on this path: the scene start then loads the built-in state again
    // and applies it to the new scene.
    if (loadedState && loadedState->sceneName) return LoadScene(*loadedState->sceneName);
    Log::Error("There is no built-in state {}, so a plain new game starts", builtInIndex);
    builtInPending = false;
  }
  currentState = std::make_shared<SaveGameData>();
  // Overwrites the slot's old game with an empty state, so the first scene finds no old records to
  // apply. Until a later save fills in a scene name, `HandleContinue` refuses this slot.
  StoreState();
  LoadScene(firstSceneName);
}

// Like a plain new game, but starting in the requested scene. The slot's name must be set before
// `StoreState`, which builds its key from it.
void SaveStateManager::HandleLoadChapter(MainMenuRecord request) {
  slotName = request.saveName;
  continuePending = false;
  currentState = std::make_shared<SaveGameData>();
  StoreState();
  LoadScene(request.sceneName);
}

void SaveStateManager::HandleContinue(std::string slot) {
  slotName = slot;
  LoadStoredState();
  if (!loadedState || !loadedState->sceneName) {
    Log::Error("The slot {} holds no game to continue", slot);
    return;
  }
  Log::Info("Continuing in {}", *loadedState->sceneName);
  // Whatever the continued scene reads as it loads is the continued game's: its story is not seeded
  // afresh from the scene, as it is not on any scene change within a game.
  if (savingEnabled && !builtInPending) {
    ApplyGameState();
    // A save with none of the story lists has no story to protect, so `reset` stays as it was.
    if (loadedState->storyFlagsA || loadedState->storyFlagsB || loadedState->namedInts) {
      GlobalGameState::reset = false;
    }
    // Has `HandleSceneStarted` apply the inventory and story again if the slot has no record of
    // the scene that starts.
    continuePending = true;
  }
  LoadScene(*loadedState->sceneName);
}

// Callers finish storing and setting flags before they call this, since the load runs on as a
// coroutine of this manager.
void SaveStateManager::LoadScene(std::string sceneName) {
  StartCoroutine(GlobalGameState::LoadSceneBehindIndicator(std::move(sceneName)));
}
