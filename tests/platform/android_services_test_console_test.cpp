/*
 * Runs the services' test console in a scene built here and checks its menus, its messages and the
 * Java calls behind its buttons. A press goes through the console and the bridge to a recording
 * Java side, whose journal the tests compare. Answers come back either by calling the console's
 * loggers directly or from the Java thread through a captured listener. The console remembers
 * loaded ids and the current leaderboard and snapshot in static members, which the tests preset
 * and read. Timing matters throughout: menus are replaced at the end of a frame, and answers take
 * effect once the main thread runs its posted work.
 */
#include "platform/android_services_test_console.h"

#include <thread>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/platform/bridge_fixture.h"
#include "tests/support/world_test.h"

namespace {

using namespace bridge_fixture;
using Console = AndroidServicesTestConsole;
using engine::GameObject;
using engine::JavaString;
using engine::Ref;
using engine::ui::Button;
using engine::ui::Text;
using testing::HasSubstr;

// Marks the console's own lines in the log, which TakeMessages picks out by this text and returns
// without it.
constexpr std::string_view kPrefix = "Services console: ";

/// What the screen is missing.
struct Faults {
  // With all three false the scene is complete; a test names just the parts it wants left out.
  bool noLogText = false;
  bool noTemplateText = false;
  bool noTemplateButton = false;
};

// The constructor prepares the Java side alone. A test calls StartConsole itself, so it can first
// decide which parts of the scene are missing.
class ConsoleTest : public WorldTest {
 protected:
  ConsoleTest() {
    // Found before the silent one of the bridge's Java side.
    JavaSide::DefineStatic("net.adventure.services.Leaderboards", "loadMetadata", {O, Z, O}, JavaKind::Void,
                           [this](const JavaObject&, const std::vector<JavaValue>& arguments) {
                             // The listener is the third argument, after the activity and a flag.
                             // Keeping it lets a test answer the load later, from the Java thread.
                             listener = arguments[2].As<JavaObject>();
                             return JavaValue();
                           });
    // Has to follow the definition above: in the other order the bridge's own loadMetadata would
    // be found first and listener would stay unset.
    DefineBridgeJavaSide(activity);
  }

  /// The console's scene objects, with a placeholder in the menu, and the console, started.
  void StartConsole(Faults faults = {}) {
    // The console looks its objects up by name when it starts and logs an error for one it cannot
    // find, so the scene is built before the console is spawned.
    const Ref<GameObject> canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    if (!faults.noLogText) GameObject::Create("ConsoleLog", &canvas->transform())->AddComponent<Text>();
    menu = GameObject::Create("ConsoleMenu", &canvas->transform());
    // Gives the start something to clear, so that an empty menu afterwards proves the clearing.
    GameObject::Create("Placeholder", &menu->transform());
    // The two sign-in buttons act at once; the other seven each fill the menu with their own
    // entries.
    for (const std::string_view name :
         {"SignInButton", "SignInWithCallbackButton", "AchievementsButton", "EventsButton",
          "LeaderboardsButton", "GameButton", "GamesGroupButton", "SnapshotsButton", "GamesCallsButton"}) {
      GameObject::Create(std::string(name), &canvas->transform())->AddComponent<Button>();
    }
    const Ref<GameObject> buttonTemplate = GameObject::Create("Template", &canvas->transform());
    // The Button belongs on the template itself and the Text on a child of it. Leaving out either
    // one makes the template unusable.
    if (!faults.noTemplateButton) buttonTemplate->AddComponent<Button>();
    if (!faults.noTemplateText)
      GameObject::Create("Label", &buttonTemplate->transform())->AddComponent<Text>();
    // Copies of an inactive object start out inactive, so the console has to switch on each button
    // it makes from the template.
    buttonTemplate->SetActive(false);
    // The template is assigned while spawning, since the step that follows runs the console's
    // start, which already checks it.
    console = Spawn<Console>("Console", [&](Console& c) { c.ButtonTemplate = buttonTemplate; });
    Step();
  }

  // Works for the scene's buttons and for menu entries alike, because an entry's object is named
  // after its label.
  static void Press(const std::string& name) { GameObject::Find(name)->GetComponent<Button>()->Click(); }

  /// The labels of the menu's buttons, once the frame has ended.
  std::vector<std::string> MenuLabels() {
    // The buttons of the replaced menu go at the end of the frame. Without this step they could be
    // counted along with the new ones.
    Step();
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < menu->transform().childCount(); ++i) {
      const GameObject& button = menu->transform().GetChild(i)->gameObject();
      // Press relies on the object's name while the screen shows the text, so the two have to
      // agree.
      EXPECT_EQ(button.GetComponentInChildren<Text>()->text, button.name());
      labels.push_back(button.name());
    }
    return labels;
  }

  /// The console's messages since the last call, without the prefix.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> messages;
    // Lines without the prefix are skipped here, but the clear below drops them as well. A test
    // that wants them must read the log before calling this.
    for (const std::string& line : log.lines) {
      if (line.starts_with(kPrefix)) messages.push_back(line.substr(kPrefix.size()));
    }
    log.lines.clear();
    return messages;
  }

  // Made by its initialiser, so it already exists when the constructor's body passes it to the
  // bridge's Java side. Its class name is the Activity seen in the expected calls.
  const JavaObject activity = JavaSide::NewObject("Activity");
  /// The proxy of the last leaderboards load.
  JavaObject listener;
  // This and the console are set by StartConsole. The logger tests do without it and leave both
  // empty, working on the console's static members.
  Ref<GameObject> menu;
  Ref<Console> console;
};

// Each message reaches the log, but the text on the screen is overwritten: after "one" and "two"
// it reads "two".
TEST_F(ConsoleTest, StartsTheServicesClearsTheMenuAndShowsOnlyTheLatestMessage) {
  StartConsole();
  EXPECT_THAT(TakeMessages(), ElementsAre("Starting the games services", "The games services are ready"));
  // Starting makes a single static call, which hands over the activity.
  EXPECT_THAT(Journal({engine::JavaCall::Kind::CallStatic}),
              ElementsAre("static ServicesBridge.start(Activity)"));
  // The placeholder is gone once the first frame has ended.
  EXPECT_EQ(menu->transform().childCount(), 0);

  Console::Log("one");
  Console::Log("two");
  EXPECT_EQ(GameObject::Find("ConsoleLog")->GetComponent<Text>()->text, "two");
  EXPECT_THAT(TakeMessages(), ElementsAre("one", "two"));
}

// Long menus are checked by size and short ones by label. The labels of the long ones are covered
// by the action table, which presses each entry by its name.
TEST_F(ConsoleTest, MenuButtonsReplaceTheMenuByTheirOwnAtTheEndOfTheFrame) {
  StartConsole();
  Press("LeaderboardsButton");
  EXPECT_EQ(MenuLabels().size(), 15);
  Press("GameButton");
  EXPECT_THAT(MenuLabels(), ElementsAre("Get game", "Load game"));
  Press("GamesGroupButton");
  // The second press comes within the same frame, while the buttons of the first are still waiting
  // to go. Both sets must not survive, or "Load stats" would be listed twice.
  Press("GamesGroupButton");
  EXPECT_THAT(MenuLabels(), ElementsAre("Load stats"));
  Press("AchievementsButton");
  EXPECT_EQ(MenuLabels().size(), 10);
  Press("EventsButton");
  EXPECT_EQ(MenuLabels().size(), 5);
  Press("SnapshotsButton");
  EXPECT_EQ(MenuLabels().size(), 9);
  Press("GamesCallsButton");
  EXPECT_THAT(MenuLabels(), ElementsAre("Show popups", "Hide popups"));
  // The template is inactive, so this would fail for a copy that was never switched on.
  EXPECT_TRUE(GameObject::Find("Show popups")->activeSelf());
}

// Combines two faults. Each is reported once at the start, and using the broken parts afterwards
// adds no further error, so the count stays at 2.
TEST_F(ConsoleTest, AMissingObjectOrAnUnusableTemplateIsOneErrorAndSkipsWhatNeedsIt) {
  StartConsole({.noLogText = true, .noTemplateText = true});
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("finds no object ConsoleLog"),
                                      HasSubstr("ButtonTemplate Template lacks its Text")));
  Press("AchievementsButton");
  // A template without a Text gives no buttons at all, rather than buttons without a label.
  EXPECT_THAT(MenuLabels(), IsEmpty());
  // With no text object on the screen, a message must still reach the log.
  Console::Log("still logged");
  EXPECT_THAT(TakeMessages(), testing::Contains("still logged"));
  EXPECT_EQ(log.errors.size(), 2);
  log.errors.clear();
}

// The other half of the template check. The error comes at the start, before a menu is opened, and
// the press then leaves the menu empty.
TEST_F(ConsoleTest, ATemplateWithoutAButtonBuildsNoMenu) {
  StartConsole({.noTemplateButton = true});
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ButtonTemplate Template lacks its Button")));
  Press("GameButton");
  EXPECT_THAT(MenuLabels(), IsEmpty());
  log.errors.clear();
}

// Fills the console's memory as earlier loads would. The lists hold several ids so that the
// journal shows which were used: actions on a single item take the first, "a" or "e1", while
// loading events by id passes all three.
void PresetLoaded() {
  Console::LoadedAchievementIds = {"a", "b"};
  Console::LoadedEventIds = {"e1", "e2", "e3"};
  Console::CurrentLeaderboardId = "board";
  Console::CurrentSnapshotName = "slot";
  SnapshotMetadataRecord metadata;
  // Kept equal to CurrentSnapshotName, as the console itself leaves the two after a list or a
  // commit.
  metadata.Id = "slot";
  Console::CurrentSnapshotMetadata = metadata;
}

// Resets the same five members that PresetLoaded fills, so nothing of one preset is left when the
// other is applied.
void PresetNothing() {
  Console::LoadedAchievementIds = {};
  Console::LoadedEventIds = {};
  Console::CurrentLeaderboardId = "";
  // Empty rather than none: the two reach Java differently, and a none name has a test of its own.
  Console::CurrentSnapshotName = "";
  Console::CurrentSnapshotMetadata.reset();
}

// One button with what its press should log and call, both with the remembered values there and
// without them.
struct ActionCase {
  // The button whose menu holds the entry; empty for the two sign-in buttons, which stand in the
  // scene itself.
  std::string menuButton;
  std::string label;
  /// With every remembered value there: the messages and the Java call, if any.
  std::vector<std::string> messages;
  // Written as the journal prints it, but without the leading "static ", which the test adds.
  std::string call;
  /// With none: the warning after the announcement ("" for an action that needs nothing) and the
  /// call that still goes ahead.
  std::string warning = "";
  // Read only for a row with a warning. Left empty, it expects the missing value to stop the
  // action before any static call.
  std::string callWhenMissing = "";
};

// These texts are compared word for word with what the console logs, so a change of wording there
// has to be repeated here.
const std::string kNoAchievements = "No achievements are loaded; load them first";
const std::string kNoEvents = "No events are loaded; load them first";
const std::string kNoLeaderboard = "No leaderboard is current; load the leaderboards first";
const std::string kNoSnapshot = "No snapshot is current; list or commit one first";

// One row for each menu entry and for both sign-in buttons. The numbers inside the calls, such as
// 3 steps or a score of 2, are the console's own test values, so changing one there means changing
// its rows here, in the messages as well as in the call.
std::vector<ActionCase> ActionCases() {
  // These have to match the names StartConsole gives the scene's buttons, because the test presses
  // them by name.
  const std::string A = "AchievementsButton", E = "EventsButton", L = "LeaderboardsButton", G = "GameButton",
                    S = "SnapshotsButton";
  // The first message is the announcement and is expected in either state; a second one depends on
  // the remembered value. "Submit score" logs "Submitting a score" and then the line naming board,
  // or the leaderboard warning if no board is current. "Open snapshot" and "Resolve snapshot with
  // data" warn as well but still call the bridge, with an empty name.
  return {
      {"",
       "SignInButton",
       {"Signing in without a callback", "The sign-in was asked for"},
       "SignIn.signInQuietly(Activity)"},
      {"",
       "SignInWithCallbackButton",
       {"Signing in with a callback"},
       "SignIn.signIn(Activity, SignInListener)"},
      {A,
       "Load achievements",
       {"Loading the achievements"},
       "Achievements.load(Activity, true, AchievementsLoadListener)"},
      {A,
       "Show achievements",
       {"Showing the achievements"},
       "Achievements.show(Activity, AchievementsShowListener)"},
      {A,
       "Reveal achievement",
       {"Revealing an achievement", "Revealing a"},
       "Achievements.reveal(Activity, \"a\")",
       kNoAchievements},
      {A,
       "Reveal achievement with callback",
       {"Revealing an achievement", "Revealing with a callback a"},
       "Achievements.revealImmediate(Activity, \"a\", RevealListener)",
       kNoAchievements},
      {A,
       "Increment achievement",
       {"Incrementing an achievement by 3", "Incrementing by 3 steps: a"},
       "Achievements.increment(Activity, \"a\", 3)",
       kNoAchievements},
      {A,
       "Increment achievement with callback",
       {"Incrementing an achievement with a callback by 3", "Incrementing with a callback by 3 steps: a"},
       "Achievements.incrementImmediate(Activity, \"a\", 3, IncrementListener)",
       kNoAchievements},
      {A,
       "Set achievement steps",
       {"Setting an achievement's steps to 3", "Setting to 3 steps: a"},
       "Achievements.setSteps(Activity, \"a\", 3)",
       kNoAchievements},
      {A,
       "Set achievement steps with callback",
       {"Setting an achievement's steps with a callback to 3", "Setting with a callback to 3 steps: a"},
       "Achievements.setStepsImmediate(Activity, \"a\", 3, SetStepsListener)",
       kNoAchievements},
      {A,
       "Unlock achievement",
       {"Unlocking an achievement", "Unlocking a"},
       "Achievements.unlock(Activity, \"a\")",
       kNoAchievements},
      {A,
       "Unlock achievement with callback",
       {"Unlocking an achievement with a callback", "Unlocking with a callback a"},
       "Achievements.unlockImmediate(Activity, \"a\", UnlockListener)",
       kNoAchievements},
      {E, "Load events", {"Loading the events"}, "Events.load(Activity, false, EventsLoadListener)"},
      {E,
       "Load events afresh",
       {"Loading the events afresh"},
       "Events.load(Activity, true, EventsLoadListener)"},
      {E,
       "Load events by id",
       {"Loading the loaded events by id"},
       "Events.loadByIds(Activity, false, String[\"e1\", \"e2\", \"e3\"], EventsLoadListener)",
       kNoEvents},
      {E,
       "Load events by id afresh",
       {"Loading the loaded events by id afresh"},
       "Events.loadByIds(Activity, true, String[\"e1\", \"e2\", \"e3\"], EventsLoadListener)",
       kNoEvents},
      {E,
       "Increment event",
       {"Incrementing the first loaded event"},
       "Events.increment(Activity, \"e1\", 1)",
       kNoEvents},
      {L,
       "Load leaderboards",
       {"Loading the leaderboards"},
       "Leaderboards.loadMetadata(Activity, true, LeaderboardsLoadListener)"},
      {L,
       "Get leaderboards value",
       {"Getting the leaderboards value"},
       "Leaderboards.getIntent(Activity, LeaderboardsIntentListener)"},
      {L,
       "Get leaderboards value 0",
       {"Getting the leaderboards value for 0"},
       "Leaderboards.getIntentForTimeSpan(Activity, 0, LeaderboardsIntentListener)"},
      {L,
       "Get leaderboards value 1",
       {"Getting the leaderboards value for 1"},
       "Leaderboards.getIntentForTimeSpan(Activity, 1, LeaderboardsIntentListener)"},
      {L,
       "Submit score",
       {"Submitting a score", "Submitting to board the score 2"},
       "Leaderboards.submitScore(Activity, \"board\", 2)",
       kNoLeaderboard},
      {L,
       "Submit score with callback",
       {"Submitting a score with a callback", "Submitting with a callback to board the score 2"},
       "Leaderboards.submitScoreImmediate(Activity, \"board\", 2, ScoreSubmitListener)",
       kNoLeaderboard},
      {L,
       "Submit tagged score",
       {"Submitting a tagged score", "Submitting to board the score 2 with a tag"},
       "Leaderboards.submitScore(Activity, \"board\", 2, \"console\")",
       kNoLeaderboard},
      {L,
       "Submit tagged score with callback",
       {"Submitting a tagged score with a callback",
        "Submitting with a callback to board the score 2 with a tag"},
       "Leaderboards.submitScoreImmediate(Activity, \"board\", 2, \"console\", ScoreSubmitListener)",
       kNoLeaderboard},
      {L,
       "Show leaderboards",
       {"Showing the leaderboards"},
       "Leaderboards.showAll(Activity, LeaderboardViewListener)"},
      {L,
       "Show leaderboard",
       {"Showing the current leaderboard"},
       "Leaderboards.show(Activity, \"board\", LeaderboardViewListener)",
       kNoLeaderboard},
      {L,
       "Load leaderboard",
       {"Loading the current leaderboard"},
       "Leaderboards.loadLeaderboardMetadata(Activity, \"board\", true, LeaderboardListener)",
       kNoLeaderboard},
      {L,
       "Load top scores",
       {"Loading the top scores"},
       "Leaderboards.loadTopScores(Activity, \"board\", 2, 10, true, LeaderboardScoresListener)",
       kNoLeaderboard},
      {L,
       "Load player score",
       {"Loading the player's score"},
       "Leaderboards.loadCurrentPlayerScore(Activity, \"board\", 2, LeaderboardScoreListener)",
       kNoLeaderboard},
      {L,
       "Load player-centred scores",
       {"Loading the scores around the player"},
       "Leaderboards.loadPlayerCenteredScores(Activity, \"board\", 2, 10, true, LeaderboardScoresListener)",
       kNoLeaderboard},
      {L,
       "Load more scores",
       {"Loading more scores"},
       "Leaderboards.loadMoreScores(Activity, \"board\", 0L, 10, 0, 2, LeaderboardScoresListener)",
       kNoLeaderboard},
      {G, "Get game", {"Getting the game"}, "Games.getGame(Activity, GameLoadListener)"},
      {G, "Load game", {"Loading the game"}, "Games.loadGame(Activity, GameLoadListener)"},
      {"GamesGroupButton",
       "Load stats",
       {"Loading the stats"},
       "Games.getStats(Activity, false, StatsListener)"},
      {S, "Sign out", {"Signing out"}, "Games.signOut()"},
      {S,
       "Get snapshot size",
       {"Getting the snapshot size limit"},
       "Games.getMaxDataSize(Activity, SnapshotsSizeListener)"},
      {S,
       "Get snapshot size again",
       {"Getting the snapshot size limit again"},
       "Games.getMaxDataSize(Activity, SnapshotsSizeListener)"},
      {S,
       "Commit snapshot",
       {"Committing a snapshot"},
       "Games.commitAndClose(Activity, SnapshotContents, SnapshotChangeBuilderBuilt, true, "
       "SnapshotCommitListener)"},
      {S,
       "Load snapshots",
       {"Loading the snapshots"},
       "Games.loadSnapshots(Activity, true, SnapshotsLoadListener)"},
      {S,
       "Open snapshot by metadata",
       {"Opening the current snapshot by its metadata"},
       "Games.openByMetadata(Activity, SnapshotMetadataBuilderBuilt, SnapshotByMetadataListener)",
       kNoSnapshot},
      {S,
       "Open snapshot",
       {"Opening the current snapshot"},
       "Games.open(Activity, \"slot\", 1, SnapshotOpenListener)",
       kNoSnapshot,
       "Games.open(Activity, \"\", 1, SnapshotOpenListener)"},
      {S,
       "Resolve snapshot with data",
       {"Resolving the current snapshot with data"},
       "Games.resolveConflict(Activity, \"slot\", SnapshotChangeBuilderBuilt, SnapshotContents, "
       "SnapshotOpenListener)",
       kNoSnapshot,
       "Games.resolveConflict(Activity, \"\", SnapshotChangeBuilderBuilt, SnapshotContents, "
       "SnapshotOpenListener)"},
      {S,
       "Delete snapshot",
       {"Deleting the current snapshot"},
       "Games.delete(Activity, SnapshotMetadataBuilderBuilt, SnapshotDeleteListener)",
       kNoSnapshot},
      {"GamesCallsButton", "Show popups", {"Showing the popups"}, "Games.showPopups(Activity)"},
      {"GamesCallsButton", "Hide popups", {"Hiding the popups"}, "Games.hidePopups(Activity)"},
  };
}

// Runs each row twice, first with the remembered values and then without, and compares messages
// and static calls exactly, so an extra message or call fails as surely as a missing one.
TEST_F(ConsoleTest, EveryActionAnnouncesChecksWhatItNeedsAndCallsTheBridgeWithItsTestValues) {
  StartConsole();
  const auto cases = ActionCases();
  // The seven menus have 10, 5, 15, 2, 1, 9 and 2 entries, which makes 44, and the two sign-in
  // buttons bring it to 46. Together with the sizes in the menu test this shows when a new entry
  // has no row.
  ASSERT_EQ(cases.size(), 46);
  for (const ActionCase& action : cases) {
    SCOPED_TRACE(action.label);
    for (const bool loaded : {true, false}) {
      // The remembered values are static and carry over from one press to the next, so each pass
      // sets them again.
      loaded ? PresetLoaded() : PresetNothing();
      if (!action.menuButton.empty()) Press(action.menuButton);
      // Lets the previous menu's buttons go before the press by name, which could otherwise find
      // one that is about to disappear.
      Step();
      (void)TakeMessages();
      // Starting the console and opening the menu are now out of both the messages and the
      // journal, so what is compared below comes from this one press.
      JavaSide::ClearJournal();
      Press(action.label);

      std::vector<std::string> messages = action.messages;
      std::string call = action.call;
      // With a needed value missing, the announcement stays, the warning takes the place of what
      // followed it, and the call becomes callWhenMissing. A row without a warning expects the
      // same in both states.
      if (!loaded && !action.warning.empty()) {
        messages = {action.messages.front(), action.warning};
        call = action.callWhenMissing;
      }
      EXPECT_EQ(TakeMessages(), messages) << (loaded ? "loaded" : "nothing loaded");
      const auto statics = Journal({engine::JavaCall::Kind::CallStatic});
      if (call.empty()) {
        EXPECT_THAT(statics, IsEmpty());
      } else {
        // Exactly one static call is expected. Objects made and methods called on the way are
        // other kinds of journal entry and do not count here.
        EXPECT_THAT(statics, ElementsAre("static " + call));
      }
    }
  }
  // The Java side has no sign-out here: the button's guard logs it; so for none of the others.
  const auto errors = TakeUnhandledErrors();
  // The sign-out call is journalled although it fails, so its row passes the comparison above like
  // the others and leaves just this error behind.
  EXPECT_THAT(errors, testing::Each(HasSubstr("Sign out (Button)")));
  log.errors.clear();
}

// None and empty both count as no current snapshot and give the same warning, but Java must
// receive a null string for the one and "" for the other.
TEST_F(ConsoleTest, ANoneSnapshotNameWarnsAndReachesTheBridgeAsItIs) {
  StartConsole();
  PresetNothing();
  // Set after PresetNothing, which would put the empty string back.
  Console::CurrentSnapshotName = std::nullopt;
  Press("SnapshotsButton");
  Step();
  (void)TakeMessages();
  JavaSide::ClearJournal();
  Press("Open snapshot");
  EXPECT_THAT(TakeMessages(), ElementsAre("Opening the current snapshot", kNoSnapshot));
  EXPECT_THAT(Journal({engine::JavaCall::Kind::CallStatic}),
              ElementsAre("static Games.open(Activity, (String) null, 1, SnapshotOpenListener)"));

  // Metadata without a name: the warning, and the call with the metadata.
  Console::CurrentSnapshotMetadata = SnapshotMetadataRecord();
  // In the action table this entry makes no call, because there is no metadata at all. Here a
  // record exists and merely lacks a name, so the warning is logged and the call goes ahead.
  Press("Delete snapshot");
  EXPECT_THAT(TakeMessages(), ElementsAre("Deleting the current snapshot", kNoSnapshot));
  // Reading the journal does not empty it, so the two are the earlier open and this delete.
  EXPECT_EQ(Journal({engine::JavaCall::Kind::CallStatic}).size(), 2);
}

// A second commit must not reuse the contents or the builder of the first, so each pair of new
// objects appears twice, in the same order.
TEST_F(ConsoleTest, EachCommitBuildsItsOwnRecords) {
  StartConsole();
  Press("SnapshotsButton");
  Step();
  JavaSide::ClearJournal();
  Press("Commit snapshot");
  Press("Commit snapshot");
  // The bytes of "Committed from the console".
  std::string bytes;
  // The journal prints a byte array as numbers parted by commas, so the text is brought into that
  // form: its first two letters, "Co", become "67, 111".
  for (const char c : std::string_view("Committed from the console"))
    bytes += fmt::format("{}{}", bytes.empty() ? "" : ", ", int{c});
  const std::string contents = "new SnapshotContents(byte[" + bytes + "])";
  EXPECT_THAT(Journal({engine::JavaCall::Kind::New}),
              ElementsAre(contents, "new SnapshotChangeBuilder()", contents, "new SnapshotChangeBuilder()"));
  // Once for each builder: a second commit that skipped its settings would leave a single call.
  EXPECT_THAT(Journal({engine::JavaCall::Kind::Call}),
              testing::Contains("call SnapshotChangeBuilder.setPlayedTimeMillis(600L)").Times(2));
}

// The loggers, called as the proxies call them.

class LoggerTest : public ConsoleTest {
 protected:
  /// What the logger logs once the main thread has its work.
  std::vector<std::string> Logged(const std::function<void()>& answer) {
    (void)TakeMessages();
    // A logger called by a proxy runs on the Java thread, so it may do no more than post its work.
    // The first check proves that nothing is logged by the call itself; running the posted work
    // then stands in for a frame.
    answer();
    EXPECT_THAT(TakeMessages(), IsEmpty()) << "logged before the main thread took it over";
    engine::MainThread::RunPosted();
    return TakeMessages();
  }

  // The console's own loggers rather than new ones, so what they remember ends up in the static
  // members the tests read.
  AndroidServicesTestConsoleLoggers& loggers = Console::Loggers;
};

// These are the two player fields that show in the log: an event line prints both as "Ada (p1)", a
// snapshot line just "Ada".
PlayerRecord SomePlayer() {
  PlayerRecord player;
  player.Text1 = "Ada";
  player.Text2 = "p1";
  return player;
}

// Without the flag, player and game stay none, and the snapshot line leaves their places blank:
// "player , modified 5" and "game " at the end.
SnapshotMetadataRecord SomeMetadata(std::string id, bool withPlayerAndGame = false) {
  SnapshotMetadataRecord metadata;
  metadata.Id = std::move(id);
  metadata.Text1 = "title";
  metadata.Long1 = 5;
  metadata.Long2 = 6;
  metadata.Text2 = "chapter";
  if (withPlayerAndGame) {
    metadata.Player = SomePlayer();
    // The game is optional, so it needs a value before a field can be set through the arrow.
    metadata.Game = GameRecord();
    metadata.Game->Text3 = "Demo";
  }
  return metadata;
}

// Calls loggers with prepared answers and compares the whole text. Fields not set here print as
// nothing, 0 or False, which is why some expected lines have gaps such as "token , server code ,".
TEST_F(LoggerTest, EachLoggerLogsItsFormatOnTheMainThread) {
  SignInAccountRecord account;
  account.Text1 = "Ada";
  account.Text5 = "id";
  // A none string must print as empty text and not stop the line from being built.
  account.Text6 = std::nullopt;
  account.Text12 = "x";
  LeaderboardScoreRecord score;
  score.Text1 = "1st";
  // Each number has its own place in the line: Long2 is the rank, Int1 the span and Long1 the
  // score, giving "1st (rank 1, span 2): 900, tag tag". Different values reveal fields that were
  // swapped.
  score.Long2 = 1;
  score.Int1 = 2;
  score.Long1 = 900;
  score.Text3 = "tag";
  LeaderboardRecord board;
  board.Id = "b";
  board.Text1 = "Fastest";
  board.Int1 = 1;
  EventRecord event;
  event.Id = "e";
  event.Long1 = 7;
  event.Flag1 = true;
  // Copied before the player is set, so the first event still has none and prints "player  ()".
  EventRecord withPlayer = event;
  withPlayer.Player = SomePlayer();
  GameRecord game;
  game.Int1 = 12;
  game.Text3 = "Demo";
  GamesGroupRecord stats;
  // One half is exact in a float, so the expected text needs no rounding.
  stats.Real1 = 0.5f;
  stats.Int4 = 4;
  SnapshotOpenResultRecord opened;
  opened.Snapshot = SnapshotRecord();
  opened.Snapshot->Metadata = SomeMetadata("slot");
  // Has a snapshot but no metadata, which is logged differently from a result without any
  // snapshot: that one is reported as a conflict.
  SnapshotOpenResultRecord noMetadata;
  noMetadata.Snapshot = SnapshotRecord();
  ScoreSubmissionRecord submission;
  submission.LeaderboardId = "b";
  submission.Text1 = "p1";
  // Results is optional and is created here before it is filled. Entries 0 and 2 are set and 1 is
  // passed over, so the lines must start with the entry's own index, 0 and 2, and not with a
  // running number.
  submission.Results.emplace();
  (*submission.Results)[0].Text1 = "2:00";
  (*submission.Results)[0].Flag1 = true;
  (*submission.Results)[2].Long1 = 95;
  LeaderboardScoresRecord scores;
  scores.Leaderboard = board;
  scores.Scores = {score, score};

  // The answers refer to the records above without copying them, which holds because they run in
  // the loop below, within the same function. Among the failures, code 0 is still logged as one,
  // and a none message prints as nothing.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { loggers.signIn->OnSuccess(account); },
       "Signed in: Ada, id id, token , server code , photo , account type , scopes , obfuscated id x"},
      {[&] { loggers.signIn->OnNoResult(); }, "Signing in ended without a result"},
      {[&] { loggers.achievementsShow->OnSuccess(JavaSide::NewObject("Intent")); },
       "The achievements were shown"},
      {[&] { loggers.achievementReveal->OnSuccess(); }, "The achievement was revealed"},
      {[&] { loggers.achievementIncrement->OnSuccess(true); }, "Incremented; unlocked now: True"},
      {[&] { loggers.achievementSetSteps->OnSuccess(false); }, "Steps set; unlocked now: False"},
      {[&] { loggers.achievementUnlock->OnSuccess(); }, "The achievement was unlocked"},
      {[&] { loggers.leaderboardsValue->OnSuccess(-3); }, "Leaderboards value: -3"},
      {[&] { loggers.scoreSubmit->OnSuccess(submission); },
       "Score submitted: to b by p1\n0: 0 (2:00), tag , new best True\n2: 95 (), tag , new best False\n"},
      {[&] { loggers.scoreSubmit->OnSuccess(ScoreSubmissionRecord()); }, "Score submitted: to  by \n"},
      {[&] { loggers.leaderboardView->OnSuccess(JavaObject()); }, "The leaderboard was shown"},
      {[&] { loggers.leaderboardRecord->OnSuccess(board); }, "Leaderboard: b (Fastest), score order 1"},
      {[&] { loggers.leaderboardScores->OnSuccess(scores); },
       "Scores of b (Fastest):\n1st (rank 1, span 2): 900, tag tag\n1st (rank 1, span 2): 900, tag tag\n"},
      {[&] { loggers.leaderboardScores->OnSuccess(LeaderboardScoresRecord()); },
       "Scores of a result without its leaderboard:\nno score list\n"},
      {[&] { loggers.leaderboardScore->OnSuccess(score); }, "Score: 1st (rank 1, span 2): 900, tag tag"},
      {[&] {
         loggers.eventsLoad->OnSuccess({event, withPlayer});
       },
       "Events: e: , , value 7, visible True, player  ()\ne: , , value 7, visible True, player Ada (p1)\n"},
      {[&] { loggers.gameLoad->OnSuccess(game); },
       "Loaded: game with 12 achievements, :  (Demo), 0 leaderboards, , by "},
      {[&] { loggers.gamesGroupRecord->OnSuccess(stats); }, "Loaded: stats 0.5, 0, 0, 0, 4"},
      {[&] { loggers.snapshotsValue->OnSuccess(3); }, "Snapshot size limit: 3\n"},
      {[&] { loggers.snapshotByMetadata->OnSuccess("text"); }, "Opened by metadata: text"},
      {[&] { loggers.snapshotOpen->OnSuccess(opened); }, "Opened the snapshot slot: chapter"},
      {[&] { loggers.snapshotOpen->OnSuccess(SnapshotOpenResultRecord()); },
       "The snapshot opened with a conflict"},
      {[&] { loggers.snapshotOpen->OnSuccess(noMetadata); }, "The opened snapshot has no metadata"},
      {[&] { loggers.snapshotDelete->OnSuccess(std::nullopt); }, "Deleted the snapshot "},
      {[&] { loggers.snapshotCommit->OnSuccess(SomeMetadata("slot", true)); },
       "Snapshot metadata: slot committed (title), player Ada, modified 5, played 6, chapter, game Demo"},
      {[&] {
         loggers.snapshotsLoad->OnSuccess({SomeMetadata("one"), SomeMetadata("two", true)});
       },
       "Snapshot metadata: one (title), player , modified 5, played 6, chapter, game \n"
       "two (title), player Ada, modified 5, played 6, chapter, game Demo\n"},
      {[&] { loggers.achievementsLoad->OnFailure(4, ""); }, "Loading the achievements failed with code 4: "},
      {[&] { loggers.leaderboardRecord->OnFailure(0, std::nullopt); },
       "Loading the leaderboards failed with code 0: "},
      {[&] { loggers.leaderboardsLoadAll->OnFailure(-1, "no"); },
       "Loading the leaderboards failed with code -1: no"},
      {[&] { loggers.snapshotDelete->OnFailure(2, "gone"); },
       "Deleting the snapshot failed with code 2: gone"},
  };
  for (const auto& [answer, expected] : cases) {
    SCOPED_TRACE(expected);
    // One answer makes exactly one message, even where its text spans several lines, as with
    // scores and submissions.
    EXPECT_THAT(Logged(answer), ElementsAre(expected));
  }
}

// A success replaces the remembered ids instead of adding to them, so an empty list clears them,
// while a failure leaves them as they were.
TEST_F(LoggerTest, AchievementAndEventLoadsReplaceTheirIdsEvenWhenEmpty) {
  AchievementRecord achievement;
  achievement.Id = "a";
  achievement.Text1 = "Explorer";
  // Becomes the first number in "steps 10 of 0"; the second is a field left unset.
  achievement.Int2 = 10;
  EXPECT_THAT(Logged([&] {
                loggers.achievementsLoad->OnSuccess({achievement, achievement});
              }),
              ElementsAre("Achievements loaded: 2\na: type 0, Explorer, , steps 10 of 0, state 0\n"
                          "a: type 0, Explorer, , steps 10 of 0, state 0\n"));
  // Equal ids are kept as they come, one for each achievement, without removing duplicates.
  EXPECT_THAT(Console::LoadedAchievementIds, ElementsAre("a", "a"));
  EXPECT_THAT(Logged([&] { loggers.achievementsLoad->OnSuccess({}); }),
              ElementsAre("Achievements loaded: 0\n"));
  EXPECT_THAT(Console::LoadedAchievementIds, IsEmpty());

  EventRecord event;
  event.Id = "e";
  (void)Logged([&] { loggers.eventsLoad->OnSuccess({event}); });
  EXPECT_THAT(Console::LoadedEventIds, ElementsAre("e"));
  (void)Logged([&] { loggers.eventsLoad->OnFailure(1, "x"); });
  // The failed load in between did not touch the id from the load before it.
  EXPECT_THAT(Console::LoadedEventIds, ElementsAre("e"));
  EXPECT_THAT(Logged([&] { loggers.eventsLoad->OnSuccess({}); }), ElementsAre("Events: "));
  EXPECT_THAT(Console::LoadedEventIds, IsEmpty());
}

// An empty id and a none id are passed over, so "b" is chosen although it comes third. Once a
// leaderboard is current, a later load that brings "c" no longer changes it.
TEST_F(LoggerTest, TheFirstLeaderboardWithAnIdStaysCurrentForTheRun) {
  auto Board = [](JavaString id) {
    LeaderboardRecord board;
    board.Id = std::move(id);
    return board;
  };
  EXPECT_THAT(Logged([&] {
                // The two boards without a usable id are still logged, and both read ": , order
                // 0".
                loggers.leaderboardsLoadAll->OnSuccess({Board(""), Board(std::nullopt), Board("b")});
              }),
              ElementsAre("Leaderboards loaded: 3\n: , order 0\n: , order 0\nb: , order 0\n"));
  EXPECT_EQ(Console::CurrentLeaderboardId, "b");
  (void)Logged([&] { loggers.leaderboardsLoadAll->OnSuccess({Board("c")}); });
  EXPECT_EQ(Console::CurrentLeaderboardId, "b");
}

// A list takes its first snapshot with a name, and only if none is current; a successful commit
// takes over in any case. The current name therefore goes from "one" to "three" and stays there
// through a later list and a failed commit.
TEST_F(LoggerTest, ACommitAlwaysMakesItsSnapshotCurrentAndAListOnlyWhileNoneIs) {
  (void)Logged([&] {
    loggers.snapshotsLoad->OnSuccess({SomeMetadata(""), SomeMetadata("one"), SomeMetadata("two")});
  });
  EXPECT_EQ(Console::CurrentSnapshotName, "one");
  // The name and the metadata have to change together, as some actions use the one and some the
  // other.
  EXPECT_EQ(Console::CurrentSnapshotMetadata->Id, "one");
  (void)Logged([&] { loggers.snapshotCommit->OnSuccess(SomeMetadata("three")); });
  EXPECT_EQ(Console::CurrentSnapshotName, "three");
  (void)Logged([&] { loggers.snapshotsLoad->OnSuccess({SomeMetadata("four")}); });
  EXPECT_EQ(Console::CurrentSnapshotName, "three");
  EXPECT_EQ(Console::CurrentSnapshotMetadata->Id, "three");
  (void)Logged([&] { loggers.snapshotCommit->OnFailure(1, "x"); });
  EXPECT_EQ(Console::CurrentSnapshotName, "three");
}

// Follows an answer the whole way: button, bridge, captured listener, proxy, logger and main
// thread. The logger tests skip the first half by calling the loggers directly.
TEST_F(ConsoleTest, AnAnswerFromTheJavaThreadIsLoggedAndRememberedOnceTheFrameDrains) {
  StartConsole();
  Press("LeaderboardsButton");
  Step();
  // Makes the bridge call that fills listener, so it has to come before the answer is posted.
  Press("Load leaderboards");
  (void)TakeMessages();

  std::thread::id answeredOn;
  // Capturing by reference relies on the wait that follows, which ends before the local variables
  // do.
  JavaSide::Post([&] {
    answeredOn = std::this_thread::get_id();
    // Called by its Java name with a Java list, so the conversion into records is tested as well.
    listener.CallWith("onSuccess", {JavaList({Leaderboard(JavaValue())})});
  });
  JavaSide::Wait();
  EXPECT_NE(answeredOn, std::this_thread::get_id());
  // The answer has arrived but waits for the main thread, so neither a message nor a current
  // leaderboard may show yet.
  EXPECT_THAT(TakeMessages(), IsEmpty());
  EXPECT_EQ(Console::CurrentLeaderboardId, "");

  // An ordinary frame runs the posted work, which the logger tests start by hand.
  Step();
  EXPECT_THAT(TakeMessages(), ElementsAre("Leaderboards loaded: 1\nboard: Fastest, order 1\n"));
  EXPECT_EQ(GameObject::Find("ConsoleLog")->GetComponent<Text>()->text,
            "Leaderboards loaded: 1\nboard: Fastest, order 1\n");
  EXPECT_EQ(Console::CurrentLeaderboardId, "board");
}

}  // namespace
