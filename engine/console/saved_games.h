#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialisation/bytes.h"

namespace engine {

// The games console's saved-games wrapper. As with the toolkit, `SavedGames::Current` is a module put in
// place by game data, a test or the runner; the null module by default, which never succeeds. Its events
// reach their handlers on the main thread.

enum class SavedGamesEvent : std::int32_t {
  Message,
  MessageA,
  MessageB,
  Saved,
  Deleted,
  Loaded,
  Cancelled,
  SaveError,
  LoadError,
  Notice,
};
inline constexpr std::size_t kSavedGamesEventCount = 10;

[[nodiscard]] std::string_view NameOf(SavedGamesEvent event);

/// What an event carries: the text of a message, the value of an error, and its code when it has one.
struct SavedGamesEventData {
  std::string message;
  std::int32_t value = 0;
  std::optional<std::uint32_t> errorCode;
};

/// The wrapper's request record, its fields in the wrapper's order. A text left unset is not sent.
struct SavedGameRequest {
  std::int32_t userId = 0;
  std::string slotName;
  std::array<std::optional<std::string>, 6> texts;
  std::optional<std::string> iconPath;
  std::optional<std::int32_t> count;
};

// The codes that the wrapper's answers may carry.
inline constexpr std::uint32_t kSavedGameOk = 0;
inline constexpr std::uint32_t kSavedGameNotFound = 0x809F0008;
inline constexpr std::uint32_t kSavedGameBrokenData = 0x809F000F;
inline constexpr std::uint32_t kSavedGameNoSpace = 0x809F000A;
/// What the null module answers: there is no wrapper.
inline constexpr std::uint32_t kSavedGamesUnavailable = 0x809F0001;

class SavedGames {
 public:
  using Handler = std::function<void(const SavedGamesEventData&)>;

  virtual ~SavedGames() = default;

  /// The module in use. Main thread.
  [[nodiscard]] static SavedGames& Current();
  /// Puts a module in place of the current one; none puts back the null module.
  static void Use(std::shared_ptr<SavedGames> module);
  /// The world's end: back to the null module.
  static void EndRun();
  /// The code's name in the wrapper's error list; "Unknown" for one that is not there.
  [[nodiscard]] static std::string_view ErrorName(std::uint32_t code);

  /// One handler per event, in place of an earlier one.
  virtual void Register(SavedGamesEvent event, Handler handler) = 0;
  // "PrxSavedGamesInitialise": whether the wrapper started.
  virtual bool Initialise() = 0;
  // "PrxIsSavedGamesBusy".
  [[nodiscard]] virtual bool IsBusy() = 0;
  // "PrxSavedGameExists": `kSavedGameOk`, `kSavedGameNotFound` or another code.
  [[nodiscard]] virtual std::uint32_t Exists(const SavedGameRequest& request) = 0;
  // "PrxSavedGameLoad", with or without the platform's list dialog; a code as above.
  virtual std::uint32_t Load(const SavedGameRequest& request, bool listDialog) = 0;
  // "PrxSavedGameSave".
  virtual std::uint32_t Save(ByteView buffer, const SavedGameRequest& request, bool dialog) = 0;
  // "PrxSavedGameDelete".
  virtual std::uint32_t Delete(const SavedGameRequest& request) = 0;
  // "PrxSavedGameGetGameData": the bytes of the last load, or none.
  [[nodiscard]] virtual std::optional<Bytes> GetGameData() = 0;
};

/// No wrapper: it starts nothing and finds nothing; exists answers `kSavedGamesUnavailable`, and a load or a
/// save ends in its error event with that code.
class NullSavedGames : public SavedGames {
 public:
  void Register(SavedGamesEvent event, Handler handler) override;
  bool Initialise() override;
  bool IsBusy() override;
  std::uint32_t Exists(const SavedGameRequest& request) override;
  std::uint32_t Load(const SavedGameRequest& request, bool listDialog) override;
  std::uint32_t Save(ByteView buffer, const SavedGameRequest& request, bool dialog) override;
  std::uint32_t Delete(const SavedGameRequest& request) override;
  std::optional<Bytes> GetGameData() override;

 protected:
  /// Hands the event to its handler on the main thread, in the next frame's jobs: never inside the call
  /// that caused it.
  void Post(SavedGamesEvent event, SavedGamesEventData data);

  std::map<SavedGamesEvent, Handler> handlers_;
};

/// Which operation an outcome of the scripted wrapper answers.
enum class SavedGamesOperation : std::int32_t { Load, Save, Delete };

/// What the scripted wrapper does for one call: the event it raises, with its data, and for a load the
/// bytes it then gives (none for a load without data).
struct SavedGamesOutcome {
  SavedGamesEvent event = SavedGamesEvent::Saved;
  SavedGamesEventData data;
  std::optional<Bytes> bytes;
};

/// A wrapper for tests and game data, over a table of saved games in memory. It records every call with
/// its request and buffer. Exists answers what is set for the name, else the next of `existsSequence`,
/// else whether the table has the name. Load, save and delete take the next queued outcome of their
/// operation when there is one; else a save stores the buffer under the slot name, a load gives the
/// saved game of that name (with the list dialog, the last saved one whose name starts with the request's
/// name up to its first `*`), or a load error `kSavedGameNotFound`, and a delete removes it. The events
/// come in the next frame's jobs.
class ScriptedSavedGames : public NullSavedGames {
 public:
  /// One call as the wrapper received it.
  struct Call {
    std::string operation;
    SavedGameRequest request;
    bool dialog = false;
    /// The buffer of a save.
    std::shared_ptr<const Bytes> buffer;
  };

  void Register(SavedGamesEvent event, Handler handler) override;
  bool Initialise() override;
  bool IsBusy() override { return busy; }
  std::uint32_t Exists(const SavedGameRequest& request) override;
  std::uint32_t Load(const SavedGameRequest& request, bool listDialog) override;
  std::uint32_t Save(ByteView buffer, const SavedGameRequest& request, bool dialog) override;
  std::uint32_t Delete(const SavedGameRequest& request) override;
  std::optional<Bytes> GetGameData() override { return gameData_; }

  /// Hands the event to its handler on the main thread, in the next frame's jobs.
  void Raise(SavedGamesEvent event, SavedGamesEventData data = {}) { Post(event, std::move(data)); }
  void QueueOutcome(SavedGamesOperation operation, SavedGamesOutcome outcome);

  [[nodiscard]] bool HasHandler(SavedGamesEvent event) const { return handlers_.contains(event); }
  /// "Register Saved", "PrxSavedGamesInitialise", "PrxSavedGameSave MainSave", ... in the order asked.
  [[nodiscard]] const std::vector<std::string>& Calls() const { return calls_; }
  /// The exists, load, save and delete calls with what they carried.
  [[nodiscard]] const std::vector<Call>& Requests() const { return requests_; }
  /// The saved games by name.
  [[nodiscard]] const std::map<std::string, std::shared_ptr<const Bytes>, std::less<>>& Table() const {
    return table_;
  }
  void Put(std::string name, Bytes bytes) { table_[std::move(name)] = std::make_shared<Bytes>(std::move(bytes)); }

  bool initialises = true;
  bool busy = false;
  std::map<std::string, std::uint32_t, std::less<>> existsAnswers;
  std::vector<std::uint32_t> existsSequence;

 protected:
  // From a view: GCC 12 at -O3 warns falsely (-Warray-bounds) about moving a short string in.
  void Record(std::string_view call) { calls_.emplace_back(call); }

 private:
  /// The next queued outcome of the operation, if any, is raised.
  bool RaiseQueued(SavedGamesOperation operation);

  std::vector<std::string> calls_;
  std::vector<Call> requests_;
  std::map<SavedGamesOperation, std::vector<SavedGamesOutcome>> outcomes_;
  std::size_t existsAnswered_ = 0;
  std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> table_;
  /// The names in the order they were last saved.
  std::vector<std::string> saveOrder_;
  std::optional<Bytes> gameData_;
};

}  // namespace engine
