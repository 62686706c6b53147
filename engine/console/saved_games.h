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

/// No wrapper: it starts nothing, finds nothing and raises no event.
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
};

/// A wrapper for tests and game data: it records what it is asked, keeps the handlers, and starts as
/// `initialises` says. Its other operations answer as the null module does.
class ScriptedSavedGames : public NullSavedGames {
 public:
  void Register(SavedGamesEvent event, Handler handler) override;
  bool Initialise() override;

  /// Hands the event to its handler on the main thread, in the next frame's jobs.
  void Raise(SavedGamesEvent event, SavedGamesEventData data = {});

  [[nodiscard]] bool HasHandler(SavedGamesEvent event) const { return handlers_.contains(event); }
  /// "Register Saved", "PrxSavedGamesInitialise", ... in the order asked.
  [[nodiscard]] const std::vector<std::string>& Calls() const { return calls_; }

  bool initialises = true;

 protected:
  // From a view: GCC 12 at -O3 warns falsely (-Warray-bounds) about moving a short string in.
  void Record(std::string_view call) { calls_.emplace_back(call); }

 private:
  std::map<SavedGamesEvent, Handler> handlers_;
  std::vector<std::string> calls_;
};

}  // namespace engine
