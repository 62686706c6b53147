/*
 * Holds the saved-games module in use and implements two of them: a null one that refuses work,
 * and a scripted one that plays the wrapper from memory. A scripted call is recorded first, then
 * answered by a queued outcome or, failing that, by the table of saved games. Results of loads and
 * saves reach the game as events, which `Post` defers to a main-thread job, so a handler must be
 * registered before the call whose event it awaits.
 */
#include "engine/console/saved_games.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/runtime/main_thread.h"

namespace engine {
namespace {

// Indexed by the event's value, so the order must follow `SavedGamesEvent`. The assertion below
// checks the count, not the order.
constexpr std::string_view kEventNames[] = {"Message", "MessageA", "MessageB",  "Saved",     "Deleted",
                                            "Loaded",  "Cancelled", "SaveError", "LoadError", "Notice"};
static_assert(std::size(kEventNames) == kSavedGamesEventCount);

// Built on first use, so it is ready even for a call made during static initialisation. It is
// never null, as `Use` swaps a null for a new null module.
std::shared_ptr<SavedGames>& Module() {
  static std::shared_ptr<SavedGames> module = std::make_shared<NullSavedGames>();
  return module;
}

}  // namespace

// A negative value becomes a huge index in the cast, so it too ends as "Unknown".
std::string_view NameOf(SavedGamesEvent event) {
  const auto index = static_cast<std::size_t>(event);
  return index < std::size(kEventNames) ? kEventNames[index] : "Unknown";
}

// The reference does not keep the module alive: fetch it again after a `Use` instead of storing
// it.
SavedGames& SavedGames::Current() {
  return *Module();
}

void SavedGames::Use(std::shared_ptr<SavedGames> module) {
  Module() = module ? std::move(module) : std::make_shared<NullSavedGames>();
}

void SavedGames::EndRun() {
  Use(nullptr);
}

std::string_view SavedGames::ErrorName(std::uint32_t code) {
  switch (code) {
    case kSavedGameOk:
      return "Ok";
    case kSavedGameNotFound:
      return "NotFound";
    case kSavedGameBrokenData:
      return "BrokenData";
    case kSavedGameNoSpace:
      return "NoSpace";
    case kSavedGamesUnavailable:
      return "Unavailable";
    default:
      return "Unknown";
  }
}

// An empty handler may be stored: it silences the event, as `Post` skips it.
void NullSavedGames::Register(SavedGamesEvent event, Handler handler) {
  handlers_.insert_or_assign(event, std::move(handler));
}

bool NullSavedGames::Initialise() {
  return false;
}

bool NullSavedGames::IsBusy() {
  return false;
}

std::uint32_t NullSavedGames::Exists(const SavedGameRequest& /*request*/) {
  return kSavedGamesUnavailable;
}

// The failure is told twice, by the code now and by the event later. `Delete` and `Exists` give
// the code alone.
std::uint32_t NullSavedGames::Load(const SavedGameRequest& /*request*/, bool /*listDialog*/) {
  Post(SavedGamesEvent::LoadError, {"", 0, kSavedGamesUnavailable});
  return kSavedGamesUnavailable;
}

std::uint32_t NullSavedGames::Save(ByteView /*buffer*/, const SavedGameRequest& /*request*/, bool /*dialog*/) {
  Post(SavedGamesEvent::SaveError, {"", 0, kSavedGamesUnavailable});
  return kSavedGamesUnavailable;
}

std::uint32_t NullSavedGames::Delete(const SavedGameRequest& /*request*/) {
  return kSavedGamesUnavailable;
}

std::optional<Bytes> NullSavedGames::GetGameData() {
  return std::nullopt;
}

// The handler is looked up now and copied into the job. Registering another one, or replacing the
// module, before the job runs changes nothing for this event, and an event without a handler is
// dropped, not kept for a later one.
void NullSavedGames::Post(SavedGamesEvent event, SavedGamesEventData data) {
  const auto handler = handlers_.find(event);
  if (handler == handlers_.end() || !handler->second) return;
  MainThread::Post([handler = handler->second, data = std::move(data)] { handler(data); });
}

void ScriptedSavedGames::Register(SavedGamesEvent event, Handler handler) {
  Record(fmt::format("Register {}", NameOf(event)));
  NullSavedGames::Register(event, std::move(handler));
}

bool ScriptedSavedGames::Initialise() {
  Record("PrxSavedGamesInitialise");
  return initialises;
}

std::uint32_t ScriptedSavedGames::Exists(const SavedGameRequest& request) {
  Record(fmt::format("PrxSavedGameExists {}", request.slotName));
  requests_.push_back({"Exists", request, false, nullptr});
  // An answer set for the name wins and does not use up a step of the sequence. With the sequence
  // {NotFound, Ok}, the first two names without an answer of their own get those codes, and the
  // third is looked up in the table.
  if (const auto answer = existsAnswers.find(request.slotName); answer != existsAnswers.end()) {
    return answer->second;
  }
  if (existsAnswered_ < existsSequence.size()) return existsSequence[existsAnswered_++];
  return table_.contains(request.slotName) ? kSavedGameOk : kSavedGameNotFound;
}

// The code says only that the request was taken: a missing game still returns `kSavedGameOk`, and
// the failure comes as a `LoadError` event.
std::uint32_t ScriptedSavedGames::Load(const SavedGameRequest& request, bool listDialog) {
  Record(fmt::format("PrxSavedGameLoad {}{}", request.slotName, listDialog ? " with the list" : ""));
  requests_.push_back({"Load", request, listDialog, nullptr});
  if (RaiseQueued(SavedGamesOperation::Load)) return kSavedGameOk;
  std::string name = request.slotName;
  if (listDialog) {
    // Without a `*`, `find` gives npos and the whole name is the prefix. After saves of "Main1"
    // and then "Main2", "Main*" loads "Main2". The view points into `name`, so `name` may be
    // overwritten only once the search is over.
    const std::string_view prefix = std::string_view(name).substr(0, name.find('*'));
    const auto last = std::find_if(saveOrder_.rbegin(), saveOrder_.rend(),
                                   [&](const std::string& saved) { return saved.starts_with(prefix); });
    if (last != saveOrder_.rend()) name = *last;
  }
  const auto saved = table_.find(name);
  if (saved == table_.end()) {
    Post(SavedGamesEvent::LoadError, {"", 0, kSavedGameNotFound});
  } else {
    // A copy, so a later save or delete of the slot does not change what `GetGameData` gives. A
    // failed load leaves the earlier bytes there.
    gameData_ = *saved->second;
    Post(SavedGamesEvent::Loaded, {});
  }
  return kSavedGameOk;
}

std::uint32_t ScriptedSavedGames::Save(ByteView buffer, const SavedGameRequest& request, bool dialog) {
  Record(fmt::format("PrxSavedGameSave {}{}", request.slotName, dialog ? " with the dialog" : ""));
  // The caller's buffer is copied once, and the recorded request and the table share that constant
  // copy.
  const auto bytes = std::make_shared<const Bytes>(buffer.begin(), buffer.end());
  requests_.push_back({"Save", request, dialog, bytes});
  // A queued outcome replaces the real work: the table stays as it was, even if the outcome is a
  // `Saved` event.
  if (RaiseQueued(SavedGamesOperation::Save)) return kSavedGameOk;
  table_[request.slotName] = bytes;
  // Moves a name saved again to the end: saving A, B, A leaves B, A, so a list load finds A first.
  std::erase(saveOrder_, request.slotName);
  saveOrder_.push_back(request.slotName);
  Post(SavedGamesEvent::Saved, {});
  return kSavedGameOk;
}

// Deleting a name that is not in the table also ends in `Deleted`.
std::uint32_t ScriptedSavedGames::Delete(const SavedGameRequest& request) {
  Record(fmt::format("PrxSavedGameDelete {}", request.slotName));
  requests_.push_back({"Delete", request, false, nullptr});
  if (RaiseQueued(SavedGamesOperation::Delete)) return kSavedGameOk;
  table_.erase(request.slotName);
  std::erase(saveOrder_, request.slotName);
  Post(SavedGamesEvent::Deleted, {});
  return kSavedGameOk;
}

void ScriptedSavedGames::QueueOutcome(SavedGamesOperation operation, SavedGamesOutcome outcome) {
  outcomes_[operation].push_back(std::move(outcome));
}

// Takes outcomes in the order they were queued, one per call; true tells the caller to leave the
// table alone. A `Loaded` outcome without bytes clears the game data, while other events leave it.
bool ScriptedSavedGames::RaiseQueued(SavedGamesOperation operation) {
  std::vector<SavedGamesOutcome>& queued = outcomes_[operation];
  if (queued.empty()) return false;
  SavedGamesOutcome outcome = std::move(queued.front());
  queued.erase(queued.begin());
  if (outcome.event == SavedGamesEvent::Loaded) gameData_ = std::move(outcome.bytes);
  Post(outcome.event, std::move(outcome.data));
  return true;
}

}  // namespace engine
