/*
 * Runs the requests to the console's saved games and keeps the two stores in memory that they fill
 * and write. At most one load and one save are in flight, marked by loadingSlot_ and savingSlot_:
 * a start checks its mark, stores the completion, sets the mark and calls the wrapper, whose event
 * later clears the mark and finishes the completion. A completion is told 0 for failed, 1 for
 * done, 2 for broken data and 3 for no space. The key and byte accessors touch only the stores in
 * memory, so a change reaches a saved game with the next save of that store.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/runtime/application.h"
#include "engine/runtime/clocks.h"
#include "engine/runtime/main_thread.h"
#include "platform/console_services.h"
#include "platform/saved_game_framing.h"

// The saved games of the console layer: the two slots, the wrapper's events, the start-up load and the
// store facade.

namespace {

using engine::SavedGameRequest;
using engine::SavedGames;

std::string_view ResultName(std::int32_t result) {
  switch (result) {
    case 1: return "Done";
    case 2: return "BrokenData";
    case 3: return "NoSpace";
    default: return "Failed";
  }
}

/// Calls the completion once and clears it first, so that it may start the next request.
void Finish(SavedGameCallback& pending, std::int32_t result) {
  // An empty callback is skipped, which lets the cancel and error handlers finish several slots
  // without asking which one was in use.
  if (SavedGameCallback completion = std::exchange(pending, nullptr)) completion(result);
}

/// Tells a refused request's completion 0 in a later frame, as the wrapper's events come.
void Refuse(const SavedGameCallback& completion) {
  // The completion is captured by copy, as the caller's own may be gone by then. Posting it also
  // means that the caller has returned before it hears of the refusal.
  if (completion) engine::MainThread::Post([completion] { completion(0); });
}

// Writes all six texts, so a caller that wants one of them different has to set it after this
// call, as both saves do.
void FillTexts(SavedGameRequest& request, const std::array<std::string_view, 6>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) request.texts[i] = std::string(texts[i]);
}

/// 1 once the store is replaced by the one in the data; 0, with a line that says what and where, when the
/// data hold none, which leaves the store as it was.
std::int32_t LoadInto(SaveStore& store, engine::ByteView data, std::string_view slot) {
  try {
    ReplaceFromSavedGame(store, data);
    return 1;
  } catch (const engine::FormatError& error) {
    // Only a format error becomes 0; an exception of another type goes on to the caller.
    engine::Log::Error(fmt::runtime(config::kLoadDamagedLine), slot, error.what());
    return 0;
  }
}

/// What the exists, load and delete of the main slot send: its name and its first text.
SavedGameRequest MainSlotRequest(const std::string& name) {
  SavedGameRequest request;
  request.slotName = name;
  request.texts[0] = std::string(config::kMainSaveTexts[0]);
  return request;
}

void LogErrorCode(std::uint32_t code) {
  engine::Log::Error("{}{}", config::kErrorNameLine, SavedGames::ErrorName(code));
  engine::Log::Error("{}{}", config::kErrorCodeLine, code);
}

}  // namespace

// The registered names are strings apart from the methods, so renaming a method does not rename
// its operation.
void ConsoleServices::DescribeSavedGames(engine::TypeInfo& type) {
  type.Operation("LoadOrCreate", &ConsoleServices::LoadOrCreate);
  type.Operation("DeleteMain", &ConsoleServices::DeleteMain);
  type.Operation("DeleteAndResave", &ConsoleServices::DeleteAndResave);
  type.Operation("ShowDialog", &ConsoleServices::ShowDialog);
  type.Operation("ShowDialogWithNewStore", &ConsoleServices::ShowDialogWithNewStore);
  type.Operation("ShowCoveredObject", &ConsoleServices::ShowCoveredObject);
  type.Operation("HideCoveredObject", &ConsoleServices::HideCoveredObject);
  type.Operation("SetInt", &ConsoleServices::SetInt);
  type.Operation("SetBool", &ConsoleServices::SetBool);
  type.Operation("SetString", &ConsoleServices::SetString);
  type.Operation("SetFloat", &ConsoleServices::SetFloat);
  type.Operation("DeleteKey", &ConsoleServices::DeleteKey);
}

// Gives 1 for found, 0 for not found and 2 for every other answer. The 2 keeps a failed query
// apart from a missing save, so that LoadOrCreate does not answer an error by creating a new one.
std::int32_t ConsoleServices::ExistsMain() {
  const std::uint32_t answer = SavedGames::Current().Exists(MainSlotRequest(mainSaveName));
  if (answer == engine::kSavedGameOk) {
    engine::Log::Error("{}", config::kExistsMainFound);
    return 1;
  }
  if (answer == engine::kSavedGameNotFound) {
    engine::Log::Error("{}", config::kExistsMainNotFound);
    return 0;
  }
  engine::Log::Error(fmt::runtime(config::kExistsMainError), answer);
  return 2;
}

// An error and a missing save both come back as false; only the log line tells them apart.
bool ConsoleServices::ExistsSecond() {
  engine::Log::Error("{}", config::kExistsSecondAsking);
  SavedGameRequest request;
  request.slotName = secondSavePrefix;
  const std::uint32_t answer = SavedGames::Current().Exists(request);
  engine::Log::Error("{}", answer == engine::kSavedGameOk         ? config::kExistsSecondFound
                           : answer == engine::kSavedGameNotFound ? config::kExistsSecondNotFound
                                                                  : config::kExistsSecondError);
  return answer == engine::kSavedGameOk;
}

// The return value is the wrapper's answer to the start, not the outcome of the load. That reaches
// the completion later, through the loaded, load error or cancelled event.
std::uint32_t ConsoleServices::LoadMain(SavedGameCallback completion) {
  if (!MayStart(loadingSlot_)) {
    engine::Log::Error("{}", config::kLoadRefusedLine);
    Refuse(completion);
    return engine::kSavedGamesUnavailable;
  }
  // Completion, name and slot are in place before the wrapper is called, so that its event finds
  // them.
  mainLoadCallback = std::move(completion);
  currentSaveName = mainSaveName;
  loadingSlot_ = SavedGameSlot::Main;
  return SavedGames::Current().Load(MainSlotRequest(mainSaveName), false);
}

std::uint32_t ConsoleServices::LoadSecond(SavedGameCallback completion) {
  if (!MayStart(loadingSlot_)) {
    engine::Log::Error("{}", config::kLoadRefusedLine);
    Refuse(completion);
    return engine::kSavedGamesUnavailable;
  }
  secondLoadCallback = std::move(completion);
  const std::string pattern = secondSavePrefix + std::string(config::kSecondSavePatternSuffix);
  // This holds the pattern and not the name of one save, so it never tells which save was loaded.
  currentSaveName = pattern;
  loadingSlot_ = SavedGameSlot::Second;
  SavedGameRequest request;
  request.slotName = pattern;
  request.texts[1] = pattern;
  return SavedGames::Current().Load(request, true);
}

void ConsoleServices::SaveMain(SavedGameCallback completion) {
  // Asked before the indicator is shown, so a refused save leaves none behind. A save of either
  // slot in flight blocks this one.
  if (!MayStart(savingSlot_) || SavedGames::Current().IsBusy()) {
    engine::Log::Error("{}", config::kSaveBusyLine);
    Refuse(completion);
    return;
  }
  // The suppression is set by LoadOrCreate for the first save of a new store and lifted in
  // OnSavedGameResult.
  if (showSavingIndicator && !suppressSavingIndicator) {
    const auto& [x, y, z] = config::kMainSaveIndicatorPosition;
    ShowIndicator(engine::Vector3(x, y, z));
  }
  SavedGameRequest request;
  request.slotName = mainSaveName;
  FillTexts(request, config::kMainSaveTexts);
  // Has to follow FillTexts, which would put the configured text back.
  request.texts[2] = "";
  request.iconPath = MainIconPath();
  SendSave(SavedGameSlot::Main, MainStore(), mainSaveSizeKiB, request, std::move(completion), false);
}

// Writes the second store either over the save named in its header or under a newly drawn name.
// Overwriting needs both the wish of the caller and a header that fits.
void ConsoleServices::SaveSecond(bool overwrite, SavedGameCallback completion, bool dialog) {
  if (!MayStart(savingSlot_) || SavedGames::Current().IsBusy()) {
    Refuse(completion);
    return;
  }
  SaveStore& store = SecondStore();
  // Only a second-slot name is overwritten: a loaded header may name any saved game.
  const bool named = store.Header().starts_with(secondSavePrefix) && store.Header() != mainSaveName;
  // With the prefix "ch", a header "ch120" may be overwritten, while "other" may not, and a new
  // name is drawn instead.
  const bool overwriting = overwrite && named;
  if (overwrite && !named) {
    engine::Log::Error("{}", config::kSaveNoNameLine);
    // The caller expected to overwrite without being asked, so the save under a new name goes
    // without the dialog too.
    dialog = false;
  }
  if (showSavingIndicator && !savingIndicator) ShowIndicator(std::nullopt);
  SavedGameRequest request;
  FillTexts(request, config::kSecondSaveTexts);
  request.texts[1] = secondSavePrefix + std::string(config::kSecondSavePatternSuffix);
  request.iconPath = SecondIconPath();
  // The texts must be filled by now, as DrawSecondName reads the fourth one for its log line.
  const std::optional<std::string> name = overwriting ? store.Header() : DrawSecondName(request);
  if (!name) {
    engine::Log::Error("{}", config::kSaveNoFreeName);
    // The indicator is already up and no event will follow, so it has to be taken down here.
    DestroyIndicatorIfAsked();
    Refuse(completion);
    return;
  }
  request.slotName = *name;
  SendSave(SavedGameSlot::Second, store, secondSaveSizeKiB, request, std::move(completion), dialog && !overwriting);
}

// Builds a name from the prefix and the seconds since kSavedGameEpoch and asks whether it is
// taken. The clock is read anew for each draw, so a later draw can give another name once the text
// of the seconds has changed. After kSecondNameDraws taken names it gives up with none.
std::optional<std::string> ConsoleServices::DrawSecondName(SavedGameRequest& request) {
  for (int draw = 0; draw < config::kSecondNameDraws; ++draw) {
    const double seconds = engine::Clocks::UtcNow() - kSavedGameEpoch;
    std::string name = secondSavePrefix + SavedGameSecondsText(seconds);
    engine::Log::Error(fmt::runtime(config::kSaveNameLine), *request.texts[3], name);
    request.slotName = name;
    // Every answer but ok lets the name through, not only the one for a missing save.
    if (SavedGames::Current().Exists(request) != engine::kSavedGameOk) {
      engine::Log::Error("{}", config::kSaveNameFreeLine);
      return name;
    }
  }
  return std::nullopt;
}

// Sets no mark and takes no completion; the end of the delete is seen only in OnSavedGameDeleted.
void ConsoleServices::DeleteMain() {
  SavedGames::Current().Delete(MainSlotRequest(mainSaveName));
}

void ConsoleServices::DeleteAndResave() {
  // Both flags are set before the delete starts, because OnSavedGameDeleted reads them to decide
  // whether to save and whom to tell.
  resaveAfterDelete = true;
  resaveWithCallback = true;
  DeleteMain();
}

// Chooses the way into the game by what ExistsMain finds: an error shows the dialog, a save is
// loaded, and a missing one starts from an empty store. The completions hold a Ref and test it, as
// this object may be destroyed before the answer comes.
void ConsoleServices::LoadOrCreate() {
  const engine::Ref<ConsoleServices> self(this);
  switch (ExistsMain()) {
    case 2:
      ShowDialogWithNewStore();
      return;
    case 1:
      // The result becomes the mode of StartGame. Broken data, 2, makes it save the store before
      // the game begins; 0 and 1 go straight to the boot scene.
      LoadMain([self](std::int32_t result) {
        if (self) self->StartGame(result);
      });
      return;
    default:
      // Drops whatever was in memory, so that the new save begins without old keys.
      mainStore.emplace();
      if (createSaveWhenMissing) {
        // Must come before SaveMain, which reads it at once.
        suppressSavingIndicator = true;
        SaveMain([self](std::int32_t result) {
          if (self) self->OnSavedGameResult(result);
        });
      } else {
        StartGame(0);
      }
  }
}

// Decides what follows a save of the main slot: 1 starts the game, 2 shows the dialog over an
// empty store, 3 shows it with the store kept, and 0 is only logged.
void ConsoleServices::OnSavedGameResult(std::int32_t result) {
  engine::Log::Error("{}{}", config::kSavedGameResultLine, ResultName(result));
  suppressSavingIndicator = false;
  if (result == 1) {
    StartGame(1);
  } else if (result == 2) {
    ShowDialogWithNewStore();
  } else if (result == 3) {
    ShowDialog();
  }
}

void ConsoleServices::ShowDialogWithNewStore() {
  mainStore.emplace();
  // Whatever was to be saved again after a delete is dropped, and the next save is a first one.
  resaveAfterDelete = false;
  // Left set, it would make the save of a later DeleteAndResave count as a retry, and broken data
  // would then not be deleted again.
  retryAfterDelete_ = false;
  ShowDialog();
}

void ConsoleServices::ShowDialog() {
  if (!errorDialogPrefab) {
    engine::Log::Error("{}dialog", config::kNoSavedGamePrefab);
    // Leaves before HideCoveredObject, so without a dialog the covered object stays in view.
    return;
  }
  const engine::Ref<engine::GameObject> dialog = engine::Instantiate(errorDialogPrefab);
  if (const engine::Ref<engine::GameObject> parent = engine::GameObject::Find(config::kSavedGameDialogParentName)) {
    dialog->transform().SetParent(&parent->transform(), engine::Keep::WorldPose);
  } else {
    engine::Log::Error("{}{}", config::kNoDialogParent, config::kSavedGameDialogParentName);
  }
  // Has to come after the parent is set: keeping the world pose gives the dialog some offset, and
  // this puts it on the parent's origin.
  dialog->transform().localPosition = engine::Vector3(0, 0, 0);
  HideCoveredObject();
}

void ConsoleServices::HideCoveredObject() {
  if (const auto covered = engine::GameObject::Find(config::kSavedGameCoveredObjectName, engine::Inactive::Include)) {
    covered->SetActive(false);
  }
}

// The search must include inactive objects, since the one to show was made inactive by
// HideCoveredObject and would otherwise not be found.
void ConsoleServices::ShowCoveredObject() {
  if (const auto covered = engine::GameObject::Find(config::kSavedGameCoveredObjectName, engine::Inactive::Include)) {
    covered->SetActive(true);
  }
}

std::string ConsoleServices::MainIconPath() const {
  return std::string(config::kMainIconFolder) + mainIconFileName;
}

// Folder and file are joined as they stand, so any separator has to be part of the constant.
std::string ConsoleServices::SecondIconPath() {
  return engine::Application::persistentDataPath + std::string(config::kSecondIconFile);
}

void ConsoleServices::OnWrapperMessage(const std::string& message) {
  engine::Log::Error("{}", message);
}

void ConsoleServices::OnWrapperMessageA(const std::string& message) {
  engine::Log::Error("{}{}", config::kWrapperMessagePrefixA, message);
}

void ConsoleServices::OnWrapperMessageB(const std::string& message) {
  engine::Log::Error("{}{}", config::kWrapperMessagePrefixB, message);
}

void ConsoleServices::OnSavedGameSaved() {
  engine::Log::Error("{}", config::kSavedLine);
  // The slot of the save in flight; a save that was never asked for goes by the last name.
  const bool main = IsMain(savingSlot_);
  // The slot is read before this reset, after which IsMain would go by the name. The reset comes
  // before the completion, so that it may start the next save at once.
  savingSlot_.reset();
  retryingMainSave_ = false;
  main ? OnMainSaved() : OnSecondSaved();
}

// The indicator goes before the completion runs. In the other order, a save started by the
// completion would keep the old indicator and then lose it.
void ConsoleServices::OnMainSaved() {
  DestroyIndicatorIfAsked();
  Finish(mainSaveCallback, 1);
}

void ConsoleServices::OnSecondSaved() {
  DestroyIndicatorIfAsked();
  Finish(secondSaveCallback, 1);
}

void ConsoleServices::OnSavedGameLoaded() {
  engine::Log::Error("{}", config::kLoadedLine);
  const std::optional<engine::Bytes> data = SavedGames::Current().GetGameData();
  const bool main = IsMain(loadingSlot_);
  // Cleared before the completion is called, as MayStart would otherwise refuse a load that it
  // starts.
  loadingSlot_.reset();
  if (!data) {
    // Nothing came: the record stays as it was, and that counts as done.
    Finish(main ? mainLoadCallback : secondLoadCallback, 1);
  } else {
    main ? OnMainLoaded(*data) : OnSecondLoaded(*data);
  }
}

// Damaged data reaches the completion as 0, not as the 2 that a load error with the broken data
// code gives.
void ConsoleServices::OnMainLoaded(engine::ByteView data) {
  Finish(mainLoadCallback, LoadInto(MainStore(), data, "main"));
}

void ConsoleServices::OnSecondLoaded(engine::ByteView data) {
  Finish(secondLoadCallback, LoadInto(SecondStore(), data, "chapter"));
}

// A plain DeleteMain ends at the flag test. With resaveAfterDelete set, the main store is written
// again, and the flag is cleared first so that one request gives one save.
void ConsoleServices::OnSavedGameDeleted() {
  engine::Log::Error("{}", config::kDeletedLine);
  if (!resaveAfterDelete) return;
  resaveAfterDelete = false;
  const bool retry = std::exchange(retryAfterDelete_, false);
  SavedGameCallback completion;
  // Without the callback flag the save gets an empty completion, and its outcome is seen only in
  // the log.
  if (resaveWithCallback) {
    completion = [self = engine::Ref<ConsoleServices>(this)](std::int32_t result) {
      if (self) self->OnSavedGameResult(result);
    };
  }
  SaveMain(std::move(completion));
  // SaveMain may have refused or found the store too large. The slot is checked so that the retry
  // mark is not left over for some later save.
  if (retry && savingSlot_ == SavedGameSlot::Main) retryingMainSave_ = true;
}

// The event does not say what was cancelled, so the load and the save are both given up and their
// completions told 0.
void ConsoleServices::OnSavedGameCancelled() {
  engine::Log::Error("{}", config::kCancelledLine);
  DestroyIndicatorIfAsked();
  savingSlot_.reset();
  loadingSlot_.reset();
  retryingMainSave_ = false;
  // All four are taken first, so that one that starts a request does not have its own told 0.
  SavedGameCallback pending[] = {std::exchange(mainSaveCallback, nullptr), std::exchange(secondSaveCallback, nullptr),
                                 std::exchange(mainLoadCallback, nullptr), std::exchange(secondLoadCallback, nullptr)};
  for (SavedGameCallback& completion : pending) Finish(completion, 0);
}

// Turns the error code into a result for the completions; no code, or an unknown one, gives 0.
// Broken data in the main slot can start one repair: the save is deleted, and OnSavedGameDeleted
// writes it again.
void ConsoleServices::OnSavedGameSaveError(std::int32_t value, const std::uint32_t* errorCode) {
  DestroyIndicatorIfAsked();
  const bool main = IsMain(savingSlot_);
  // Read and cleared in one step: if the save after a delete is broken again, wasRetry is true and
  // the chain of delete and save ends.
  const bool wasRetry = std::exchange(retryingMainSave_, false);
  savingSlot_.reset();
  std::int32_t result = 0;
  if (errorCode) {
    LogErrorCode(*errorCode);
    if (*errorCode == engine::kSavedGameBrokenData) {
      result = 2;
      // Only the main slot is deleted, and only once for a save.
      if (retrySaveAfterDelete && main && !wasRetry) {
        resaveAfterDelete = true;
        retryAfterDelete_ = true;
        DeleteMain();
      }
    } else if (*errorCode == engine::kSavedGameNoSpace) {
      result = 3;
    }
  }
  engine::Log::Error(fmt::runtime(config::kSaveErrorLine), value);
  // The completion hears 2 now and not after the repair. It can still call the repair off:
  // OnSavedGameResult answers 2 with ShowDialogWithNewStore, which clears the flags.
  Finish(mainSaveCallback, result);
  Finish(secondSaveCallback, result);
}

// Broken data gives 2 and all else 0. Nothing is deleted here, unlike after a failed save.
void ConsoleServices::OnSavedGameLoadError(std::int32_t /*value*/, const std::uint32_t* errorCode) {
  std::int32_t result = 0;
  if (errorCode) {
    LogErrorCode(*errorCode);
    if (*errorCode == engine::kSavedGameBrokenData) result = 2;
  }
  engine::Log::Error("{}", config::kLoadErrorLine);
  loadingSlot_.reset();
  Finish(mainLoadCallback, result);
  Finish(secondLoadCallback, result);
}

void ConsoleServices::OnSavedGamesNotice() {
  engine::Log::Error("{}", config::kNoticeLine);
}

// The caller passes the mark for loads or the one for saves, so a load does not hold up a save
// here. Before InitSavedGames has succeeded, everything is refused.
bool ConsoleServices::MayStart(const std::optional<SavedGameSlot>& outstanding) const {
  return savedGamesStarted_ && !outstanding;
}

// The mark is preferred because loads and saves share currentSaveName: a load started during a
// save overwrites the name.
bool ConsoleServices::IsMain(const std::optional<SavedGameSlot>& inFlight) const {
  return inFlight ? *inFlight == SavedGameSlot::Main : currentSaveName == mainSaveName;
}

// The common end of both saves. The store is framed first, so one that does not fit in sizeKiB is
// refused before a completion is stored or a mark set.
void ConsoleServices::SendSave(SavedGameSlot slot, SaveStore& store, std::int32_t sizeKiB, SavedGameRequest& request,
                               SavedGameCallback completion, bool dialog) {
  currentSaveName = request.slotName;
  const std::optional<engine::Bytes> buffer = FrameSavedGame(store, request.slotName, sizeKiB);
  if (!buffer) {
    engine::Log::Error("{}", config::kSaveTooLargeLine);
    DestroyIndicatorIfAsked();
    Refuse(completion);
    return;
  }
  (slot == SavedGameSlot::Main ? mainSaveCallback : secondSaveCallback) = std::move(completion);
  request.count = config::kSavedGameFileCount;
  savingSlot_ = slot;
  SavedGames::Current().Save(*buffer, request, dialog);
}

// The pointer is cleared along with the object, as ShowIndicator makes a new one only when it is
// null. Without destroySavingIndicator the first indicator is kept.
void ConsoleServices::DestroyIndicatorIfAsked() {
  if (savingIndicator && destroySavingIndicator) {
    engine::Destroy(savingIndicator);
    savingIndicator = nullptr;
  }
}

// With a position, the indicator is placed there with the prefab's own rotation; without one, the
// prefab is created as it is.
void ConsoleServices::ShowIndicator(const std::optional<engine::Vector3>& position) {
  if (savingIndicator) return;
  if (!savingIndicatorPrefab) {
    engine::Log::Error("{}saving indicator", config::kNoSavedGamePrefab);
    return;
  }
  savingIndicator = position ? engine::Instantiate(savingIndicatorPrefab, *position,
                                                   savingIndicatorPrefab->transform().localRotation)
                             : engine::Instantiate(savingIndicatorPrefab);
}

// Makes the store on first use, so a caller gets one at any time. The reference must not be kept,
// since a later emplace destroys the store behind it.
SaveStore& ConsoleServices::MainStore() {
  if (!mainStore) mainStore.emplace();
  return *mainStore;
}

SaveStore& ConsoleServices::SecondStore() {
  if (!secondStore) secondStore.emplace();
  return *secondStore;
}

ConsoleStoreSelection ConsoleServices::Stores() {
  return {MainStore(), SecondStore()};
}

// The store facade.

bool ConsoleServices::HasKey(const std::string& key, std::int32_t selector) {
  // The last argument is the presence test that picks the store. Keyed values pass HasKey and byte
  // arrays HasBytes, so the two kinds are looked up apart.
  return Stores().Has(selector, key, &SaveStore::HasKey);
}

std::int32_t ConsoleServices::GetInt(const std::string& key, std::int32_t selector) {
  const SaveStore* store = Stores().Holder(selector, key, &SaveStore::HasKey);
  // A missing key reads as 0, just like a stored 0; HasKey tells them apart. The other typed
  // getters give false, an empty string and 0.0 in the same way.
  return store ? store->GetInt(key) : 0;
}

bool ConsoleServices::GetBool(const std::string& key, std::int32_t selector) {
  const SaveStore* store = Stores().Holder(selector, key, &SaveStore::HasKey);
  return store && store->GetBool(key);
}

std::string ConsoleServices::GetString(const std::string& key, std::int32_t selector) {
  const SaveStore* store = Stores().Holder(selector, key, &SaveStore::HasKey);
  return store ? store->GetString(key) : std::string();
}

float ConsoleServices::GetFloat(const std::string& key, std::int32_t selector) {
  const SaveStore* store = Stores().Holder(selector, key, &SaveStore::HasKey);
  return store ? store->GetFloat(key) : 0.0f;
}

void ConsoleServices::SetInt(const std::string& key, std::int32_t value, std::int32_t selector) {
  // Unlike Holder, which may find nothing, Target gives a reference, so a key that is not there
  // yet still has a store to go to.
  Stores().Target(selector, key, &SaveStore::HasKey).SetInt(key, value);
}

void ConsoleServices::SetBool(const std::string& key, bool value, std::int32_t selector) {
  Stores().Target(selector, key, &SaveStore::HasKey).SetBool(key, value);
}

void ConsoleServices::SetString(const std::string& key, const std::string& value, std::int32_t selector) {
  Stores().Target(selector, key, &SaveStore::HasKey).SetString(key, value);
}

void ConsoleServices::SetFloat(const std::string& key, float value, std::int32_t selector) {
  Stores().Target(selector, key, &SaveStore::HasKey).SetFloat(key, value);
}

void ConsoleServices::DeleteKey(const std::string& key, std::int32_t selector) {
  if (SaveStore* store = Stores().Holder(selector, key, &SaveStore::HasKey)) store->DeleteKey(key);
}

bool ConsoleServices::HasBytes(const std::string& key, std::int32_t selector) {
  return Stores().Has(selector, key, &SaveStore::HasBytes);
}

SaveStore::ByteArray ConsoleServices::GetBytes(const std::string& key, std::int32_t selector) {
  // This only adds a line that names the key; the lookup below goes its own way.
  if (selector == 2 && MainStore().HasBytes(key)) engine::Log::Error("{}{}", config::kBytesFromMainLine, key);
  if (const SaveStore* store = Stores().Holder(selector, key, &SaveStore::HasBytes)) return store->GetBytes(key);
  engine::Log::Error("{}{}", config::kNoBytesLine, key);
  // The caller gets an empty array and never null from here, so it cannot tell this from a stored
  // empty one without HasBytes.
  return std::make_shared<engine::Bytes>();
}

void ConsoleServices::SetBytes(const std::string& key, SaveStore::ByteArray value, std::int32_t selector) {
  Stores().Target(selector, key, &SaveStore::HasBytes).SetBytes(key, std::move(value));
}

void ConsoleServices::DeleteBytes(const std::string& key, std::int32_t selector) {
  if (SaveStore* store = Stores().Holder(selector, key, &SaveStore::HasBytes)) store->DeleteBytes(key);
}

engine::nrbf::StoredObject ConsoleServices::GetObject(const std::string& key, std::int32_t selector) {
  // Asked first, so that a missing key neither logs a line nor sends an empty array to the
  // decoder.
  if (!HasBytes(key, selector)) return {};
  try {
    return ObjectFromBytes(GetBytes(key, selector));
  } catch (const engine::FormatError& error) {
    engine::Log::Error(fmt::runtime(config::kDamagedObjectLine), key, error.what());
    // A damaged object looks like a missing one to the caller; the difference is only in the log.
    return {};
  }
}

void ConsoleServices::LogNoObject() {
  engine::Log::Error("{}", config::kNoObjectLine);
}

std::string ConsoleServices::Dump(bool second) {
  return second ? SecondStore().Dump() : MainStore().Dump();
}
