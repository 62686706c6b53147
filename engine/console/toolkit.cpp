/*
 * Keeps the one module in use and passes its events to a handler. The module sits in a slot that
 * `Use` swaps and that is never empty, so callers need no null check. Each module has its own
 * handler, guarded by `handlerLock_`, which `Deliver` holds while the handler runs. Calling the
 * handler methods of the same module from inside its handler would therefore deadlock.
 */
#include "engine/console/toolkit.h"

#include <fmt/core.h>

#include <utility>

namespace engine {
namespace {

std::shared_ptr<Toolkit>& Module() {
  // Created on first use, so the slot is ready even for code that runs during static
  // initialisation.
  static std::shared_ptr<Toolkit> module = std::make_shared<NullToolkit>();
  return module;
}

// Being marked as not returning lets the null module's methods end without a return value.
[[noreturn]] void Refuse() {
  throw ToolkitError("there is no console toolkit");
}

}  // namespace

std::string NameOf(ToolkitService service) {
  switch (service) {
    case ToolkitService::Core:
      return "Core";
    case ToolkitService::Trophies:
      return "Trophies";
    case ToolkitService::Ranking:
      return "Ranking";
  }
  // Reached by numbers cast to the enumeration that match no name: 9 gives "Trophies", 3 gives
  // "3".
  return fmt::format("{}", static_cast<std::int32_t>(service));
}

std::string NameOf(ToolkitFunction function) {
  switch (function) {
    case ToolkitFunction::Initialize:
      return "Initialize";
    case ToolkitFunction::RegisterTrophyPack:
      return "RegisterTrophyPack";
    case ToolkitFunction::UnlockTrophy:
      return "UnlockTrophy";
    case ToolkitFunction::SetScore:
      return "SetScore";
    case ToolkitFunction::GetRangeOfRanks:
      return "GetRangeOfRanks";
    case ToolkitFunction::GetFriendsRanks:
      return "GetFriendsRanks";
    case ToolkitFunction::GetUsersRanks:
      return "GetUsersRanks";
    case ToolkitFunction::GetLocalLoginUserIds:
      return "GetLocalLoginUserIds";
  }
  return fmt::format("{}", static_cast<std::int32_t>(function));
}

std::string RankRecord::ToString() const {
  return fmt::format("rank {}: {}, {}", rank, onlineId, score);
}

std::shared_ptr<Toolkit> Toolkit::Shared() {
  // The copy keeps the module alive for its holder, even if `Use` replaces it meanwhile.
  return Module();
}

void Toolkit::Use(std::shared_ptr<Toolkit> module) {
  // The old module goes outside the slot, so that its thread may still read `Current` while it ends.
  std::shared_ptr<Toolkit> old = std::exchange(Module(), module ? std::move(module) : std::make_shared<NullToolkit>());
  // Destroys the old module here unless someone else still shares it. Its handler stays with it,
  // so one must be set anew on the new module.
  old.reset();
}

void Toolkit::DeliverDue() {
  Current().DeliverDueEvents();
}

void Toolkit::EndRun() {
  Use(nullptr);
}

std::uint64_t Toolkit::SetEventHandler(EventHandler handler) {
  const std::scoped_lock hold(handlerLock_);
  handler_ = std::move(handler);
  // Numbers start at 1, so 0 names no registration.
  return ++registration_;
}

void Toolkit::ClearEventHandler(std::uint64_t registration) {
  // Declared outside the locked block, so that the handler and whatever it captured are destroyed
  // after the lock is released.
  EventHandler gone;
  {
    const std::scoped_lock hold(handlerLock_);
    // A late owner cannot remove its successor: if A got 1 and B then got 2, clearing 1 leaves B
    // in place.
    if (registration != registration_) return;
    gone = std::exchange(handler_, nullptr);
  }
}

bool Toolkit::HasEventHandler() const {
  const std::scoped_lock hold(handlerLock_);
  return static_cast<bool>(handler_);
}

void Toolkit::Deliver(const ToolkitEvent& event) {
  // Also keeps deliveries from overlapping, whichever threads they come from.
  const std::scoped_lock hold(handlerLock_);
  if (handler_) handler_(event);
}

ToolkitInitResult NullToolkit::Initialize(const ToolkitInitParameters& /*parameters*/) {
  Refuse();
}

// The response is not touched and stays locked, and no event follows; the exception is the only
// answer.
std::int32_t NullToolkit::RegisterTrophyPack(const ToolkitRequest& /*request*/,
                                             std::shared_ptr<EmptyResponse> /*response*/) {
  Refuse();
}

std::int32_t NullToolkit::UnlockTrophy(const UnlockTrophyRequest& /*request*/,
                                       std::shared_ptr<EmptyResponse> /*response*/) {
  Refuse();
}

std::int32_t NullToolkit::SetScore(const SetScoreRequest& /*request*/, std::shared_ptr<SetScoreResponse> /*response*/) {
  Refuse();
}

std::int32_t NullToolkit::GetRangeOfRanks(const RangeOfRanksRequest& /*request*/,
                                          std::shared_ptr<RangeOfRanksResponse> /*response*/) {
  Refuse();
}

std::int32_t NullToolkit::GetFriendsRanks(const FriendsRanksRequest& /*request*/,
                                          std::shared_ptr<FriendsRanksResponse> /*response*/) {
  Refuse();
}

std::int32_t NullToolkit::GetUsersRanks(const UsersRanksRequest& /*request*/,
                                        std::shared_ptr<UsersRanksResponse> /*response*/) {
  Refuse();
}

std::vector<LocalUser> NullToolkit::GetLocalLoginUserIds() {
  Refuse();
}

}  // namespace engine
