/*
 * Swaps a scripted wrapper in as the current saved games on waking, and takes it out again on
 * destruction. In between, operations queue answers in that wrapper and then run saves and loads
 * on the `ConsoleServices` component of the same object, which must therefore be present. An
 * answer has to be queued before the operation that is to meet it.
 */
#include "platform/saved_games_stand_in.h"

#include <charconv>
#include <string>

#include <fmt/core.h>

#include "engine/data/game_data.h"
#include "platform/saved_game_framing.h"

namespace {

const engine::Register<SavedGamesStandIn> registerSavedGamesStandIn{
    "Puts a scripted saved-games wrapper in place of the console's, for game data and input scripts."};

/// Decimal, or hexadecimal after "0x"; anything else, or more than 32 bits, is a data error.
std::uint32_t ParseCode(const std::string& code) {
  // `std::from_chars` does not accept a "0x" prefix itself, so the prefix chooses the base and is
  // skipped. "0x809F0008" gives 2157903880, which fits 32 bits only as unsigned.
  const bool hex = code.starts_with("0x") || code.starts_with("0X");
  const char* const first = code.data() + (hex ? 2 : 0);
  const char* const last = code.data() + code.size();
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
  // `first == last` catches an empty code and a bare "0x". `end != last` catches trailing
  // characters: "12ab" would otherwise pass as 12.
  if (first == last || error != std::errc() || end != last) {
    throw engine::DataError(
        fmt::format("{} is not a status code such as \"0x809F0008\"", engine::Quoted(code)));
  }
  return value;
}

}  // namespace

void SavedGamesStandIn::Describe(engine::TypeInfo& type) {
  type.Field("sceneAfterRemoval", &SavedGamesStandIn::sceneAfterRemoval, engine::ExpectSceneName);
  type.Operation("AnswerExists", &SavedGamesStandIn::AnswerExists);
  type.Operation("QueueSaveError", &SavedGamesStandIn::QueueSaveError);
  type.Operation("SaveMain", &SavedGamesStandIn::SaveMain);
  type.Operation("SaveSecond", &SavedGamesStandIn::SaveSecond);
  type.Operation("LoadMain", &SavedGamesStandIn::LoadMain);
  type.Operation("LoadSecond", &SavedGamesStandIn::LoadSecond);
  type.Operation("ShowInt", &SavedGamesStandIn::ShowInt);
  type.Operation("ShowString", &SavedGamesStandIn::ShowString);
  type.Operation("ShowSavedGames", &SavedGamesStandIn::ShowSavedGames);
  type.Operation("Remove", &SavedGamesStandIn::Remove);
}

void SavedGamesStandIn::Awake() {
  engine::SavedGames::Use(wrapper_);
}

void SavedGamesStandIn::OnDestroy() {
  // Withdraws the wrapper only while it is still the current one, so that a wrapper put in place
  // later by someone else stays.
  if (&engine::SavedGames::Current() == wrapper_.get()) engine::SavedGames::Use(nullptr);
}

void SavedGamesStandIn::AnswerExists(const std::string& code) {
  wrapper_->existsSequence.push_back(ParseCode(code));
}

void SavedGamesStandIn::QueueSaveError(const std::string& code) {
  wrapper_->QueueOutcome(engine::SavedGamesOperation::Save,
                         {engine::SavedGamesEvent::SaveError, {"", 0, ParseCode(code)}, std::nullopt});
}

void SavedGamesStandIn::SaveMain() {
  GetComponent<ConsoleServices>()->SaveMain(Logging("The main save"));
}

void SavedGamesStandIn::SaveSecond(bool overwrite, bool dialog) {
  GetComponent<ConsoleServices>()->SaveSecond(overwrite, Logging("The chapter save"), dialog);
}

void SavedGamesStandIn::LoadMain() {
  GetComponent<ConsoleServices>()->LoadMain(Logging("The main load"));
}

void SavedGamesStandIn::LoadSecond() {
  GetComponent<ConsoleServices>()->LoadSecond(Logging("The chapter load"));
}

void SavedGamesStandIn::ShowInt(const std::string& key, std::int32_t selector) {
  engine::Log::Info("{} under {} is {}", key, selector, GetComponent<ConsoleServices>()->GetInt(key, selector));
}

void SavedGamesStandIn::ShowString(const std::string& key, std::int32_t selector) {
  engine::Log::Info("{} under {} is \"{}\"", key, selector, GetComponent<ConsoleServices>()->GetString(key, selector));
}

void SavedGamesStandIn::ShowSavedGames() {
  // The stored size includes the zero padding. Reading the store and serialising it again gives
  // the length of the record alone; bytes that hold no store make `ReadSavedGame` throw, which
  // ends the listing.
  for (const auto& [name, bytes] : wrapper_->Table()) {
    engine::Log::Info("The platform holds {} of {} bytes, {} of them the record", name, bytes->size(),
                      ReadSavedGame(*bytes).Serialize().size());
  }
}

void SavedGamesStandIn::Remove() {
  if (!sceneAfterRemoval.empty()) engine::SceneManager::LoadScene(sceneAfterRemoval);
  engine::Destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

SavedGameCallback SavedGamesStandIn::Logging(std::string operation) {
  // The closure owns the operation's name and holds no pointer to this component, so a completion
  // that arrives after `Remove` can still log.
  return [operation = std::move(operation)](SavedGameResult result) {
    engine::Log::Info("{} ended with {}", operation, NumberOf(result));
  };
}
