/*
 * Turns the console part of the game data into the modules that the rest of the engine calls. Each
 * module is built and filled completely before `Use` puts it in place, so an error thrown while
 * reading one leaves the current module of that kind as it was. The keys looked up with `Find` are
 * optional, and a missing one keeps the module's own default; the fields of a list's records are
 * read with `Get` instead.
 */
#include "engine/console/console_data.h"

#include <array>
#include <string_view>

#include "engine/console/saved_games.h"
#include "engine/console/scripted_toolkit.h"

namespace engine {
namespace {

// The position of a name here is cast to the matching enum of `ScriptedToolkit`, so the order must
// stay that of the enumerators.
constexpr std::array<std::string_view, 2> kDeliveries = {"frame", "free"};
constexpr std::array<std::string_view, 3> kAnswers = {"done", "locked", "absent"};

std::vector<RankRecord> ReadRanks(const DataValue& list) {
  std::vector<RankRecord> records;
  for (const DataValue& record : list.Elements()) {
    record.AllowOnly({"rank", "onlineId", "score"});
    records.push_back({record.Get("rank").AsInt(), record.Get("onlineId").AsString(), record.Get("score").AsLong()});
  }
  return records;
}

// A new key needs two edits: its name in the `AllowOnly` list and a line that reads it.
std::shared_ptr<ScriptedToolkit> ReadToolkit(const DataValue& data) {
  data.AllowOnly({"delivery", "initialises", "sdkVersion", "failures", "answers", "returnCode", "serverError",
                  "scoreResult", "ranks", "rangeCount", "friends", "friendCount", "users", "userCount",
                  "localUsers"});
  auto toolkit = std::make_shared<ScriptedToolkit>();
  if (const auto delivery = data.Find("delivery"))
    toolkit->delivery = static_cast<ScriptedToolkit::Delivery>(delivery->AsOneOf(kDeliveries));
  if (const auto initialises = data.Find("initialises")) toolkit->initResult.initialized = initialises->AsBool();
  if (const auto version = data.Find("sdkVersion")) toolkit->initResult.sdkVersion = version->AsString();
  // Keyed by entry point, each with its own message; the answers below are keyed the same way.
  if (const auto failures = data.Find("failures")) {
    for (const auto& [entry, message] : failures->Members()) toolkit->failures[entry] = message.AsString();
  }
  if (const auto answers = data.Find("answers")) {
    for (const auto& [entry, answer] : answers->Members())
      toolkit->answers[entry] = static_cast<ScriptedToolkit::Answer>(answer.AsOneOf(kAnswers));
  }
  if (const auto code = data.Find("returnCode")) toolkit->returnCode = code->AsInt();
  if (const auto error = data.Find("serverError")) toolkit->serverError = error->AsBool();
  if (const auto result = data.Find("scoreResult")) toolkit->scoreResult = result->AsInt();
  if (const auto ranks = data.Find("ranks")) toolkit->ranks = ReadRanks(*ranks);
  // Read on its own and not taken from the length of `ranks`, so the data can state a count that
  // differs from the list. `friendCount` and `userCount` work likewise.
  if (const auto count = data.Find("rangeCount")) toolkit->rangeCount = count->AsInt();
  if (const auto friends = data.Find("friends")) toolkit->friends = ReadRanks(*friends);
  if (const auto count = data.Find("friendCount")) toolkit->friendCount = count->AsInt();
  if (const auto users = data.Find("users")) {
    for (const DataValue& user : users->Elements()) {
      user.AllowOnly({"userId", "valid", "rank"});
      toolkit->users.push_back({user.Get("userId").AsInt(), user.Get("valid").AsBool(), user.Get("rank").AsInt()});
    }
  }
  if (const auto count = data.Find("userCount")) toolkit->userCount = count->AsInt();
  if (const auto users = data.Find("localUsers")) {
    // The listed users replace those a new toolkit starts with; without this they would be added
    // to them. An empty list therefore leaves no local users, while a missing key keeps the
    // defaults.
    toolkit->localUsers.clear();
    for (const DataValue& user : users->Elements()) {
      user.AllowOnly({"userId", "accountId"});
      const std::int64_t account = user.Get("accountId").AsLong();
      // Must come before the cast to unsigned, which would turn -1 into 18446744073709551615.
      if (account < 0) user.Get("accountId").Fail("an account id is 0 or more");
      toolkit->localUsers.push_back({user.Get("userId").AsInt(), static_cast<std::uint64_t>(account)});
    }
  }
  return toolkit;
}

}  // namespace

// The toolkit goes in first, so an error in `savedGames` leaves the new toolkit in place. A
// section that is absent does not touch its module.
void LoadConsoleModules(const DataValue& console) {
  console.AllowOnly({"toolkit", "savedGames"});
  if (const auto toolkit = console.Find("toolkit")) Toolkit::Use(ReadToolkit(*toolkit));
  if (const auto savedGames = console.Find("savedGames")) {
    savedGames->AllowOnly({"initialises"});
    auto wrapper = std::make_shared<ScriptedSavedGames>();
    if (const auto initialises = savedGames->Find("initialises")) wrapper->initialises = initialises->AsBool();
    SavedGames::Use(std::move(wrapper));
  }
}

}  // namespace engine
