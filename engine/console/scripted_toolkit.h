#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/console/toolkit.h"
#include "engine/runtime/worker_thread.h"

namespace engine {

/// A toolkit for tests and game data. It records every request, gives rising request ids, refuses every
/// request until an initialisation has succeeded, checks the ranking arguments as the console does, and
/// answers each request with an event from a thread of its own: in the frame after the request, while the
/// frame waits, or at once for `Delivery::Free`, which races the caller. Set the script before the first
/// request; it is read on both threads.
class ScriptedToolkit : public Toolkit {
 public:
  enum class Delivery { AtFrame, Free };
  /// How a request's event comes: with a finished response, one that stays locked, or none.
  enum class Answer { Done, Locked, Absent };

  ~ScriptedToolkit() override;

  ToolkitInitResult Initialize(const ToolkitInitParameters& parameters) override;
  std::int32_t RegisterTrophyPack(const ToolkitRequest& request, std::shared_ptr<EmptyResponse> response) override;
  std::int32_t UnlockTrophy(const UnlockTrophyRequest& request, std::shared_ptr<EmptyResponse> response) override;
  std::int32_t SetScore(const SetScoreRequest& request, std::shared_ptr<SetScoreResponse> response) override;
  std::int32_t GetRangeOfRanks(const RangeOfRanksRequest& request,
                               std::shared_ptr<RangeOfRanksResponse> response) override;
  std::int32_t GetFriendsRanks(const FriendsRanksRequest& request,
                               std::shared_ptr<FriendsRanksResponse> response) override;
  std::int32_t GetUsersRanks(const UsersRanksRequest& request,
                             std::shared_ptr<UsersRanksResponse> response) override;
  std::vector<LocalUser> GetLocalLoginUserIds() override;

  /// The next request gets the id of the last one again.
  void RepeatNextId();
  /// "PrxSetScore user 0 board 7 score 1200", in the order asked; any thread.
  [[nodiscard]] std::vector<std::string> Requests() const;
  /// Returns once the events handed to the thread so far have been delivered. Never from the handler.
  void WaitForEvents();
  /// Hands an event of its own to the handler on the toolkit's thread, as `delivery` says.
  void Raise(ToolkitEvent event);

  // The script.
  Delivery delivery = Delivery::AtFrame;
  /// What the initialisation returns.
  ToolkitInitResult initResult{true, "1.000"};
  /// Entries ("PrxInitialize", "PrxUnlockTrophy", ...) that raise, with the message they raise.
  std::map<std::string, std::string, std::less<>> failures;
  /// Entries whose events come otherwise than `Answer::Done`.
  std::map<std::string, Answer, std::less<>> answers;
  std::int32_t returnCode = 0;
  bool serverError = false;
  std::int32_t scoreResult = 1;
  /// The records of the range and the friends; the counts are their sizes unless given.
  std::vector<RankRecord> ranks;
  std::optional<std::int32_t> rangeCount;
  std::vector<RankRecord> friends;
  std::optional<std::int32_t> friendCount;
  std::vector<UserRankRecord> users;
  std::optional<std::int32_t> userCount;
  std::vector<LocalUser> localUsers{{0, 1}};

 protected:
  void DeliverDueEvents() override;

 private:
  /// Records the request, raises as the script, the state and the argument checks' problem say, and
  /// gives its id.
  std::int32_t Accept(std::string_view entry, std::string arguments, const char* problem = nullptr);
  /// Answers the request: `fill` completes the response on the toolkit's thread, which then unlocks it.
  void Respond(std::string_view entry, ToolkitService service, ToolkitFunction function, std::int32_t requestId,
               std::int32_t userId, std::shared_ptr<ToolkitResponse> response, std::function<void()> fill);
  void Send(std::function<void()> job);
  /// Raises the message the script gives the entry, if any. Under `lock_`.
  void RaiseIfScripted(std::string_view entry) const;
  /// As above, then refuses every request before a successful initialisation. Under `lock_`.
  void RefuseIfUnready(std::string_view entry) const;

  mutable std::mutex lock_;
  std::vector<std::string> requests_;
  std::vector<std::function<void()>> due_;
  std::int32_t lastId_ = 0;
  bool repeatId_ = false;
  bool initialized_ = false;
  WorkerThread thread_;
};

}  // namespace engine
