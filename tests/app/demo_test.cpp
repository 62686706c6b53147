#include <gmock/gmock.h>

#include <sstream>

#include "app/temporary_folder.h"
#include "tests/support/run_adventure.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// The log without the lines that tell how long a scene change took, which no two runs agree on.
std::string Steady(const std::string& log) {
  std::string steady;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Elapsed milliseconds") == std::string::npos) steady += line + '\n';
  }
  return steady;
}

const RunResult& Demo() {
  static const RunResult run = Adventure();
  return run;
}

/// Expects the texts in the demo's log, in this order.
void ExpectInLog(std::initializer_list<std::string_view> texts) {
  std::size_t position = 0;
  for (const std::string_view text : texts) {
    position = Demo().out.find(text, position);
    ASSERT_NE(position, std::string::npos) << "missing \"" << text << "\" in\n"
                                           << Demo().out << Demo().errors;
    position += text.size();
  }
}

TEST(Demo, PlaysToTheEndTheSameWayEveryTime) {
  EXPECT_EQ(Demo().status, kExitSuccess) << Demo().errors;
  // The one error the script asks for: a Java method that the games services' Java side lacks.
  const std::string javaFault =
      "Unhandled error in ServicesConsole (ServicesBridgeDemo): there is no Java method";
  EXPECT_THAT(Demo().out, HasSubstr(javaFault));
  EXPECT_EQ(Demo().out.find("Unhandled error"), Demo().out.find(javaFault));
  EXPECT_EQ(Demo().out.find("Unhandled error"), Demo().out.rfind("Unhandled error"));
  EXPECT_EQ(Steady(Adventure().out), Steady(Demo().out));
}

TEST(Demo, SavesOnceForTwoRequests) {
  ExpectInLog({"There is no save file\n", "3494 info    Wrote the save file\n", "Found the save file",
               "byte arrays: 3"});

  const TemporaryFolder folder;
  const std::string log = Adventure({"--frames", "3542", "--save-dir", folder.path()}).out;
  EXPECT_EQ(log.find("Wrote the save file"), log.rfind("Wrote the save file"));
  EXPECT_THAT(Adventure({"dump", folder.path() / "store.dat"}).out, HasSubstr("masterVolume: 0.75"));
}

TEST(Demo, HighlightsTheGardener) {
  ExpectInLog({"Showing the highlight of Gardener", "Hiding the highlight of Gardener"});
}

TEST(Demo, BranchesToAChoiceThatHandsOverTheKey) {
  ExpectInLog({"> busy with HaveWeMet", "> busy with Greet", "metGardener to true", "> not busy",
               "> busy with HaveWeMet", "> choice [Buy the key, Goodbye]", "> choice closed",
               "> busy with AskForKey (GiveItemStep)", "> inventory [Candle stub, Brass key]", "> not busy"});
}

TEST(Demo, ClickingTheGardenerOpensHisMenuAndHisVerbSpeaksLocalisedLines) {
  ExpectInLog({"3728 info    Showing the highlight of Gardener", "3729 info    Menu for Gardener: [verb 1], items []",
               "3749 info    > busy with Hello (SpeechStep)",
               "Gardener says \"Good morning! Lovely roses, aren't they?\"",
               "Playing audio event event:/Voices/Gardener/Hello",
               "3870 info    Gardener says \"I have been digging here for forty years.\"",
               "3899 info    > not busy", "metGardener to true"});
}

TEST(Demo, GroundClicksWalkAndADoubleClickRuns) {
  ExpectInLog({"4878 info    Walking to the clicked point", "4886 info    Running to the clicked point"});
}

TEST(Demo, TheHatchTakesTheRopeFromAClickedSlot) {
  ExpectInLog({"Menu for Hatch: [verb 1], items [Rope]", "> busy with ChooseRope (InteractionItemChoice)",
               "Chose the slot of Rope", "Picked RopeCoil", "> busy with ClimbDown (EventAndWaitStep)"});
}

TEST(Demo, OpensTheChestWithTheKeyAndCarriesItsLanternOn) {
  ExpectInLog({"Menu for Chest: [verb 2], items [Brass key]", "Relaying a click to Chest", "4139 info    12"});
  ExpectInLog({"> busy with RattleLid", "chestUnlocked to true", "> inventory [Brass key, Lantern]",
               "Loaded scene Cellar", "> inventory [Brass key, Lantern]"});
}

TEST(Demo, RaisesAndLowersTheGraphicsLevel) {
  ExpectInLog({"The screen is now 1600 x 1199", "The screen is now 1280 x 959"});
}

TEST(Demo, CharactersWalkRoundObstacles) {
  ExpectInLog({"Player is at (0.00, 0.00, -1.00) facing (0.00, 0.00, 1.00)", "Walking to FlowerBed",
               "Player is at (-1.10, 0.00, 1.10)",
               "Player is at (-0.06, 0.00, 2.93) facing (0.02, 0.00, -1.00)",
               "Gardener is at (-5.33, 0.00, 4.93)"});
}

TEST(Demo, ChainWalksToTheRopeTurnsAndPicksItUp) {
  ExpectInLog({"FetchRope (WalkToTargetInteraction)", "> near Rope", "FetchRope (PickUpStep)",
               "> inventory [Brass key, Lantern, Rope]", "Player is at (2.7"});
}

TEST(Demo, SpendsTheRopeAndSwitchesToTheCellar) {
  ExpectInLog({"ClimbDown (ConsumeItemStep)", "> inventory [Brass key, Lantern]", "> scene Cellar requested",
               "Collecting the state of Courtyard", "Loaded scene Cellar", "Restoring Cellar, coming from Courtyard"});
}

TEST(Demo, LoadsTheSavedSettingsAtEverySceneStart) {
  ExpectInLog({"Loaded scene Courtyard", "Text language 1 and voice 1, as saved", "Loaded scene Cellar",
               "Text language 1 and voice 1, as saved"});
  EXPECT_THAT(Demo().out, Not(HasSubstr("There is no controls record")));
}

TEST(Demo, ComesBackToTheCourtyardAsItWasLeft) {
  ExpectInLog({"LightLamp (InteractionActivator)", "> scene Courtyard requested", "Loaded scene Courtyard",
               "> inventory [Brass key, Lantern]\n", "HangingRope is restored as active: true",
               "Rope is restored as active: true, enabled: false", "Applied the saved state of Courtyard",
               "Loaded scene Cellar", "Lamp is restored as active: true"});
}

TEST(Demo, PausingOrQuittingWritesThePendingSaveAndTheNextRunContinuesTheSlot) {
  ExpectInLog({"5413 info    Loaded scene Cellar", "5415 info    Wrote the save file\n", "Loaded scene Services",
               "scenes loaded: 11"});

  const TemporaryFolder folder;
  ASSERT_EQ(Steady(Adventure({"--save-dir", folder.path()}).out), Steady(Demo().out));
  const RunResult next = Adventure({"--save-dir", folder.path(), "--script", ADVENTURE_DEMO_DIR "/continue.txt"});
  EXPECT_EQ(next.status, kExitSuccess) << next.errors;
  std::size_t position = 0;
  for (const std::string_view text :
       {"Found the save file", "Continuing in Cellar", "Loaded scene Cellar", "Text language 1 and voice 1",
        "> inventory [Brass key, Lantern]", "Lamp is restored as active: true", "3506 info    Wrote the save file",
        "scenes loaded: 7"}) {
    position = next.out.find(text, position);
    ASSERT_NE(position, std::string::npos) << "missing \"" << text << "\" in\n" << next.out;
  }
  EXPECT_THAT(next.out, Not(HasSubstr("Unhandled error")));

  const std::string dump = Adventure({"dump", folder.path() / "store.dat"}).out;
  EXPECT_THAT(dump, HasSubstr("Slot1.state: SaveGameData\n  playerPosition: null\n  sceneName: \"Cellar\""));
  EXPECT_THAT(dump, HasSubstr("objectName: \"Lamp\"\n          active: true"));
  EXPECT_THAT(dump, HasSubstr("vibration: false"));
  EXPECT_THAT(Adventure({"dump", folder.path() / "Autosave.sav"}).out, HasSubstr("sceneName: \"Cellar\""));
}

TEST(Demo, DrivesTheGamesServicesOverAJavaSideThatAnswersFromItsOwnThread) {
  ExpectInLog({"Loaded scene Services", "The games services are started", "Signed in as Ada",
               "There is no loaded achievement 3; load the achievements first",
               "Loaded 2 achievements: first-steps, explorer", "Incremented the achievement explorer",
               "the current one is fastest", "Submitted to fastest: 0 2:00, 2 1:35",
               "There is no snapshot yet; opening \"\"", "Opened the snapshot slot-1 of 3 bytes",
               "Committed the snapshot slot-1", "Deleted the snapshot slot-1",
               "Loading the player failed: 4 not signed in",
               "there is no Java method net.adventure.services.Games.signOut()"});
}

TEST(Demo, StartsAtTheSignInAndPassesTheStartUpScreens) {
  ExpectInLog({"0 info    Loaded scene SignIn", "121 error   Signing in", "The sign-in succeeded",
               "136 error   Sign-in done, loading WarmUp", "Warmed up the 24 shader variants of Standard",
               "437 error   Shader warm-up complete", "1049 error   Start-up wait over, loading Title",
               "1440 error   Title sequence done, loading ShortMovie", "Playing the video",
               "2000 info    Paused the video", "2000 info    Paused audio event event:/Music/Theme",
               "2060 info    Playing the video", "2060 info    Resumed audio event event:/Music/Theme",
               "Unloading unused assets", "3386 error   Movie done, loading MainMenuMobile",
               "3387 info    Loaded scene MainMenuMobile", "3452 info    Loaded scene Boot"});
}

}  // namespace
