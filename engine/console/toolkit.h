#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The games console's network-platform toolkit. There is no console here: `Toolkit::Current` is a module
// that game data, a test or the runner puts in place, the null module by default, which refuses every
// request. Requests return a request id at once; their results come later as events, on a thread of the
// module's own.

/// What the toolkit raises for a request it refuses; the message says why.
struct ToolkitError : std::runtime_error {
  using runtime_error::runtime_error;
};

enum class ToolkitService : std::int32_t { Core = 1, Trophies = 9, Ranking = 14 };

enum class ToolkitFunction : std::int32_t {
  Initialize = 1,
  RegisterTrophyPack = 40,
  UnlockTrophy = 41,
  SetScore = 80,
  GetRangeOfRanks = 81,
  GetFriendsRanks = 82,
  GetUsersRanks = 83,
  GetLocalLoginUserIds = 90,
};

/// Names for the log; a value without a name is written as its number.
[[nodiscard]] std::string NameOf(ToolkitService service);
[[nodiscard]] std::string NameOf(ToolkitFunction function);

/// Every response starts locked: the toolkit fills it on its own thread and unlocks it last, so a
/// reader that sees it unlocked sees everything written before.
class ToolkitResponse {
 public:
  virtual ~ToolkitResponse() = default;

  [[nodiscard]] bool locked() const { return locked_.load(std::memory_order_acquire); }
  void Unlock() { locked_.store(false, std::memory_order_release); }

  std::int32_t returnCode = 0;
  bool serverError = false;

 private:
  std::atomic<bool> locked_{true};
};

/// The response of a request that answers nothing but its return code.
struct EmptyResponse : ToolkitResponse {};

/// One player's place on a board.
struct RankRecord {
  std::int32_t rank = 0;
  std::string onlineId;
  std::int64_t score = 0;

  /// "rank 3: Ada, 1200".
  [[nodiscard]] std::string ToString() const;
};

/// One signed-in user's rank.
struct UserRankRecord {
  std::int32_t userId = -1;
  bool valid = false;
  std::int32_t rank = 0;
};

struct SetScoreResponse : ToolkitResponse {
  /// The rank the score reached, as the toolkit counts it.
  std::int32_t result = 0;
};

struct RangeOfRanksResponse : ToolkitResponse {
  std::int32_t count = 0;
  std::vector<RankRecord> ranks;
};

struct FriendsRanksResponse : ToolkitResponse {
  std::int32_t count = 0;
  std::int32_t friendCount = 0;
  std::vector<RankRecord> friends;
};

struct UsersRanksResponse : ToolkitResponse {
  std::int32_t userCount = 0;
  std::vector<UserRankRecord> users;
};

/// The counts of a response are the toolkit's 32-bit integers; a negative one means none.
[[nodiscard]] inline std::size_t CountOf(std::int32_t count) {
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

/// A result, as the one event handler receives it.
struct ToolkitEvent {
  ToolkitService service = ToolkitService::Core;
  ToolkitFunction function = ToolkitFunction::Initialize;
  std::int32_t requestId = 0;
  std::int32_t userId = 0;
  /// None when the toolkit answered without one.
  std::shared_ptr<ToolkitResponse> response;
};

struct ToolkitInitParameters {
  struct Threads {
    std::int32_t affinity = 1;
    std::int32_t priority = 2;
  };
  struct Pool {
    std::int32_t kibibytes = 16;
    bool enabled = false;
  };

  Threads threads;
  std::int32_t pollsPerSecond = 60;
  Pool serverPool;
};

struct ToolkitInitResult {
  bool initialized = false;
  std::string sdkVersion;
};

/// Every request is made for one user.
struct ToolkitRequest {
  std::int32_t userId = 0;
};

struct UnlockTrophyRequest : ToolkitRequest {
  std::int32_t trophyId = 0;
};

struct SetScoreRequest : ToolkitRequest {
  std::int32_t boardId = 0;
  std::int64_t score = 0;
};

struct RangeOfRanksRequest : ToolkitRequest {
  std::int32_t boardId = 0;
  std::int32_t startRank = 1;
  std::int32_t count = 1;
};

struct FriendsRanksRequest : ToolkitRequest {
  std::int32_t boardId = 0;
  std::int32_t startRank = 1;
};

struct UsersRanksRequest : ToolkitRequest {
  std::int32_t boardId = 0;
  std::vector<std::uint64_t> accountIds;
};

/// A user signed in on the console. -1 and 0 are the invalid user and account ids.
struct LocalUser {
  std::int32_t userId = -1;
  std::uint64_t accountId = 0;
};

class Toolkit {
 public:
  using EventHandler = std::function<void(const ToolkitEvent&)>;

  virtual ~Toolkit() = default;

  /// The module in use. Main thread.
  [[nodiscard]] static Toolkit& Current() { return *Shared(); }
  [[nodiscard]] static std::shared_ptr<Toolkit> Shared();
  /// Puts a module in place of the current one; none puts back the null module.
  static void Use(std::shared_ptr<Toolkit> module);
  /// The frame loop's step: the module's events due in this frame, delivered while the frame waits.
  static void DeliverDue();
  /// The world's end: back to the null module.
  static void EndRun();

  // "PrxInitialize", which also runs "PrxValidateToolkit".
  virtual ToolkitInitResult Initialize(const ToolkitInitParameters& parameters) = 0;
  // "PrxRegisterTrophyPack", "PrxUnlockTrophy".
  virtual std::int32_t RegisterTrophyPack(const ToolkitRequest& request,
                                          std::shared_ptr<EmptyResponse> response) = 0;
  virtual std::int32_t UnlockTrophy(const UnlockTrophyRequest& request,
                                    std::shared_ptr<EmptyResponse> response) = 0;
  // "PrxSetScore", "PrxGetRangeOfRanks", "PrxGetFriendsRanks", "PrxGetUsersRanks".
  virtual std::int32_t SetScore(const SetScoreRequest& request, std::shared_ptr<SetScoreResponse> response) = 0;
  virtual std::int32_t GetRangeOfRanks(const RangeOfRanksRequest& request,
                                       std::shared_ptr<RangeOfRanksResponse> response) = 0;
  virtual std::int32_t GetFriendsRanks(const FriendsRanksRequest& request,
                                       std::shared_ptr<FriendsRanksResponse> response) = 0;
  virtual std::int32_t GetUsersRanks(const UsersRanksRequest& request,
                                     std::shared_ptr<UsersRanksResponse> response) = 0;
  // "PrxGetLocalLoginUserIds".
  virtual std::vector<LocalUser> GetLocalLoginUserIds() = 0;

  /// The one handler of every event, in place of any earlier one. Returns what names this registration.
  std::uint64_t SetEventHandler(EventHandler handler);
  /// Takes the handler of that registration away, if it is still the one, after waiting out a delivery
  /// in progress. Never from inside the handler.
  void ClearEventHandler(std::uint64_t registration);
  [[nodiscard]] bool HasEventHandler() const;

 protected:
  /// The module's thread hands an event to the handler; nothing happens without one.
  void Deliver(const ToolkitEvent& event);
  virtual void DeliverDueEvents() {}

 private:
  /// Held for a whole delivery, so that taking the handler away waits for it.
  mutable std::mutex handlerLock_;
  EventHandler handler_;
  std::uint64_t registration_ = 0;
};

/// No console: every request, the initialisation included, raises `ToolkitError`.
class NullToolkit : public Toolkit {
 public:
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
};

}  // namespace engine
