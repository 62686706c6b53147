#include "engine/console/saved_games.h"

#include <fmt/core.h>

#include <utility>

#include "engine/runtime/main_thread.h"

namespace engine {
namespace {

constexpr std::string_view kEventNames[] = {"Message", "MessageA", "MessageB",  "Saved",     "Deleted",
                                            "Loaded",  "Cancelled", "SaveError", "LoadError", "Notice"};
static_assert(std::size(kEventNames) == kSavedGamesEventCount);

std::shared_ptr<SavedGames>& Module() {
  static std::shared_ptr<SavedGames> module = std::make_shared<NullSavedGames>();
  return module;
}

}  // namespace

std::string_view NameOf(SavedGamesEvent event) {
  const auto index = static_cast<std::size_t>(event);
  return index < std::size(kEventNames) ? kEventNames[index] : "Unknown";
}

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

void NullSavedGames::Register(SavedGamesEvent /*event*/, Handler /*handler*/) {}

bool NullSavedGames::Initialise() {
  return false;
}

bool NullSavedGames::IsBusy() {
  return false;
}

std::uint32_t NullSavedGames::Exists(const SavedGameRequest& /*request*/) {
  return kSavedGamesUnavailable;
}

std::uint32_t NullSavedGames::Load(const SavedGameRequest& /*request*/, bool /*listDialog*/) {
  return kSavedGamesUnavailable;
}

std::uint32_t NullSavedGames::Save(ByteView /*buffer*/, const SavedGameRequest& /*request*/, bool /*dialog*/) {
  return kSavedGamesUnavailable;
}

std::uint32_t NullSavedGames::Delete(const SavedGameRequest& /*request*/) {
  return kSavedGamesUnavailable;
}

std::optional<Bytes> NullSavedGames::GetGameData() {
  return std::nullopt;
}

void ScriptedSavedGames::Register(SavedGamesEvent event, Handler handler) {
  Record(fmt::format("Register {}", NameOf(event)));
  handlers_.insert_or_assign(event, std::move(handler));
}

bool ScriptedSavedGames::Initialise() {
  Record("PrxSavedGamesInitialise");
  return initialises;
}

void ScriptedSavedGames::Raise(SavedGamesEvent event, SavedGamesEventData data) {
  const auto handler = handlers_.find(event);
  if (handler == handlers_.end() || !handler->second) return;
  MainThread::Post([handler = handler->second, data = std::move(data)] { handler(data); });
}

}  // namespace engine
