/*
 * Sends ranking requests to the console toolkit and hands each result to the callback that waits
 * for it. A request stores its callback under the id the toolkit returns; when the event comes,
 * DispatchRankingResult picks a handler by the event's function, and the handler takes the
 * callback out under the same id. That id is the only link between the two halves, and each kind
 * of request has a map of its own. A callback runs on the thread that brings the event.
 */
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/console_services.h"

// The rankings of the console layer. Requests come from the main thread, results on the toolkit's event
// thread; `rankingLock_` guards the four maps of pending callbacks.

namespace {

/// Takes the callback stored under the id out of the map; none when there is none.
template <class Callback>
Callback TakeCallback(std::mutex& lock, std::map<std::int32_t, Callback>& callbacks, std::int32_t requestId) {
  // The lock covers only the lookup and the removal. The callback runs after it is released, so it
  // may make the next ranking request; under the lock that would block for good, as a std::mutex
  // is not recursive.
  const std::scoped_lock hold(lock);
  const auto found = callbacks.find(requestId);
  if (found == callbacks.end()) return nullptr;
  Callback callback = std::move(found->second);
  // With the entry gone, a second event with the same id finds nothing, so a stored callback runs
  // at most once.
  callbacks.erase(found);
  return callback;
}

std::vector<RankEntry> EntriesOf(const std::vector<engine::RankRecord>& records) {
  std::vector<RankEntry> entries;
  entries.reserve(records.size());
  for (const engine::RankRecord& record : records) entries.push_back({record.rank, 0, record.onlineId, record.score});
  return entries;
}

/// A response that the toolkit has finished, of the expected kind; none otherwise.
template <class Response>
const Response* Finished(const engine::ToolkitEvent& event) {
  // A response of another type, or none at all, gives null instead of an exception.
  return dynamic_cast<const Response*>(event.response.get());
}

// Null is tested first because locked() needs an object. The handlers ask this before they touch
// the maps, so a locked response leaves its callback stored.
bool Unusable(const engine::ToolkitResponse* response) {
  return response == nullptr || response->locked();
}

/// Makes the request and stores the callback under the id it returns. The lock is held from the toolkit
/// call until the callback is stored, so that a result that comes at once waits for it.
template <class Callback, class Call>
void Request(std::mutex& lock, std::map<std::int32_t, Callback>& callbacks, std::string_view logged,
             Callback callback, const Call& call) {
  const std::scoped_lock hold(lock);
  try {
    const std::int32_t requestId = call();
    // Should the toolkit give out an id that is still in the map, the newer callback replaces the
    // older one.
    callbacks.insert_or_assign(requestId, std::move(callback));
    // Progress goes out through Error as well, so a line there need not mean a failure.
    engine::Log::Error("{}{}", logged, requestId);
  } catch (const engine::ToolkitError& error) {
    // When the toolkit throws, nothing has been stored and the callback is dropped without a call;
    // the log line is the only sign.
    engine::Log::Error("{}{}", config::kToolkitErrorPrefix, error.what());
  }
}

}  // namespace

void ConsoleServices::SetScore(std::int32_t boardId, std::int64_t score, std::int32_t /*unused*/,
                               ScoreSetCallback callback) {
  // Capturing by reference works because Request runs the lambda before it returns.
  Request(rankingLock_, scoreCallbacks, "Rankings: score submitted, request ", std::move(callback), [&] {
    engine::SetScoreRequest request;
    request.boardId = boardId;
    request.score = score;
    return engine::Toolkit::Current().SetScore(ForPrimaryUser(request), std::make_shared<engine::SetScoreResponse>());
  });
}

void ConsoleServices::GetRangeOfRanks(std::int32_t boardId, std::int32_t startRank, std::int32_t count,
                                      RangeOfRanksCallback callback) {
  Request(rankingLock_, rangeCallbacks, "Rankings: range of ranks asked for, request ", std::move(callback),
          [&] {
            engine::RangeOfRanksRequest request;
            request.boardId = boardId;
            request.startRank = startRank;
            request.count = count;
            return engine::Toolkit::Current().GetRangeOfRanks(
                ForPrimaryUser(request), std::make_shared<engine::RangeOfRanksResponse>());
          });
}

void ConsoleServices::GetFriendsRanks(std::int32_t boardId, std::int32_t startRank, FriendsRanksCallback callback) {
  Request(rankingLock_, friendsCallbacks, "Rankings: friends' ranks asked for, request ", std::move(callback),
          [&] {
            engine::FriendsRanksRequest request;
            request.boardId = boardId;
            request.startRank = startRank;
            return engine::Toolkit::Current().GetFriendsRanks(
                ForPrimaryUser(request), std::make_shared<engine::FriendsRanksResponse>());
          });
}

// Asks for the ranks of the accounts of the local users, on board 0 whatever argument is passed.
void ConsoleServices::GetUsersRanks(std::int32_t /*unused*/, UserRankCallback callback) {
  Request(rankingLock_, usersCallbacks, "Rankings: users' ranks asked for, request ", std::move(callback),
          [&] {
            engine::Toolkit& toolkit = engine::Toolkit::Current();
            engine::UsersRanksRequest request;
            for (const engine::LocalUser& user : toolkit.GetLocalLoginUserIds()) {
              // An entry needs both ids: user 5 with account 77 adds 77, while user 5 with account
              // 0 and user -1 with account 77 add nothing.
              if (user.userId != -1 && user.accountId != 0) request.accountIds.push_back(user.accountId);
            }
            request.boardId = 0;
            return toolkit.GetUsersRanks(ForPrimaryUser(std::move(request)),
                                         std::make_shared<engine::UsersRanksResponse>());
          });
}

// Each case pairs a function with the response type that its request created; if the two drift
// apart, the handler gets null and drops the result.
void ConsoleServices::DispatchRankingResult(const engine::ToolkitEvent& event) {
  switch (event.function) {
    case engine::ToolkitFunction::SetScore:
      OnScoreSet(Finished<engine::SetScoreResponse>(event), event.requestId);
      break;
    case engine::ToolkitFunction::GetRangeOfRanks:
      OnRangeOfRanks(Finished<engine::RangeOfRanksResponse>(event), event.requestId);
      break;
    case engine::ToolkitFunction::GetFriendsRanks:
      OnFriendsRanks(Finished<engine::FriendsRanksResponse>(event), event.requestId);
      break;
    case engine::ToolkitFunction::GetUsersRanks:
      OnUsersRanks(Finished<engine::UsersRanksResponse>(event), event.requestId);
      break;
    default:
      break;
  }
}

void ConsoleServices::OnScoreSet(const engine::SetScoreResponse* response, std::int32_t requestId) {
  if (Unusable(response)) return;
  engine::Log::Error("Rankings: score result {}", response->result);
  const ScoreSetCallback callback = TakeCallback(rankingLock_, scoreCallbacks, requestId);
  if (!callback) {
    engine::Log::Error("Rankings: no callback for the score result");
    return;
  }
  engine::Log::Error("Rankings: calling back with the score result {}", response->result);
  callback(response->result);
}

void ConsoleServices::OnRangeOfRanks(const engine::RangeOfRanksResponse* response, std::int32_t requestId) {
  if (Unusable(response)) return;
  engine::Log::Error("Rankings: range of ranks with records {}", response->count);
  const RangeOfRanksCallback callback = TakeCallback(rankingLock_, rangeCallbacks, requestId);
  if (!callback) {
    engine::Log::Error("{}", config::kRanksNoCallback);
    return;
  }
  engine::Log::Error("{}", config::kRanksCallback);
  callback(EntriesOf(response->ranks));
}

void ConsoleServices::OnFriendsRanks(const engine::FriendsRanksResponse* response, std::int32_t requestId) {
  if (Unusable(response)) return;
  engine::Log::Error("Rankings: friends' ranks with records {}", response->count);
  const FriendsRanksCallback callback = TakeCallback(rankingLock_, friendsCallbacks, requestId);
  if (!callback) {
    engine::Log::Error("{}", config::kRanksNoCallback);
  } else {
    engine::Log::Error("{}", config::kRanksCallback);
    callback(EntriesOf(response->friends));
  }
  // The reported count and the list can differ, so the smaller bounds the loop: a count of 12 with
  // 10 records prints 10. The entries are printed even when no callback was found.
  const std::size_t printed = std::min(engine::CountOf(response->friendCount), response->friends.size());
  for (std::size_t index = 0; index < printed; ++index) PrintRankEntry(response->friends[index]);
}

void ConsoleServices::OnUsersRanks(const engine::UsersRanksResponse* response, std::int32_t requestId) {
  if (Unusable(response)) return;
  const std::size_t users = std::min(engine::CountOf(response->userCount), response->users.size());
  for (std::size_t index = 0; index < users; ++index) {
    const engine::UserRankRecord& record = response->users[index];
    if (record.userId != ConsoleUserSlots::PrimaryUserId() || !record.valid) continue;
    // Only a valid record of the primary user gets this far. The callback leaves the map at the
    // first match, so a second such record would only log that there is none.
    if (const UserRankCallback callback = TakeCallback(rankingLock_, usersCallbacks, requestId)) {
      callback(record.rank);
    } else {
      engine::Log::Error("Rankings: no callback for the user's rank");
    }
  }
}

void ConsoleServices::PrintRankEntry(const engine::RankRecord& record) {
  engine::Log::Error("Rankings: entry of {}", record.onlineId);
  engine::Log::Error("{}", record.ToString());
}
