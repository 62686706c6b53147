/*
 * Carries the game's state from scene to scene through Current and its file. At a scene start
 * RestoreAndSave loads the file, applies the scene's record and the inventory, then collects and
 * writes the state again. On a scene switch SaveAndForget collects, writes and drops Current, so
 * the next scene reads the file. A failed write sets unwritten, which makes LoadGame keep Current
 * and lets Update retry. Start ties these steps to events and keeps a single writer. The settings
 * records take another path, through SaveStorage, and leave Current alone.
 */
#include "core/persistence/save_game_writer.h"

#include <algorithm>

#include "core/global_game_state.h"
#include "core/persistence/save_game_file.h"
#include "core/persistence/save_storage.h"
#include "core/persistence/saver_hooks.h"
#include "core/scene_watchers.h"
#include "engine/serialisation/files.h"

namespace {

using engine::Inactive;
using engine::Log;
using engine::Ref;
using engine::SceneManager;

const engine::Register<SaveGameWriter> registerSaveGameWriter;
const engine::Register<TransitionDelay> registerTransitionDelay;

/// Set while `Current` holds a save game that its file lacks, because writing it failed.
auto& unwritten = engine::RunStatic(false);

/// The objects whose own active state a save game keeps.
using SavedMarker = EmptyMarkerA;

const std::string& ActiveSceneName() {
  return SceneManager::activeScene().name;
}

bool IsExcludedScene() {
  return ActiveSceneName() == config::kWriterExcludedSceneName;
}

/// Replaces every record of the same name with the new one, or appends it when none has that name.
template <class RecordT>
void ReplaceOrAppend(engine::SharedList<RecordT>& list, const RecordT& record, auto nameOf) {
  if (!list) list = std::make_shared<std::vector<RecordT>>();
  bool replaced = false;
  for (RecordT& existing : *list) {
    if (nameOf(existing) == nameOf(record)) {
      existing = record;
      replaced = true;
    }
  }
  // Given door and lamp, a new lamp replaces the old one and the list stays at two; a gate is
  // appended and makes three.
  if (!replaced) list->push_back(record);
}

/// A file that cannot be read as a save game is kept aside, so the next write cannot destroy it.
std::shared_ptr<SaveGameData> ReadOrSetAside(const SaveGameFile& file) {
  try {
    // Null means a missing file or a foreign type, and the next test tells them apart. An I/O
    // error is not caught in this function: it goes to the caller, and the file stays in place
    // under its name.
    if (const auto data = file.Read()) return data;
    if (!file.Exists()) return nullptr;
    Log::Error("The save game {} holds another kind of object", file.path().filename().string());
  } catch (const engine::FormatError& error) {
    Log::Error("The save game {} is damaged: {}", file.path().filename().string(), error.what());
  }
  Log::Error("The save game is kept as {}", engine::SetFileAside(file.path()).filename().string());
  return nullptr;
}

template <engine::nrbf::Record T>
void SaveRecord(std::string key, const T& record) {
  SaveStorage::Save(std::move(key), &record);
  SaveStorage::Flush();
}

// The suffix gives the audio, controls and settings records of one key name separate entries in
// the store.
std::string Key(std::string_view keyName, std::string_view suffix) {
  return std::string(keyName) + std::string(suffix);
}

}  // namespace

void SaveGameWriter::Describe(engine::TypeInfo& type) {
  type.Field("saveName", &SaveGameWriter::saveName);
  type.Field("transitionPrefab", &SaveGameWriter::transitionPrefab);
  type.Field("rootObject", &SaveGameWriter::rootObject);
  type.Field("itemObjects", &SaveGameWriter::itemObjects);
  type.Operation("SaveGame", &SaveGameWriter::SaveGame);
  type.Operation("ContinueFromSave", &SaveGameWriter::ContinueFromSave);
  // The unary plus turns the lambda into a plain function pointer. The lambda takes its arguments
  // by value and hands them to the static method, which takes a view and a reference.
  type.Operation("SaveSettingsRecord", +[](std::string keyName, GameSettingsRecord record) {
    SaveSettingsRecord(keyName, record);
  });
  type.Operation("SaveControlsOptions", +[](std::string keyName, ControlsOptionsRecord record) {
    SaveControlsOptions(keyName, record);
  });
}

void TransitionDelay::Describe(engine::TypeInfo& type) {
  type.Field("delay", &TransitionDelay::delay);
}

void SaveGameWriter::Start() {
  // Before the test for a duplicate, so that every scene hands its root to the writer that is kept.
  Root = rootObject;
  // A duplicate leaves before it adds listeners, so each event is handled by one writer only.
  if (Instance) {
    engine::Destroy(this);
    engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
  // Detached first, so that the writer does not go away with a parent that belongs to the scene.
  transform().SetParent(nullptr);
  gameObject().KeepAcrossSceneLoads();

  EventBus<OnSpareSave>::AddListener({this, &SaveGameWriter::HandleSpareSave});
  EventBus<OnSceneStarted>::AddListener({this, &SaveGameWriter::RestoreAndSave});
  EventBus<OnSaveGameRequest>::AddListener({this, &SaveGameWriter::SaveGame});
  EventBus<OnSceneSwitch>::AddListener({this, &SaveGameWriter::HandleSceneSwitch});
  EventBus<OnSceneLoadRequest>::AddListener({this, &SaveGameWriter::LoadSceneAfterDelay});

  Current = std::make_shared<SaveGameData>();
  Current->sceneStates = std::make_shared<std::vector<SceneStateRecord>>();
  // Gives every scene a record by name, which CollectSceneState later replaces, unless LoadGame
  // has put a file's save game in place of this one.
  for (int index = 0; index < SceneManager::sceneCount(); ++index) {
    Current->sceneStates->push_back({.sceneName = SceneManager::FindScene(index)->name});
  }
}

// Runs from OnDisable and again from OnDestroy, and also for a duplicate that added nothing. The
// pairs must match those in Start, or a listener would outlive its writer.
void SaveGameWriter::RemoveListeners() {
  EventBus<OnSpareSave>::RemoveListener({this, &SaveGameWriter::HandleSpareSave});
  EventBus<OnSceneStarted>::RemoveListener({this, &SaveGameWriter::RestoreAndSave});
  EventBus<OnSaveGameRequest>::RemoveListener({this, &SaveGameWriter::SaveGame});
  EventBus<OnSceneSwitch>::RemoveListener({this, &SaveGameWriter::HandleSceneSwitch});
  EventBus<OnSceneLoadRequest>::RemoveListener({this, &SaveGameWriter::LoadSceneAfterDelay});
}

void SaveGameWriter::HandleSpareSave(Ref<engine::Object>) {
  ContinueFromSave();
}

void SaveGameWriter::HandleSceneSwitch(std::string) {
  // A fault here must not keep the next listener from loading the scene.
  engine::Guard(this, [this] { SaveAndForget(); });
}

SaveGameData& SaveGameWriter::CurrentOrNew() {
  if (!Current) Current = std::make_shared<SaveGameData>();
  return *Current;
}

void SaveGameWriter::SaveGame() {
  // Has to come before the inventory: it calls LoadGame, which may replace Current and would drop
  // an inventory collected earlier.
  CollectSceneState();
  CollectInventory();
  Log::Error("Saving the game as {}", saveName);
  WriteCurrent();
}

void SaveGameWriter::WriteCurrent() {
  try {
    // The file object is built inside the try, so an unusable saveName is handled like a failed
    // write.
    SaveGameFile(saveName).Write(CurrentOrNew());
  } catch (const std::exception& error) {
    retry_.Failed(fmt::format("the save game {}", saveName), error);
    unwritten = true;
    return;
  }
  if (std::exchange(unwritten, false))
    Log::Info("Wrote the save game {}, which had been kept in memory", saveName);
  retry_.Succeeded();
}

void SaveGameWriter::WriteIfUnwritten() {
  // Current and unwritten are shared by all writers, so only the one that is kept may write them.
  if (unwritten && Instance == Ref<SaveGameWriter>(this)) WriteCurrent();
}

void SaveGameWriter::Update() {
  if (retry_.IsDue()) WriteIfUnwritten();
}

void SaveGameWriter::LoadGame() {
  if (unwritten) {
    Log::Error("The save game in memory is newer than its file, which is not read");
    return;
  }
  const SaveGameFile file(saveName);
  if (!file.Exists()) return;
  Log::Error("Loading the save game {}", saveName);
  try {
    // Null, for a file that was set aside, leaves Current as it was.
    if (const auto data = ReadOrSetAside(file)) Current = data;
  } catch (const std::system_error& error) {
    Log::Error("The save game {} cannot be read, and the one in memory is kept: {}", saveName, error.what());
  }
}

void SaveGameWriter::CollectSceneState() {
  // Loads first so that the records of other scenes in the file survive this save. The reference
  // below must be taken afterwards, since loading may replace the object it would refer to.
  LoadGame();
  SaveGameData& save = CurrentOrNew();
  std::optional<engine::Vector3> position;
  SaverHooks::readPlayerPosition(position);
  // When no position was read, the one saved earlier stays.
  if (position) save.playerPosition = Vector3Data{position->x, position->y, position->z};
  save.sceneName = ActiveSceneName();
  save.playTime = GlobalGameState::playTime;
  Log::Error("Collecting the state of {}", ActiveSceneName());
  save.previousSceneName = GlobalGameState::currentSceneName;
  if (!save.sceneStates) save.sceneStates = std::make_shared<std::vector<SceneStateRecord>>();

  for (int index = 0; index < SceneManager::sceneCount(); ++index) {
    SceneStateRecord record{.sceneName = SceneManager::FindScene(index)->name};
    // Only the active scene can be inspected, so the records of the others are left alone.
    if (record.sceneName != save.sceneName) continue;
    const engine::Vector3 statePosition = GlobalGameState::playerPosition;
    record.playerPosition = Vector3Data{statePosition.x, statePosition.y, statePosition.z};
    record.fresh = false;
    // Without a root there is nothing to inspect. The new record is dropped and an earlier one for
    // this scene stays, while the fields set above are kept.
    if (!Root) return;

    const auto byObjectName = [](const auto& entry) { return entry.objectName; };
    SaverHooks::HotspotRecords hotspots;
    SaverHooks::collectHotspotsUnder(*Root, hotspots);
    for (const HotspotStateRecord& hotspot : hotspots) ReplaceOrAppend(record.hotspotRecords, hotspot, byObjectName);
    bool first = true;
    // Inactive objects must be included, or one that was switched off would get no record and
    // could not be restored as off.
    for (const Ref<SavedMarker>& marker : Root->GetComponentsInChildren<SavedMarker>(Inactive::Include)) {
      // This is the object's own flag: an active object under an inactive parent is recorded as
      // active.
      const ObjectActiveRecord active{marker->name(), marker->gameObject().activeSelf()};
      // Objects are told apart by name alone, so markers with the same name share one record,
      // which holds the state of the last.
      ReplaceOrAppend(record.objectActiveRecords, active, byObjectName);
      // The exchange gives true for the first marker, which is not logged, and false for those
      // after it, which are.
      if (!std::exchange(first, false)) Log::Info("{} is active: {}", marker->name(), active.active);
    }
    // The record is replaced as a whole, so entries for objects no longer under the root
    // disappear.
    ReplaceOrAppend(save.sceneStates, record, [](const SceneStateRecord& scene) { return scene.sceneName; });
  }
}

void SaveGameWriter::CollectInventory() {
  SaveGameData& save = CurrentOrNew();
  // Starts from an empty list, so items no longer carried drop out of the save.
  save.inventory = std::make_shared<std::vector<InventoryRecord>>();
  for (const Ref<engine::GameObject>& item : SaverHooks::CarriedItems()) {
    save.inventory->push_back({SaverHooks::ItemName(*item)});
  }
}

void SaveGameWriter::ApplySceneState() {
  SaveGameData& save = CurrentOrNew();
  save.sceneName = ActiveSceneName();
  Log::Info("Restoring {}, coming from {}", *save.sceneName, save.previousSceneName.value_or("nowhere"));
  if (!Root) return;
  const auto markers = Root->GetComponentsInChildren<SavedMarker>(Inactive::Include);
  if (!save.sceneStates) return;

  for (SceneStateRecord& scene : *save.sceneStates) {
    if (scene.sceneName != save.sceneName) continue;
    if (scene.hotspotRecords) SaverHooks::applyHotspotsUnder(*Root, *scene.hotspotRecords);
    if (scene.objectActiveRecords) {
      Log::Info("Restoring the objects of {}", *save.sceneName);
      for (const ObjectActiveRecord& active : *scene.objectActiveRecords) {
        for (const Ref<SavedMarker>& marker : markers) {
          // A marker may have gone since the list was taken, hence the test before its name is
          // read.
          if (marker && marker->name() == active.objectName) marker->gameObject().SetActive(active.active);
        }
      }
    }
    // CollectSceneState stores its records with fresh off, so only a scene not yet collected can
    // still be fresh.
    if (scene.fresh) {
      scene.fresh = false;
    } else {
      Log::Info("Back from {}", save.previousSceneName.value_or("nowhere"));
    }
  }
}

void SaveGameWriter::RestoreInventory() {
  if (!Current || !Current->inventory) return;
  for (const InventoryRecord& record : *Current->inventory) {
    for (const Ref<engine::GameObject>& object : itemObjects) {
      // Each record is matched on its own: two records named key raise the event twice for one key
      // object. A name that no item object has is skipped.
      if (object && record.itemName && SaverHooks::ItemName(*object) == record.itemName)
        EventBus<OnInventoryAdd>::Raise(object);
    }
  }
  const std::vector<Ref<InventoryItem>>* items = nullptr;
  SaverHooks::readItemList(items);
  // Raised after all the adds, so listeners get the finished list once.
  if (items) EventBus<OnInventoryChanged>::Raise(items);
}

void SaveGameWriter::RestoreAndSave() {
  // A fault here must not keep the later listeners of the scene start from running.
  engine::Guard(this, [this] {
    if (IsExcludedScene()) return;
    LoadGame();
    // The restore must come before SaveGame, which collects what is in the scene: the other way
    // round, the scene's initial state would replace the saved one.
    ApplySceneState();
    RestoreInventory();
    GlobalGameState::targetSceneName = ActiveSceneName();
    CurrentOrNew().sceneName = ActiveSceneName();
    SaveGame();
    // WriteCurrent handles its own failures, so this is also raised when the save game is only
    // held in memory for a retry.
    EventBus<OnGameSaved>::Raise();
    GlobalGameState::LogTiming();
  });
}

void SaveGameWriter::SaveAndForget() {
  GlobalGameState::StartTiming();
  // Set before SaveGame, which copies it to previousSceneName: on leaving A for B, the save holds
  // A, and ApplySceneState in B reports coming from A.
  GlobalGameState::currentSceneName = ActiveSceneName();
  SaveGame();
  // What could not be written stays the newest state, for the next save to write.
  if (!unwritten) Current = nullptr;
}

void SaveGameWriter::ContinueFromSave() {
  Log::Error("Continuing from the save game {}", saveName);
  // Works from Current and does not read the file, so a save game has to be in memory already.
  if (!Current || !Current->sceneName) {
    Log::Error("There is no saved scene to continue in");
    return;
  }
  GlobalGameState::playTime = Current->playTime;
  float delay = 0;
  if (transitionPrefab) {
    engine::Instantiate(transitionPrefab);
    // The delay is read from the prefab, not from the spawned copy. It stays 0 when there is no
    // prefab or the prefab carries no TransitionDelay.
    if (const auto transition = transitionPrefab->GetComponent<TransitionDelay>()) delay = transition->delay;
  }
  EventBus<OnSceneLoadRequest>::Raise({delay, *Current->sceneName});
}

void SaveGameWriter::LoadSceneAfterDelay(const SceneLoadRequest& request) {
  // An excluded scene is not recorded, so the scene before it still counts as the one left.
  if (!IsExcludedScene()) GlobalGameState::currentSceneName = ActiveSceneName();
  Log::Info("Leaving {}", GlobalGameState::currentSceneName.value_or("no scene"));
  StartCoroutine(LoadScene(request.sceneName));
}

// The name is taken by value because the coroutine goes on after its caller has returned, when a
// reference into the request could dangle.
engine::Coroutine SaveGameWriter::LoadScene(std::string sceneName) {
  co_await engine::Seconds(config::kSceneSwitchDelay);
  // A reset scene is never loaded itself; the replacement scene takes its place.
  if (GlobalGameState::IsResetScene(sceneName) && sceneName != config::kReplacementSceneName)
    sceneName = config::kReplacementSceneName;
  Log::Error("Loading the scene {}", sceneName);
  SceneManager::LoadSceneAsync(sceneName);
}

void SaveGameWriter::WriteSaveFile(std::string_view name, const SaveGameData& data) {
  Log::Error("Writing the save game {}", name);
  // Unlike WriteCurrent, this passes a failure on to the caller and schedules no retry.
  SaveGameFile(name).Write(data);
}

std::shared_ptr<SaveGameData> SaveGameWriter::ReadSaveFile(std::string_view name) {
  const SaveGameFile file(name);
  if (!file.Exists()) return nullptr;
  Log::Error("Reading the save game {}", name);
  return ReadOrSetAside(file);
}

void SaveGameWriter::LoadIntoCurrent(std::string_view name) {
  const SaveGameFile file(name);
  if (!file.Exists()) return;
  Log::Error("Loading the save game {}", name);
  // Unlike in LoadGame, null is stored too: after a damaged file Current is absent, while a
  // missing file leaves it unchanged.
  Current = ReadOrSetAside(file);
}

void SaveGameWriter::LoadOrCreate(std::string_view name) {
  const SaveGameFile file(name);
  if (file.Exists()) {
    Log::Error("Loading the save game {}", name);
    // Null means the file was set aside, which frees its name for the new save game below.
    if ((Current = ReadOrSetAside(file))) return;
  }
  Log::Error("Creating the save game {}", name);
  Current = std::make_shared<SaveGameData>();
  file.Write(*Current);
}

void SaveGameWriter::DeleteSaveFile(std::string_view name) {
  SaveGameFile(name).Delete();
}

void SaveGameWriter::SaveAudioSettings(std::string_view keyName) {
  AudioSettingsRecord record;
  SaverHooks::readVolumes(record);
  Log::Info("Saving the volumes {}, {}, {} and master {}", record.channel0Volume, record.channel1Volume,
            record.channel2Volume, record.masterVolume);
  SaveRecord(Key(keyName, config::kAudioKeySuffix), record);
}

std::shared_ptr<AudioSettingsRecord> SaveGameWriter::LoadAudioSettings(std::string_view keyName) {
  const std::string key = Key(keyName, config::kAudioKeySuffix);
  if (!SaveStorage::Exists(key)) return nullptr;
  auto record = SaveStorage::LoadRecord<AudioSettingsRecord>(key);
  // The pointer is null when the entry exists but holds no usable record, so listeners must allow
  // for that.
  EventBus<OnAudioSettingsLoaded>::Raise(record.get());
  return record;
}

void SaveGameWriter::SaveControlsOptions(std::string_view keyName, const ControlsOptionsRecord& record) {
  SaveRecord(Key(keyName, config::kControlsKeySuffix), record);
}

std::shared_ptr<ControlsOptionsRecord> SaveGameWriter::LoadControlsOptions(std::string_view keyName) {
  return SaveStorage::LoadRecord<ControlsOptionsRecord>(Key(keyName, config::kControlsKeySuffix));
}

void SaveGameWriter::SaveSettingsRecord(std::string_view keyName, const GameSettingsRecord& record) {
  SaveRecord(Key(keyName, config::kSettingsKeySuffix), record);
}

// The suffix must be the one SaveSettingsRecord uses, or the record would not be found.
std::shared_ptr<GameSettingsRecord> SaveGameWriter::LoadSettingsRecord(std::string_view keyName) {
  return SaveStorage::LoadRecord<GameSettingsRecord>(Key(keyName, config::kSettingsKeySuffix));
}
