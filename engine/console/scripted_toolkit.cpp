/*
 * Answers console requests from scripted values instead of a network. A request passes through
 * `Accept`, which logs it, may refuse it and gives its id, then through `Respond`, which wraps the
 * answer in a job for `Send`. The job goes straight to the worker thread, or waits in `due_` until
 * `DeliverDueEvents` hands it over. There it fills the response and passes the event to the
 * handler through `Deliver`. `lock_` guards the log, the ids, the queue and the initialised flag,
 * but not the public script fields.
 */
#include "engine/console/scripted_toolkit.h"

#include <fmt/core.h>

#include <utility>

namespace engine {
namespace {

constexpr std::int32_t kMostBoardId = 1000;
constexpr std::int32_t kMostRanks = 100;
constexpr std::size_t kMostUsers = 101;
constexpr const char* kBadBoard = "the board id is out of range";
constexpr const char* kStartRankZero = "the start rank is 0";

/// The first problem that holds, or none.
const char* Problem(std::initializer_list<std::pair<bool, const char*>> checks) {
  for (const auto& [holds, problem] : checks) {
    if (holds) return problem;
  }
  return nullptr;
}

}  // namespace

ScriptedToolkit::~ScriptedToolkit() {
  // Jobs hold a bare `this` and read the script, so the thread has to end while the members and
  // the base class's handler still exist.
  thread_.Stop();
}

std::int32_t ScriptedToolkit::Accept(std::string_view entry, std::string arguments, const char* problem) {
  const std::scoped_lock hold(lock_);
  // Logged before any check, so refused requests show up in `Requests` too.
  requests_.push_back(fmt::format("{} {}", entry, arguments));
  // A scripted failure wins over the missing initialisation, and both win over a bad argument.
  RefuseIfUnready(entry);
  if (problem) throw ToolkitError(problem);
  // Reached only by accepted requests, so a refusal neither uses up an id nor spends a pending
  // repeat. With the last id at 4, a repeat gives 4 and the request after it 5.
  if (!std::exchange(repeatId_, false)) ++lastId_;
  return lastId_;
}

void ScriptedToolkit::RaiseIfScripted(std::string_view entry) const {
  // The map's transparent comparison finds a string view without building a string for it.
  if (const auto failure = failures.find(entry); failure != failures.end()) throw ToolkitError(failure->second);
}

void ScriptedToolkit::RefuseIfUnready(std::string_view entry) const {
  RaiseIfScripted(entry);
  if (!initialized_) throw ToolkitError("the toolkit is not initialised");
}

void ScriptedToolkit::Send(std::function<void()> job) {
  // Only the waiting queue needs `lock_`; a free job goes to the thread without it.
  if (delivery == Delivery::Free) {
    thread_.Post(std::move(job));
    return;
  }
  const std::scoped_lock hold(lock_);
  due_.push_back(std::move(job));
}

void ScriptedToolkit::Respond(std::string_view entry, ToolkitService service, ToolkitFunction function,
                              std::int32_t requestId, std::int32_t userId, std::shared_ptr<ToolkitResponse> response,
                              std::function<void()> fill) {
  const auto scripted = answers.find(entry);
  // The kind of answer is settled here, at the request, while the return code, the server error
  // and the results are read when the job runs. A change to the script between the two affects
  // only the latter.
  const Answer answer = scripted != answers.end() ? scripted->second : Answer::Done;
  // `Absent` drops the response from the event, so the job skips `fill` and the caller's response
  // stays locked. A null response from the caller takes the same path, which is why the `fill`
  // functions need no null check.
  ToolkitEvent event{service, function, requestId, userId, answer == Answer::Absent ? nullptr : std::move(response)};
  Send([this, answer, event = std::move(event), fill = std::move(fill)] {
    if (event.response) {
      fill();
      event.response->returnCode = returnCode;
      event.response->serverError = serverError;
      // Unlocking comes after every write, since a reader may use the fields as soon as it sees
      // the response unlocked. `Locked` delivers a filled response that still reads as locked.
      if (answer == Answer::Done) event.response->Unlock();
    }
    Deliver(event);
  });
}

void ScriptedToolkit::Raise(ToolkitEvent event) {
  // The event goes out as given: it is not logged, gets no id, and its response is neither filled
  // nor unlocked.
  Send([this, event = std::move(event)] { Deliver(event); });
}

void ScriptedToolkit::DeliverDueEvents() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock hold(lock_);
    // The queue is taken whole and the lock released before the wait. A handler that makes a
    // request needs `lock_`, so holding it here would deadlock; the answer to such a request joins
    // the new queue and comes a frame later.
    due = std::exchange(due_, {});
  }
  // Without queued jobs the frame does not wait, not even for free events still on the thread.
  if (due.empty()) return;
  for (auto& job : due) thread_.Post(std::move(job));
  thread_.Wait();
}

void ScriptedToolkit::WaitForEvents() {
  // Events still in `due_` are not waited for, as the thread does not have them yet.
  thread_.Wait();
}

void ScriptedToolkit::RepeatNextId() {
  const std::scoped_lock hold(lock_);
  // Before the first id there is nothing to repeat, and the next request gets 1 as usual.
  repeatId_ = lastId_ > 0;
}

std::vector<std::string> ScriptedToolkit::Requests() const {
  const std::scoped_lock hold(lock_);
  return requests_;
}

ToolkitInitResult ScriptedToolkit::Initialize(const ToolkitInitParameters& parameters) {
  // Does not go through `Accept`: initialisation gets no request id, sends no event, and must work
  // while the toolkit is not ready.
  const std::scoped_lock hold(lock_);
  requests_.push_back(fmt::format("PrxInitialize threads ({}, {}) polls {} pool ({}, {})", parameters.threads.affinity,
                                  parameters.threads.priority, parameters.pollsPerSecond,
                                  parameters.serverPool.kibibytes, parameters.serverPool.enabled));
  for (const std::string_view entry : {"PrxInitialize", "PrxValidateToolkit"}) RaiseIfScripted(entry);
  requests_.emplace_back("PrxValidateToolkit");
  // The flag is only ever set, so a later initialisation scripted to fail does not make a ready
  // toolkit refuse requests.
  if (initResult.initialized) initialized_ = true;
  return initResult;
}

std::int32_t ScriptedToolkit::RegisterTrophyPack(const ToolkitRequest& request,
                                                 std::shared_ptr<EmptyResponse> response) {
  // The pattern of all requests with an id: if `Accept` throws, `Respond` is not reached and no
  // event comes. With free delivery the handler may see the id before the caller has it.
  const std::int32_t id = Accept("PrxRegisterTrophyPack", fmt::format("user {}", request.userId));
  Respond("PrxRegisterTrophyPack", ToolkitService::Trophies, ToolkitFunction::RegisterTrophyPack, id, request.userId,
          std::move(response), [] {});
  return id;
}

std::int32_t ScriptedToolkit::UnlockTrophy(const UnlockTrophyRequest& request, std::shared_ptr<EmptyResponse> response) {
  const std::int32_t id =
      Accept("PrxUnlockTrophy", fmt::format("user {} trophy {}", request.userId, request.trophyId));
  Respond("PrxUnlockTrophy", ToolkitService::Trophies, ToolkitFunction::UnlockTrophy, id, request.userId,
          std::move(response), [] {});
  return id;
}

std::int32_t ScriptedToolkit::SetScore(const SetScoreRequest& request, std::shared_ptr<SetScoreResponse> response) {
  const std::int32_t id = Accept(
      "PrxSetScore", fmt::format("user {} board {} score {}", request.userId, request.boardId, request.score),
      Problem({{request.boardId > kMostBoardId, kBadBoard}}));
  Respond("PrxSetScore", ToolkitService::Ranking, ToolkitFunction::SetScore, id, request.userId, response,
          [this, response] { response->result = scoreResult; });
  return id;
}

std::int32_t ScriptedToolkit::GetRangeOfRanks(const RangeOfRanksRequest& request,
                                              std::shared_ptr<RangeOfRanksResponse> response) {
  const std::int32_t id =
      Accept("PrxGetRangeOfRanks", fmt::format("user {} board {} start {} count {}", request.userId, request.boardId,
                                               request.startRank, request.count),
             Problem({{request.boardId > kMostBoardId, kBadBoard},
                      {request.count < 1 || request.count > kMostRanks, "the count is out of range"},
                      {request.startRank == 0, kStartRankZero}}));
  Respond("PrxGetRangeOfRanks", ToolkitService::Ranking, ToolkitFunction::GetRangeOfRanks, id, request.userId,
          response, [this, response] {
            // The scripted records are given whole, whatever start and count were asked for. A
            // scripted `rangeCount` may differ from their number: 3 records with a `rangeCount` of
            // 5 report 5.
            response->ranks = ranks;
            response->count = rangeCount.value_or(static_cast<std::int32_t>(ranks.size()));
          });
  return id;
}

std::int32_t ScriptedToolkit::GetFriendsRanks(const FriendsRanksRequest& request,
                                              std::shared_ptr<FriendsRanksResponse> response) {
  const std::int32_t id = Accept("PrxGetFriendsRanks", fmt::format("user {} board {} start {}", request.userId,
                                                                   request.boardId, request.startRank),
                                  Problem({{request.boardId > kMostBoardId, kBadBoard},
                                           {request.startRank == 0, kStartRankZero}}));
  Respond("PrxGetFriendsRanks", ToolkitService::Ranking, ToolkitFunction::GetFriendsRanks, id, request.userId,
          response, [this, response] {
            response->friends = friends;
            response->count = static_cast<std::int32_t>(friends.size());
            // `count` follows the list, and only `friendCount` can be scripted apart from it: 2
            // friends with a `friendCount` of 10 give 2 and 10.
            response->friendCount = friendCount.value_or(response->count);
          });
  return id;
}

std::int32_t ScriptedToolkit::GetUsersRanks(const UsersRanksRequest& request,
                                            std::shared_ptr<UsersRanksResponse> response) {
  std::string accounts;
  // Each account brings its own leading space, so accounts 11 and 12 are logged as "accounts 11
  // 12" and an empty list ends at "accounts".
  for (const std::uint64_t account : request.accountIds) accounts += fmt::format(" {}", account);
  const std::int32_t id = Accept("PrxGetUsersRanks", fmt::format("user {} board {} accounts{}", request.userId,
                                                                 request.boardId, accounts),
                                  Problem({{request.boardId > kMostBoardId, kBadBoard},
                                           {request.accountIds.size() > kMostUsers, "too many users"}}));
  Respond("PrxGetUsersRanks", ToolkitService::Ranking, ToolkitFunction::GetUsersRanks, id, request.userId, response,
          [this, response] {
            response->users = users;
            response->userCount = userCount.value_or(static_cast<std::int32_t>(users.size()));
          });
  return id;
}

std::vector<LocalUser> ScriptedToolkit::GetLocalLoginUserIds() {
  // Answers at once with a copy of the list, without an id or an event. The lock is held for the
  // log and for `RefuseIfUnready`.
  const std::scoped_lock hold(lock_);
  requests_.emplace_back("PrxGetLocalLoginUserIds");
  RefuseIfUnready("PrxGetLocalLoginUserIds");
  return localUsers;
}

}  // namespace engine
