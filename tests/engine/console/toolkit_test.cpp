/*
 * Checks the console toolkit and the saved-game wrapper through their replaceable current modules.
 * Tests start with modules that refuse, and put scripted ones in place with Use or from JSON. A
 * scripted toolkit must be initialised with success before it accepts requests; it then hands out
 * request ids and delivers the responses to a handler on a thread of its own. That is why the
 * event tests care about when a handler runs, on which thread, and how it is removed.
 */
#include "engine/console/toolkit.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/console/console_data.h"
#include "engine/console/saved_games.h"
#include "engine/console/scripted_toolkit.h"
#include "tests/support/world_test.h"

namespace {

using engine::ScriptedToolkit;
using engine::Toolkit;
using engine::ToolkitError;
using engine::ToolkitEvent;
using testing::ElementsAre;

class ConsoleToolkit : public WorldTest {
 protected:
  // Installs the module as the current one and also returns it, so that a test can change its
  // script while the engine's entry point uses the same object.
  std::shared_ptr<ScriptedToolkit> UseScripted() {
    auto toolkit = std::make_shared<ScriptedToolkit>();
    Toolkit::Use(toolkit);
    return toolkit;
  }

  // Goes through Toolkit::Current, so the same request tests whichever module is in place. The
  // user id is left at its default, which the scripted record shows as "user 0".
  static std::int32_t SetScore(std::int32_t board = 1, std::int64_t score = 10) {
    engine::SetScoreRequest request;
    request.boardId = board;
    request.score = score;
    return Toolkit::Current().SetScore(request, std::make_shared<engine::SetScoreResponse>());
  }
};

TEST_F(ConsoleToolkit, TheNullModuleRefusesEveryRequestAndTheWrapperNeverSucceeds) {
  Toolkit& toolkit = Toolkit::Current();
  EXPECT_THROW((void)toolkit.Initialize({}), ToolkitError);
  EXPECT_THROW((void)toolkit.RegisterTrophyPack({}, std::make_shared<engine::EmptyResponse>()), ToolkitError);
  EXPECT_THROW(SetScore(), ToolkitError);
  EXPECT_THROW((void)toolkit.GetLocalLoginUserIds(), ToolkitError);

  // Unlike the toolkit, the wrapper reports refusal through return values, so these calls must not
  // throw.
  engine::SavedGames& wrapper = engine::SavedGames::Current();
  EXPECT_FALSE(wrapper.Initialise());
  EXPECT_NE(wrapper.Exists({}), engine::kSavedGameOk);
  EXPECT_NE(wrapper.Save({}, {}, false), engine::kSavedGameOk);
  EXPECT_FALSE(wrapper.GetGameData());
}

TEST_F(ConsoleToolkit, RequestsRaiseUntilAnInitialisationSucceedsThenGetRisingIds) {
  const auto toolkit = UseScripted();
  // An initialisation that returns normally can still have failed: the flag in its result decides,
  // and requests go on raising after it.
  toolkit->initResult = {false, "0.9"};
  EXPECT_THROW(SetScore(), ToolkitError);
  EXPECT_FALSE(toolkit->Initialize({}).initialized);
  EXPECT_THROW(SetScore(), ToolkitError);

  toolkit->initResult = {true, "1.5"};
  EXPECT_EQ(toolkit->Initialize({}).sdkVersion, "1.5");
  EXPECT_EQ(SetScore(), 1);
  EXPECT_EQ(SetScore(), 2);
  // Gives the last id once more without using up a new one, so the ids run 1, 2, 2, 3.
  toolkit->RepeatNextId();
  EXPECT_EQ(SetScore(), 2);
  EXPECT_EQ(SetScore(7, 99), 3);
  EXPECT_EQ(toolkit->Requests().back(), "PrxSetScore user 0 board 7 score 99");
  EXPECT_EQ(toolkit->Requests().front(), "PrxSetScore user 0 board 1 score 10") << "refused requests are recorded too";
}

TEST_F(ConsoleToolkit, ScriptedFailuresAndTheRankingChecksRaise) {
  const auto toolkit = UseScripted();
  // The key is the name of the native function and the value becomes the text of the exception.
  // The entry stays in force until it is removed, hence the clear before the real initialisation.
  toolkit->failures["PrxValidateToolkit"] = "invalid";
  EXPECT_THROW((void)toolkit->Initialize({}), ToolkitError);
  toolkit->failures.clear();
  (void)toolkit->Initialize({});

  struct Case {
    std::int32_t board, start, count;
    bool refused;
  };
  // Each case sits on a limit: board 1000 passes and 1001 fails, a count of 100 passes while 0 and
  // 101 fail. The start rank is not a plain minimum, since 0 is refused but -1 is accepted.
  for (const Case& c : {Case{1000, 1, 100, false}, Case{1001, 1, 1, true}, Case{1, 0, 1, true},
                        Case{1, 1, 0, true}, Case{1, 1, 101, true}, Case{1, -1, 1, false}}) {
    engine::RangeOfRanksRequest request;
    request.boardId = c.board;
    request.startRank = c.start;
    request.count = c.count;
    const auto call = [&] {
      return toolkit->GetRangeOfRanks(request, std::make_shared<engine::RangeOfRanksResponse>());
    };
    if (c.refused) {
      EXPECT_THROW(call(), ToolkitError) << c.board << " " << c.start << " " << c.count;
    } else {
      EXPECT_NO_THROW(call()) << c.board << " " << c.start << " " << c.count;
    }
  }
  engine::UsersRanksRequest users;
  // The limit here is one higher than for a range: 101 accounts pass and the 102nd is refused.
  // Repeated ids count separately, as the list holds the same account throughout.
  users.accountIds.assign(101, 5);
  EXPECT_NO_THROW(toolkit->GetUsersRanks(users, std::make_shared<engine::UsersRanksResponse>()));
  users.accountIds.push_back(5);
  EXPECT_THROW(toolkit->GetUsersRanks(users, std::make_shared<engine::UsersRanksResponse>()), ToolkitError);
  toolkit->failures["PrxSetScore"] = "busy";
  // Caught by hand to compare the message, which EXPECT_THROW cannot do. ADD_FAILURE is reached
  // only if nothing was raised.
  try {
    SetScore();
    ADD_FAILURE();
  } catch (const ToolkitError& error) {
    EXPECT_STREQ(error.what(), "busy");
  }
}

TEST_F(ConsoleToolkit, EventsComeOnTheToolkitThreadAtTheFramePointFinishedLockedOrAbsent) {
  const auto toolkit = UseScripted();
  (void)toolkit->Initialize({});
  toolkit->scoreResult = 4;
  // Locked delivers a response object that is not ready to be read, while Absent delivers an event
  // whose response is null. A handler has to tell these apart from a finished response.
  toolkit->answers["PrxGetRangeOfRanks"] = ScriptedToolkit::Answer::Locked;
  toolkit->answers["PrxUnlockTrophy"] = ScriptedToolkit::Answer::Absent;
  struct Seen {
    engine::ToolkitFunction function;
    std::int32_t requestId;
    bool hasResponse, locked;
    std::int32_t result;
    std::thread::id thread;
  };
  std::vector<Seen> seen;  // written on the toolkit's thread while the main thread waits
  toolkit->SetEventHandler([&](const ToolkitEvent& event) {
    // The cast gives null both for a missing response and for one of another type, so -1 in
    // `result` marks an event that carries no score.
    const auto* score = dynamic_cast<const engine::SetScoreResponse*>(event.response.get());
    seen.push_back({event.function, event.requestId, event.response != nullptr,
                    event.response && event.response->locked(), score ? score->result : -1,
                    std::this_thread::get_id()});
  });
  // The order of the three requests fixes the indices checked below: score, ranks, trophy.
  SetScore();
  (void)toolkit->GetRangeOfRanks({}, std::make_shared<engine::RangeOfRanksResponse>());
  (void)toolkit->UnlockTrophy({}, std::make_shared<engine::EmptyResponse>());
  EXPECT_TRUE(seen.empty()) << "never inside the request";
  // The frame waits for the toolkit's thread to finish delivering, so `seen` can be read
  // afterwards without a lock.
  Step();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].requestId, 1);
  EXPECT_FALSE(seen[0].locked);
  EXPECT_EQ(seen[0].result, 4);
  EXPECT_NE(seen[0].thread, std::this_thread::get_id());
  EXPECT_TRUE(seen[1].locked);
  EXPECT_FALSE(seen[2].hasResponse);
  EXPECT_EQ(seen[2].function, engine::ToolkitFunction::UnlockTrophy);
}

TEST_F(ConsoleToolkit, ClearingTheHandlerWaitsOutADeliveryInProgress) {
  const auto toolkit = UseScripted();
  (void)toolkit->Initialize({});
  // Free delivery does not wait for a frame. The loop below depends on it, because this test never
  // calls Step and would otherwise spin forever.
  toolkit->delivery = ScriptedToolkit::Delivery::Free;
  std::atomic<bool> inside = false;
  std::atomic<bool> finished = false;
  const std::uint64_t registration = toolkit->SetEventHandler([&](const ToolkitEvent&) {
    inside = true;
    // Keeps the handler busy long enough for the clear to start while it is still running. A clear
    // that returned at once would find `finished` still false.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finished = true;
  });
  SetScore();
  while (!inside) std::this_thread::yield();
  // Has to block until the running call is over: the handler refers to locals of this function,
  // and a caller may destroy such state as soon as the clear returns.
  toolkit->ClearEventHandler(registration);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(toolkit->HasEventHandler());

  // A later registration is not taken away by an earlier one's name.
  const std::uint64_t second = toolkit->SetEventHandler([](const ToolkitEvent&) {});
  // The number names one registration, not the handler slot. An owner that clears late therefore
  // cannot remove the handler of its successor.
  toolkit->ClearEventHandler(registration);
  EXPECT_TRUE(toolkit->HasEventHandler());
  toolkit->ClearEventHandler(second);
  EXPECT_FALSE(toolkit->HasEventHandler());
}

TEST_F(ConsoleToolkit, TheScriptedWrapperKeepsItsHandlersAndRaisesOnTheMainThread) {
  const auto wrapper = std::make_shared<engine::ScriptedSavedGames>();
  engine::SavedGames::Use(wrapper);
  std::vector<std::string> messages;
  wrapper->Register(engine::SavedGamesEvent::Message,
                    [&](const engine::SavedGamesEventData& data) { messages.push_back(data.message); });
  wrapper->initialises = false;
  EXPECT_FALSE(wrapper->Initialise());
  // Raise works although Initialise has just failed, and it only queues the event: the message is
  // delivered by the next Step. It leaves no entry in Calls, whereas the failed Initialise does.
  wrapper->Raise(engine::SavedGamesEvent::Message, {"hello", 0, std::nullopt});
  wrapper->Raise(engine::SavedGamesEvent::Saved);  // no handler: nothing
  EXPECT_TRUE(messages.empty());
  Step();
  EXPECT_THAT(messages, ElementsAre("hello"));
  EXPECT_THAT(wrapper->Calls(), ElementsAre("Register Message", "PrxSavedGamesInitialise"));
}

TEST_F(ConsoleToolkit, GameDataPutsTheScriptedModulesInPlace) {
  engine::LoadConsoleModules(engine::DataValue::Parse(R"({
    "toolkit": {"delivery": "free", "initialises": false, "sdkVersion": "3.1", "failures": {"PrxSetScore": "busy"},
                "answers": {"PrxGetRangeOfRanks": "absent"}, "ranks": [{"rank": 2, "onlineId": "Ada", "score": 9}],
                "friendCount": -1, "localUsers": [{"userId": 4, "accountId": 8}]},
    "savedGames": {"initialises": false}})",
                                                      "console.json"));
  // The casts prove that loading the data replaced the current modules, since the null ones are of
  // other types. ASSERT stops the test here, before a null pointer would be used.
  auto* toolkit = dynamic_cast<ScriptedToolkit*>(&Toolkit::Current());
  ASSERT_NE(toolkit, nullptr);
  EXPECT_EQ(toolkit->delivery, ScriptedToolkit::Delivery::Free);
  EXPECT_FALSE(toolkit->initResult.initialized);
  EXPECT_EQ(toolkit->initResult.sdkVersion, "3.1");
  EXPECT_EQ(toolkit->failures.at("PrxSetScore"), "busy");
  EXPECT_EQ(toolkit->answers.at("PrxGetRangeOfRanks"), ScriptedToolkit::Answer::Absent);
  EXPECT_EQ(toolkit->ranks.at(0).onlineId, "Ada");
  EXPECT_EQ(toolkit->friendCount, -1);
  EXPECT_EQ(toolkit->localUsers.at(0).accountId, 8u);
  auto* wrapper = dynamic_cast<engine::ScriptedSavedGames*>(&engine::SavedGames::Current());
  ASSERT_NE(wrapper, nullptr);
  EXPECT_FALSE(wrapper->initialises);

  // One mistake each: an unknown delivery name, an unknown field, a negative account id and an
  // unknown section. Negative numbers are not refused in general, as the friend count of -1 above
  // is accepted.
  for (const char* bad : {R"({"toolkit": {"delivery": "later"}})", R"({"toolkit": {"speed": 1}})",
                          R"({"toolkit": {"localUsers": [{"userId": 0, "accountId": -2}]}})", R"({"network": {}})"}) {
    EXPECT_THROW(engine::LoadConsoleModules(engine::DataValue::Parse(bad, "console.json")), engine::DataError) << bad;
  }
}

}  // namespace

