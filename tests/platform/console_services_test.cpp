/*
 * Checks how ConsoleServices starts, with and without a working toolkit, and how it handles
 * trophies, gamepad slots and toolkit events. A ScriptedToolkit records requests as text and can
 * be told to fail. Tests either let Start run by stepping frames or spawn the services and call
 * InitToolkit or OnAsyncEvent directly. Results are read from the toolkit's requests, the log and
 * the on-screen message lines.
 */
#include "platform/console_services.h"

#include <gmock/gmock.h>

#include "core/config.h"
#include "core/gamepad_input.h"
#include "core/screen_message_log.h"
#include "engine/console/saved_games.h"
#include "engine/console/scripted_toolkit.h"
#include "engine/input/input.h"
#include "engine/rendering/cursor.h"
#include "tests/support/world_test.h"

namespace {

using engine::Color;
using engine::Ref;
using engine::SavedGames;
using engine::ScriptedToolkit;
using engine::Toolkit;
using engine::ToolkitEvent;
using engine::ToolkitFunction;
using engine::ToolkitService;
using testing::ElementsAre;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

class ConsoleServicesTest : public WorldTest {
 protected:
  ConsoleServicesTest() {
    // Start loads the boot scene by this name, so an empty one is registered for the load to
    // succeed.
    engine::SceneManager::AddScene(std::string(config::kBootSceneName), [] {});
    LoadScene("Console");
  }

  /// Services that the test does not let start (it steps no frame), so that nothing loads the boot scene.
  Ref<ConsoleServices> MakeServices() {
    return Spawn<ConsoleServices>("ConsoleServices");
  }

  // Must run before InitToolkit, which talks to the toolkit in use at that moment. A second call
  // replaces the toolkit and with it the recorded requests.
  std::shared_ptr<ScriptedToolkit> UseToolkit() {
    toolkit = std::make_shared<ScriptedToolkit>();
    Toolkit::Use(toolkit);
    return toolkit;
  }

  std::shared_ptr<ScriptedToolkit> toolkit;
};

TEST_F(ConsoleServicesTest, StartWithoutAToolkitWritesTheRefusalInRedAndStillLoadsTheBootScene) {
  const Ref<ConsoleServices> services = Spawn<ConsoleServices>("ConsoleServices");
  // Two frames: Start runs in the first and the scene it asked for is active after the second.
  Step(2);
  EXPECT_EQ(engine::SceneManager::activeScene().name, config::kBootSceneName);
  ASSERT_FALSE(ScreenMessageLog::Lines().empty());
  const ScreenMessageLog::Line line = ScreenMessageLog::Lines().back();
  EXPECT_EQ(line.text, "Toolkit error: there is no console toolkit");
  EXPECT_EQ(line.colour, kRed);
  EXPECT_EQ(log.Count("Console services: starting the game"), 1);
  EXPECT_FALSE(engine::Cursor::visible);
  EXPECT_FALSE(engine::Input::simulateMouseWithTouches);
  EXPECT_TRUE(services->mainStore && services->secondStore);
  EXPECT_TRUE(services) << "kept across the load";
}

// Ids are positions counted from 1, so index 16 gives 17. The comparison is case-sensitive, and a
// miss gives -1 with one log line.
TEST_F(ConsoleServicesTest, TrophyNamesGiveTheirPositionExactlyElseMinusOneAndALine) {
  const struct {
    std::string_view name;
    std::int32_t id;
  } cases[] = {
      {config::kTrophyNames.front(), 1},
      {config::kTrophyNames[16], 17},
      {config::kSpawnAchievement, 34},
      {"FIRST_STEPS", -1},
      {"", -1},
  };
  for (const auto& c : cases) {
    // The log grows from case to case, so each one is measured against the count before it.
    const int before = log.Count("there is no trophy named");
    EXPECT_EQ(ConsoleServices::TrophyIdFromName(c.name), c.id) << c.name;
    EXPECT_EQ(log.Count("there is no trophy named"), before + (c.id < 0 ? 1 : 0)) << c.name;
  }
}

TEST_F(ConsoleServicesTest, InitToolkitStartsItThenTheSavedGamesAndUnlocksGoOutEvenForAnUnknownName) {
  UseToolkit()->initResult = {true, "2.0"};
  const auto wrapper = std::make_shared<engine::ScriptedSavedGames>();
  SavedGames::Use(wrapper);
  const Ref<ConsoleServices> services = MakeServices();

  // Without trophies the call sends nothing, not even a request for a valid name.
  services->UnlockTrophyByName("first_steps");
  EXPECT_TRUE(toolkit->Requests().empty()) << "no trophies before the toolkit's start-up";

  services->InitToolkit();
  EXPECT_TRUE(services->toolkitReady);
  EXPECT_EQ(services->toolkitInitResult->sdkVersion, "2.0");
  EXPECT_EQ(log.Count("Console services: toolkit version 2.0"), 1);
  // The saved games get one call more than there are event kinds, and only after the toolkit has
  // started.
  EXPECT_EQ(wrapper->Calls().size(), engine::kSavedGamesEventCount + 1);
  services->UnlockTrophyByName("cellar_opened");
  // The different capitals match no name, yet the request still goes out, carrying trophy -1.
  services->UnlockTrophyByName("Cellar_Opened");
  EXPECT_THAT(toolkit->Requests(),
              ElementsAre("PrxInitialize threads (0, 0) polls 60 pool (0, true)", "PrxValidateToolkit",
                          "PrxUnlockTrophy user 0 trophy 3", "PrxUnlockTrophy user 0 trophy -1"));
  const auto lines = ScreenMessageLog::Lines();
  ASSERT_GE(lines.size(), 2u);
  // Each of the two unlocks wrote a screen line, so the one before the last belongs to the first
  // unlock.
  EXPECT_EQ(lines[lines.size() - 2].text, "Trophy unlock requested, request 1");
  EXPECT_EQ(lines[lines.size() - 2].colour, kWhite);
  EXPECT_TRUE(toolkit->HasEventHandler());
  engine::DestroyImmediate(&services->gameObject());
  EXPECT_FALSE(toolkit->HasEventHandler()) << "the handler goes with its object";
}

// A start can fail in two ways, by returning an unsuccessful result or by raising a toolkit error.
// Both leave toolkitReady false and the saved games untouched, but still create the trophies.
TEST_F(ConsoleServicesTest, AFailedStartStillMakesTheTrophiesButNotTheSavedGames) {
  for (const bool refused : {false, true}) {
    UseToolkit()->initResult = {false, "1.0"};
    if (refused) toolkit->failures["PrxInitialize"] = "no network";
    const auto wrapper = std::make_shared<engine::ScriptedSavedGames>();
    SavedGames::Use(wrapper);
    const Ref<ConsoleServices> services = MakeServices();
    services->InitToolkit();
    EXPECT_FALSE(services->toolkitReady);
    EXPECT_TRUE(services->trophies);
    EXPECT_TRUE(wrapper->Calls().empty());
    EXPECT_EQ(log.Count(refused ? "Toolkit error: no network" : "the toolkit failed to initialise"), 1);
    // Removes this round's services before the next round spawns its own.
    engine::DestroyImmediate(&services->gameObject());
  }
}

TEST_F(ConsoleServicesTest, FillPutsEachPadInTheSlotOfItsIndexInListOrderAndNeverClears) {
  const auto pad = [](std::int32_t index) {
    return Spawn<GamepadInput>("Pad", [index](GamepadInput& gamepad) { gamepad.joystickIndex = index; });
  };
  // Two pads share index 1, so the later one wins. Indices -1 and 4 lie outside the slots 0 to 3
  // and are skipped without an error.
  const Ref<GamepadInput> first = pad(1), second = pad(1), skipped = pad(-1), far = pad(4), last = pad(3);
  ConsoleUserSlots::Fill({first, second, skipped, far, last});
  EXPECT_EQ(ConsoleUserSlots::Slot(0), nullptr);
  EXPECT_EQ(ConsoleUserSlots::Slot(1), second);
  EXPECT_EQ(ConsoleUserSlots::Slot(3), last);
  ConsoleUserSlots::Fill({pad(0)});
  // The second Fill names only slot 0, and slot 1 keeps its pad because slots are overwritten but
  // never emptied.
  EXPECT_EQ(ConsoleUserSlots::Slot(1), second);
  EXPECT_NE(ConsoleUserSlots::Slot(0), nullptr);
  EXPECT_EQ(ConsoleUserSlots::Slot(4), nullptr);

  // The start-up takes the pads on the services object itself, not on its children.
  const Ref<ConsoleServices> services = MakeServices();
  services->gameObject().AddComponent<GamepadInput>([](GamepadInput& gamepad) { gamepad.joystickIndex = 2; });
  const auto child = engine::GameObject::Create("Child");
  child->transform().SetParent(&services->transform());
  child->AddComponent<GamepadInput>([](GamepadInput& gamepad) { gamepad.joystickIndex = 3; });
  services->InitToolkit();
  EXPECT_EQ(ConsoleUserSlots::Slot(2)->gameObject().name(), "ConsoleServices");
  // The child's pad also claims index 3. The slot still holds the earlier pad, so children were
  // not searched.
  EXPECT_EQ(ConsoleUserSlots::Slot(3), last);
}

TEST_F(ConsoleServicesTest, EventsAreLoggedAndOnlyThoseWithAResponseGoFurther) {
  const Ref<ConsoleServices> services = MakeServices();
  // The null response makes this event stop after its log line.
  ToolkitEvent event{ToolkitService::Trophies, ToolkitFunction::UnlockTrophy, 5, 0, nullptr};
  services->OnAsyncEvent(event);
  EXPECT_EQ(log.Count("Console services: event of service Trophies, function UnlockTrophy, request 5, user 0"), 1);
  EXPECT_EQ(log.Count("response of"), 0);

  auto response = std::make_shared<engine::EmptyResponse>();
  response->returnCode = -3;
  response->serverError = true;
  event.response = response;
  services->OnAsyncEvent(event);
  EXPECT_EQ(log.Count("Console services: response of UnlockTrophy returned -3"), 1);
  EXPECT_EQ(log.Count("the server reported an error"), 1);

  // A ranking event of another function is logged and ignored.
  const int lines = static_cast<int>(log.lines.size());
  // It carries the same response as before, but only the event line is added, so the response was
  // not looked at. The function is logged by its number.
  services->OnAsyncEvent({ToolkitService::Ranking, static_cast<ToolkitFunction>(84), 6, 0, response});
  EXPECT_EQ(static_cast<int>(log.lines.size()), lines + 1);
  EXPECT_EQ(log.Count("function 84"), 1);
}

TEST_F(ConsoleServicesTest, ACallbackThatThrowsIsLoggedWithItsTypeAndTheEventDropped) {
  UseToolkit();
  (void)toolkit->Initialize({});
  const Ref<ConsoleServices> services = MakeServices();
  // The two callbacks throw different types to reach both handlers: a toolkit error gets a line of
  // its own, another exception one that includes its type.
  services->SetScore(1, 5, 0, [](std::int32_t) { throw std::out_of_range("no such rank"); });
  services->SetScore(1, 6, 0, [](std::int32_t) { throw engine::ToolkitError("gone"); });
  auto response = std::make_shared<engine::SetScoreResponse>();
  response->Unlock();
  // Events find their callback by request number: 1 and 2 are the two SetScore calls above, in
  // order. An exception must not leave OnAsyncEvent, or the second event would never be handled.
  services->OnAsyncEvent({ToolkitService::Ranking, ToolkitFunction::SetScore, 1, 0, response});
  services->OnAsyncEvent({ToolkitService::Ranking, ToolkitFunction::SetScore, 2, 0, response});
  EXPECT_EQ(log.Count("Console services: error in an event: no such rank"), 1);
  EXPECT_EQ(log.Count("out_of_range"), 1);
  EXPECT_EQ(log.Count("Console services: toolkit error in an event: gone"), 1);
}

TEST_F(ConsoleServicesTest, TheInstanceIsTheLastToWakeAndNoneWithALineWithoutOne) {
  EXPECT_FALSE(ConsoleServices::Instance());
  EXPECT_EQ(log.Count("There are no console services"), 1);
  const Ref<ConsoleServices> first = MakeServices();
  const Ref<ConsoleServices> second = MakeServices();
  EXPECT_EQ(ConsoleServices::Instance(), second);
  // Destroying services that are no longer the instance must not clear the newer one.
  engine::DestroyImmediate(&first->gameObject());
  EXPECT_EQ(ConsoleServices::Instance(), second);
}

}  // namespace
