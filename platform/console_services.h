#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/persistence/save_store.h"
#include "core/persistence/stored_object_bytes.h"
#include "engine/console/saved_games.h"
#include "engine/console/toolkit.h"
#include "engine/engine.h"
#include "platform/config.h"
#include "platform/console_store_selection.h"

class GamepadInput;

/// The trophy calls of the console's toolkit, for its primary user. Results go to the on-screen log.
class ConsoleTrophies {
 public:
  static void RegisterTrophyPack();
  void UnlockTrophy(std::int32_t trophyId);
};

/// The console's users, one slot per controller. Lives for the whole run.
class ConsoleUserSlots {
 public:
  static constexpr std::size_t kSlotCount = 4;

  /// Every toolkit request is made for this user.
  [[nodiscard]] static constexpr std::int32_t PrimaryUserId() { return 0; }
  /// Puts each gamepad, in list order, in the slot of its joystick number; others are skipped. Slots are
  /// replaced, never cleared.
  static void Fill(const std::vector<engine::Ref<GamepadInput>>& gamepads);
  /// None for an empty slot or an index outside the table.
  [[nodiscard]] static engine::Ref<GamepadInput> Slot(std::size_t index);

 private:
  static inline auto& slots = engine::RunStatic<std::array<engine::Ref<GamepadInput>, kSlotCount>>();
};

/// The request, made for the primary user.
template <class Request>
[[nodiscard]] Request ForPrimaryUser(Request request = {}) {
  request.userId = ConsoleUserSlots::PrimaryUserId();
  return request;
}

/// One entry of a board, as the ranking callbacks receive it.
struct RankEntry {
  std::int32_t rank = 0;
  std::int32_t reserved = 0;
  std::string onlineId;
  std::int64_t score = 0;

  bool operator==(const RankEntry&) const = default;
};

// The ranking callbacks run on the toolkit's event thread: they must hand any scene work to the main
// thread (`engine::MainThread::Post`).
using ScoreSetCallback = std::function<void(std::int32_t)>;
using UserRankCallback = std::function<void(std::int32_t)>;
using RangeOfRanksCallback = std::function<void(const std::vector<RankEntry>&)>;
using FriendsRanksCallback = std::function<void(const std::vector<RankEntry>&)>;
/// How a saved-game operation ended. Game data that starts the game gets it as its number.
enum class SavedGameResult : std::int32_t { kFailed = 0, kDone = 1, kBrokenData = 2, kNoSpace = 3 };

[[nodiscard]] constexpr std::int32_t NumberOf(SavedGameResult result) {
  return static_cast<std::int32_t>(result);
}

/// What the platform says of the main slot's saved game.
enum class MainSaveState { kMissing, kFound, kUnknown };

/// The completion of a saved-game operation, given its result.
using SavedGameCallback = std::function<void(SavedGameResult)>;

/// The game's layer over the games console: it starts the toolkit and its saved games, receives the
/// toolkit's events, unlocks trophies, keeps the two saved-game slots, asks for rankings and watches for
/// the marker of the overlay scene. The last to wake is the instance.
class ConsoleServices : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The stored instance, else the component of the services object; none, with an error line, when
  /// there is neither.
  [[nodiscard]] static engine::Ref<ConsoleServices> Instance();

  /// Registers the trophy pack; the number of a broken-data result then saves the main slot, any other
  /// mode loads the boot scene.
  void StartGame(std::int32_t mode);
  void InitToolkit();
  void InitSavedGamesWithoutToolkit();
  void InitSavedGames();

  /// The toolkit's handler, on its event thread.
  void OnAsyncEvent(const engine::ToolkitEvent& event);
  void LogResponse(const engine::ToolkitEvent& event);

  void UnlockTrophyByName(const std::string& name);
  void UnlockTrophyById(std::int32_t trophyId);
  /// 1 to 34, or -1 (with a log line) for a name that is not in the table.
  [[nodiscard]] static std::int32_t TrophyIdFromName(std::string_view name);

  // Rankings: each stores its callback under the request's id, which the result then takes.
  void SetScore(std::int32_t boardId, std::int64_t score, std::int32_t unused, ScoreSetCallback callback);
  void GetRangeOfRanks(std::int32_t boardId, std::int32_t startRank, std::int32_t count,
                       RangeOfRanksCallback callback);
  void GetFriendsRanks(std::int32_t boardId, std::int32_t startRank, FriendsRanksCallback callback);
  void GetUsersRanks(std::int32_t unused, UserRankCallback callback);
  void DispatchRankingResult(const engine::ToolkitEvent& event);
  void OnScoreSet(const engine::SetScoreResponse* response, std::int32_t requestId);
  void OnRangeOfRanks(const engine::RangeOfRanksResponse* response, std::int32_t requestId);
  void OnFriendsRanks(const engine::FriendsRanksResponse* response, std::int32_t requestId);
  void OnUsersRanks(const engine::UsersRanksResponse* response, std::int32_t requestId);
  static void PrintRankEntry(const engine::RankRecord& record);

  /// Resets the overlay watcher and arms it in the overlay scene only.
  void OnSceneLoaded(const engine::Scene& scene);

  // The saved games (console_saved_games.cpp). A save or a load asked while one of its direction is
  // outstanding, or before the saved games started, is refused as a busy wrapper refuses it. Every
  // refusal tells its completion 0 in a later frame.

  /// Unknown for any answer but found and not found.
  [[nodiscard]] MainSaveState ExistsMain();
  /// Whether a saved game named `secondSavePrefix` alone exists.
  [[nodiscard]] bool ExistsSecond();
  std::uint32_t LoadMain(SavedGameCallback completion);
  /// With the platform's list of the second slot's saved games.
  std::uint32_t LoadSecond(SavedGameCallback completion);
  void SaveMain(SavedGameCallback completion);
  /// Overwrites the saved game that `secondStore` came from when asked to and it has a second-slot name;
  /// else draws a new name from the UTC clock.
  void SaveSecond(bool overwrite, SavedGameCallback completion, bool dialog);
  void DeleteMain();
  void DeleteAndResave();
  /// The start-up load: loads the main slot, or makes it, then starts the game.
  void LoadOrCreate();
  void OnSavedGameResult(SavedGameResult result);
  void ShowDialogWithNewStore();
  void ShowDialog();
  void HideCoveredObject();
  void ShowCoveredObject();
  [[nodiscard]] std::string MainIconPath() const;
  [[nodiscard]] static std::string SecondIconPath();
  void OnWrapperMessage(const std::string& message);
  void OnWrapperMessageA(const std::string& message);
  void OnWrapperMessageB(const std::string& message);
  void OnSavedGameSaved();
  void OnSavedGameDeleted();
  void OnSavedGameLoaded();
  void OnSavedGameCancelled();
  void OnSavedGameSaveError(std::int32_t value, const std::uint32_t* errorCode);
  void OnSavedGameLoadError(std::int32_t value, const std::uint32_t* errorCode);
  void OnSavedGamesNotice();
  void OnMainSaved();
  void OnSecondSaved();
  void OnMainLoaded(engine::ByteView data);
  void OnSecondLoaded(engine::ByteView data);

  // The store facade. The selector is 0 for the main store, 1 for the second, 2 for whichever holds the
  // key, the main one tried first.
  [[nodiscard]] bool HasKey(const std::string& key, std::int32_t selector);
  [[nodiscard]] std::int32_t GetInt(const std::string& key, std::int32_t selector);
  [[nodiscard]] bool GetBool(const std::string& key, std::int32_t selector);
  [[nodiscard]] std::string GetString(const std::string& key, std::int32_t selector);
  [[nodiscard]] float GetFloat(const std::string& key, std::int32_t selector);
  void SetInt(const std::string& key, std::int32_t value, std::int32_t selector);
  void SetBool(const std::string& key, bool value, std::int32_t selector);
  void SetString(const std::string& key, const std::string& value, std::int32_t selector);
  void SetFloat(const std::string& key, float value, std::int32_t selector);
  void DeleteKey(const std::string& key, std::int32_t selector);
  [[nodiscard]] bool HasBytes(const std::string& key, std::int32_t selector);
  /// None for an absent key under selector 0 or 1; an empty array, with a log line, under any other.
  [[nodiscard]] SaveStore::ByteArray GetBytes(const std::string& key, std::int32_t selector);
  void SetBytes(const std::string& key, SaveStore::ByteArray value, std::int32_t selector);
  void DeleteBytes(const std::string& key, std::int32_t selector);
  /// The stored object; the caller names its type (`StoredObject::As<T>`). None for an absent key, and,
  /// with a log line, for damaged bytes.
  [[nodiscard]] engine::nrbf::StoredObject GetObject(const std::string& key, std::int32_t selector);
  /// With none, logs and stores nothing; else stores the object's stream under selector 2.
  template <engine::nrbf::Record T>
  void SetObject(const std::string& key, const T* object) {
    if (object) {
      SetBytes(key, BytesFromObject(*object), 2);
    } else {
      LogNoObject();
    }
  }
  [[nodiscard]] std::string Dump(bool second);

  std::optional<engine::ToolkitInitResult> toolkitInitResult;
  engine::Ref<engine::GameObject> errorDialogPrefab;
  engine::Ref<engine::GameObject> savingIndicatorPrefab;
  bool showSavingIndicator = false;
  bool createSaveWhenMissing = true;
  /// On the save error of broken data, delete the main slot and save again.
  bool retrySaveAfterDelete = true;
  bool destroySavingIndicator = false;
  engine::Ref<engine::GameObject> savingIndicator;
  bool toolkitReady = false;
  /// Made at the toolkit's start-up, even when that failed; trophies are unlocked only through it.
  std::optional<ConsoleTrophies> trophies;
  /// No indicator during the first save of a new main store.
  bool suppressSavingIndicator = false;
  std::string mainIconFileName{config::kConsoleMainIconFileName};
  /// The slot of the last save or load request, which routes the completions.
  std::string currentSaveName;
  std::string mainSaveName{config::kConsoleMainSaveName};
  std::int32_t mainSaveSizeKiB = 6144;
  std::string secondSavePrefix{config::kConsoleSecondSavePrefix};
  std::int32_t secondSaveSizeKiB = 6144;
  std::optional<SaveStore> mainStore;
  std::optional<SaveStore> secondStore;
  /// Save the main slot again when the delete completes, reporting to `OnSavedGameResult` with the second.
  bool resaveAfterDelete = false;
  bool resaveWithCallback = false;
  SavedGameCallback secondLoadCallback;
  SavedGameCallback secondSaveCallback;
  SavedGameCallback mainLoadCallback;
  SavedGameCallback mainSaveCallback;
  // Pending ranking callbacks by request id; `rankingLock` guards all four.
  std::map<std::int32_t, ScoreSetCallback> scoreCallbacks;
  std::map<std::int32_t, RangeOfRanksCallback> rangeCallbacks;
  std::map<std::int32_t, FriendsRanksCallback> friendsCallbacks;
  std::map<std::int32_t, UserRankCallback> usersCallbacks;
  engine::Ref<engine::GameObject> overlayPrefab;
  bool overlayArmed = false;
  std::int32_t overlayFrameCounter = 0;
  engine::Ref<engine::GameObject> overlayInstance;
  std::int32_t overlayState = 0;

  static inline auto& instance = engine::RunStatic<engine::Ref<ConsoleServices>>();

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  /// The gamepads on this object itself go to the user slots.
  void FillUserSlots();
  /// Runs a step of the event path, logging what it throws.
  void Logged(const std::function<void()>& step);

  // The saved games.
  enum class SavedGameSlot { Main, Second };
  static void DescribeSavedGames(engine::TypeInfo& type);
  /// Whether a save or load may start while that one of its direction is in flight.
  [[nodiscard]] bool MayStart(const std::optional<SavedGameSlot>& outstanding) const;
  /// Whether the save or load in flight is the main slot's; with none in flight, whether the last name is.
  [[nodiscard]] bool IsMain(const std::optional<SavedGameSlot>& inFlight) const;
  /// Frames the store under the request's slot name and sends the save, its completion kept for the slot's
  /// event; a store too large for the slot is logged and refused.
  void SendSave(SavedGameSlot slot, SaveStore& store, std::int32_t sizeKiB, engine::SavedGameRequest& request,
                SavedGameCallback completion, bool dialog);
  /// A second-slot name that the platform does not hold yet, or none after too many draws.
  std::optional<std::string> DrawSecondName(engine::SavedGameRequest& request);
  void DestroyIndicatorIfAsked();
  void ShowIndicator(const std::optional<engine::Vector3>& position);
  [[nodiscard]] ConsoleStoreSelection Stores();
  [[nodiscard]] SaveStore& MainStore();
  [[nodiscard]] SaveStore& SecondStore();
  static void LogNoObject();

  /// The slot of the save and of the load in flight, which route the completions.
  std::optional<SavedGameSlot> savingSlot_;
  std::optional<SavedGameSlot> loadingSlot_;
  /// Set while the main slot is saved again after a delete for broken data: that is done once.
  bool retryingMainSave_ = false;
  /// Set while the main slot is deleted for broken data, to be saved again.
  bool retryAfterDelete_ = false;
  /// Set once `InitSavedGames` has started the wrapper.
  bool savedGamesStarted_ = false;

  std::mutex rankingLock_;
  /// The toolkit that holds `OnAsyncEvent`, and the registration that names it there.
  std::weak_ptr<engine::Toolkit> eventToolkit_;
  std::uint64_t eventRegistration_ = 0;
};
