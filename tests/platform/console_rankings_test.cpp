/*
 * Tests how ConsoleServices pairs ranking requests with their answers: a request stores its
 * callback in one of four maps under a request id, and the answer with that id takes it out and
 * runs it. A scripted toolkit plays the console's part and delivers its events within Step() or,
 * with free delivery, from a thread of its own. Some tests go through that toolkit; others hand a
 * response straight to a handler, to control its lock, counts and records.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/console/scripted_toolkit.h"
#include "engine/runtime/main_thread.h"
#include "platform/console_services.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using engine::ScriptedToolkit;
using engine::Toolkit;
using engine::ToolkitFunction;
using engine::ToolkitService;
using testing::ElementsAre;

class ConsoleRankings : public WorldTest {
 protected:
  // The scripted toolkit is installed before the services are created and initialised, so that
  // their requests land in it and its events come back to them.
  ConsoleRankings() {
    LoadScene("Console");
    Toolkit::Use(toolkit);
    services = Spawn<ConsoleServices>("ConsoleServices");
    services->InitToolkit();
  }

  // Makes a response the handlers will accept. fill runs before Unlock(), so the response is
  // complete by the time it counts as finished. Where a caller passes Finished(...).get(), the
  // temporary pointer keeps the response alive just until that handler call returns.
  template <class Response>
  static std::shared_ptr<Response> Finished(std::function<void(Response&)> fill = {}) {
    auto response = std::make_shared<Response>();
    // Calling an empty std::function would throw.
    if (fill) fill(*response);
    response->Unlock();
    return response;
  }

  // Counts the callbacks still waiting, across all four maps. It reads them directly, so the test
  // with racing threads calls it only after WaitForEvents().
  std::size_t Pending() const {
    return services->scoreCallbacks.size() + services->rangeCallbacks.size() + services->friendsCallbacks.size() +
           services->usersCallbacks.size();
  }

  // Set by its own initialiser, hence ready before the constructor body hands it to Toolkit::Use.
  const std::shared_ptr<ScriptedToolkit> toolkit = std::make_shared<ScriptedToolkit>();
  Ref<ConsoleServices> services;
};

engine::RankRecord Record(std::int32_t rank, std::string id, std::int64_t score) {
  return {rank, std::move(id), score};
}

TEST_F(ConsoleRankings, RequestsStoreTheirCallbackUnderTheIdAndARefusalStoresNothing) {
  // Of these four users, the request for users' ranks names only accounts 11 and 13: the entry
  // with user -1 and the one with account 0 are left out.
  toolkit->localUsers = {{0, 11}, {-1, 12}, {1, 0}, {2, 13}};
  services->SetScore(3, 1200, 9, [](std::int32_t) {});
  services->GetRangeOfRanks(3, 1, 10, [](const std::vector<RankEntry>&) {});
  services->GetFriendsRanks(3, 2, [](const std::vector<RankEntry>&) {});
  services->GetUsersRanks(0, [](std::int32_t) {});
  EXPECT_TRUE(services->scoreCallbacks.contains(1) && services->rangeCallbacks.contains(2) &&
              services->friendsCallbacks.contains(3) && services->usersCallbacks.contains(4));
  EXPECT_EQ(log.Count("Rankings: users' ranks asked for, request 4"), 1);
  EXPECT_THAT(toolkit->Requests(),
              testing::IsSupersetOf({"PrxSetScore user 0 board 3 score 1200", "PrxGetRangeOfRanks user 0 board 3 start 1 count 10",
                                     "PrxGetFriendsRanks user 0 board 3 start 2", "PrxGetUsersRanks user 0 board 0 accounts 11 13"}));

  // Board 1001 and start rank 0 are both refused, so the four callbacks stored above remain the
  // only ones.
  services->SetScore(1001, 1, 0, [](std::int32_t) {});
  services->GetRangeOfRanks(1, 0, 10, [](const std::vector<RankEntry>&) {});
  EXPECT_EQ(Pending(), 4u);
  EXPECT_EQ(log.Count("Toolkit error: the board id is out of range"), 1);
  EXPECT_EQ(log.Count("Toolkit error: the start rank is 0"), 1);
}

TEST_F(ConsoleRankings, ResultsReachTheirCallbackOnceThroughTheToolkitsEvents) {
  toolkit->scoreResult = 7;
  // 5000000000 doesn't fit in 32 bits, so narrowing the score anywhere on the way would change the
  // entry received.
  toolkit->ranks = {Record(1, "Ada", 5000000000), Record(2, "Bo", 12)};
  std::vector<std::int32_t> scores;
  std::vector<RankEntry> entries;
  services->SetScore(1, 5000000000, 0, [&](std::int32_t result) { scores.push_back(result); });
  services->GetRangeOfRanks(1, 1, 2, [&](const std::vector<RankEntry>& got) { entries = got; });
  Step();
  EXPECT_THAT(scores, ElementsAre(7));
  EXPECT_THAT(entries, ElementsAre(RankEntry{1, 0, "Ada", 5000000000}, RankEntry{2, 0, "Bo", 12}));
  EXPECT_EQ(Pending(), 0u);

  // The same id again finds no callback.
  services->OnScoreSet(Finished<engine::SetScoreResponse>().get(), 1);
  EXPECT_EQ(log.Count("Rankings: no callback for the score result"), 1);
  EXPECT_THAT(scores, ElementsAre(7));
}

TEST_F(ConsoleRankings, HandlersIgnoreMissingAndLockedResponses) {
  int calls = 0;
  services->SetScore(1, 1, 0, [&](std::int32_t) { ++calls; });
  const auto locked = std::make_shared<engine::SetScoreResponse>();
  // Taken after the request, so that a line logged by SetScore itself isn't counted.
  const int lines = static_cast<int>(log.lines.size());
  services->OnScoreSet(nullptr, 1);
  services->OnScoreSet(locked.get(), 1);
  services->DispatchRankingResult({ToolkitService::Ranking, ToolkitFunction::SetScore, 1, 0,
                                   Finished<engine::RangeOfRanksResponse>()});  // not of the kind expected
  EXPECT_EQ(static_cast<int>(log.lines.size()), lines);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Pending(), 1u);
}

TEST_F(ConsoleRankings, FriendsArePrintedUpToTheirCountNeverPastTheRecordsHeld) {
  const struct {
    std::int32_t friendCount;
    int printed;
  } cases[] = {{5, 2}, {1, 1}, {0, 0}, {-4, 0}};
  for (const auto& c : cases) {
    log.lines.clear();
    const auto response = Finished<engine::FriendsRanksResponse>([&](engine::FriendsRanksResponse& r) {
      r.friends = {Record(4, "Cy", 40), Record(9, "Di", 20)};
      r.count = 2;
      r.friendCount = c.friendCount;
    });
    // No request has id 99, so the callback is reported missing, yet the entries are still
    // printed. count stays 2 while friendCount varies, so it is friendCount, capped by the two
    // records held, that sets the number: 5 prints two, 1 prints one and -4 prints none.
    services->OnFriendsRanks(response.get(), 99);
    EXPECT_EQ(log.Count("Rankings: no callback for the ranks"), 1);
    EXPECT_EQ(log.Count("Rankings: entry of "), c.printed) << c.friendCount;
  }
  std::vector<RankEntry> got;
  services->GetFriendsRanks(1, 1, [&](const std::vector<RankEntry>& entries) { got = entries; });
  // The request just made has id 1, because the loop above called the handler without making any
  // request.
  services->OnFriendsRanks(
      Finished<engine::FriendsRanksResponse>([](auto& r) { r.friends = {Record(3, "Ed", 1)}; }).get(), 1);
  EXPECT_THAT(got, ElementsAre(RankEntry{3, 0, "Ed", 1}));
}

TEST_F(ConsoleRankings, TheUsersCallbackRunsAtMostOnceForTheFirstValidPrimaryUser) {
  const struct {
    std::vector<engine::UserRankRecord> users;
    std::int32_t userCount;
    std::vector<std::int32_t> ranks;
    int noCallbackLines;
  } cases[] = {
      {{{1, true, 5}, {2, true, 6}}, 2, {}, 0},       // no user 0: nothing at all
      {{{0, false, 5}, {0, true, 8}}, 2, {8}, 0},     // the invalid record is passed over
      {{{0, true, 3}, {0, true, 4}}, 2, {3}, 1},      // the second finds no callback
      {{{0, true, 3}}, 5, {3}, 0},                    // a count past the records
      {{{0, true, 3}}, 0, {}, 0},                     // no count: stop
      {{{0, true, 3}}, -1, {}, 0},
  };
  for (const auto& c : cases) {
    log.lines.clear();
    std::vector<std::int32_t> ranks;
    services->GetUsersRanks(0, [&](std::int32_t rank) { ranks.push_back(rank); });
    // Ids rise with each request, so the greatest key belongs to the request just made.
    const std::int32_t requestId = services->usersCallbacks.rbegin()->first;
    services->OnUsersRanks(Finished<engine::UsersRanksResponse>([&](auto& r) {
                             r.users = c.users;
                             r.userCount = c.userCount;
                           }).get(),
                           requestId);
    EXPECT_EQ(ranks, c.ranks) << c.userCount;
    EXPECT_EQ(log.Count("Rankings: no callback for the user's rank"), c.noCallbackLines) << c.userCount;
    // A case that runs no callback would otherwise leave it in the map for the next one.
    services->usersCallbacks.clear();
  }
}

TEST_F(ConsoleRankings, RequestsRacingTheToolkitThreadCallEachCallbackOnce) {
  toolkit->delivery = ScriptedToolkit::Delivery::Free;
  constexpr int kRequests = 300;
  // The callbacks run on the toolkit's thread, hence the atomics. One counter per request tells a
  // double call from a missed one, which could cancel out in a shared total.
  std::vector<std::atomic<int>> calls(kRequests);
  std::atomic<int> onMainThread = 0;
  for (int i = 0; i < kRequests; ++i) {
    // i is captured by value because the loop moves on. The counters are captured by reference and
    // must outlive the last event, which the wait after the loop ensures.
    const auto done = [&calls, &onMainThread, i] {
      ++calls[static_cast<std::size_t>(i)];
      engine::MainThread::Post([&onMainThread] { ++onMainThread; });
    };
    switch (i % 3) {
      case 0:
        services->SetScore(1, i, 0, [done](std::int32_t) { done(); });
        break;
      case 1:
        services->GetRangeOfRanks(1, 1, 5, [done](const std::vector<RankEntry>&) { done(); });
        break;
      default:
        services->GetFriendsRanks(1, 1, [done](const std::vector<RankEntry>&) { done(); });
        break;
    }
  }
  toolkit->WaitForEvents();
  for (int i = 0; i < kRequests; ++i) EXPECT_EQ(calls[static_cast<std::size_t>(i)], 1) << i;
  EXPECT_EQ(Pending(), 0u);
  // The main thread's step of the frame, without a frame: the services' start would make a request of its
  // own, whose answer would race the end of the test.
  engine::MainThread::RunPosted();
  EXPECT_EQ(onMainThread, kRequests);
}

TEST_F(ConsoleRankings, DestroyingTheServicesMidDeliveryWaitsForItAndDropsTheRest) {
  toolkit->delivery = ScriptedToolkit::Delivery::Free;
  std::atomic<bool> inside = false;
  std::atomic<int> calls = 0;
  services->SetScore(1, 1, 0, [&](std::int32_t) {
    inside = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ++calls;
  });
  while (!inside) std::this_thread::yield();
  // Runs while the callback is asleep. The count rises only after the sleep, so finding 1 right
  // after this line shows that destruction waited for the callback to end.
  engine::DestroyImmediate(&services->gameObject());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(toolkit->HasEventHandler());
  Step();  // the object's memory goes; no event may reach it after this
  (void)toolkit->SetScore({}, std::make_shared<engine::SetScoreResponse>());
  // The request above went straight to the toolkit, and with no event handler left its answer
  // can't raise the count.
  toolkit->WaitForEvents();
  EXPECT_EQ(calls, 1);
}

}  // namespace
