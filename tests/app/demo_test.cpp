#include <gmock/gmock.h>

#include "app/temporary_folder.h"
#include "tests/support/run_adventure.h"

namespace {

using testing::HasSubstr;
using testing::Not;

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

int CountInLog(std::string_view text) {
  int count = 0;
  for (auto at = Demo().out.find(text); at != std::string::npos; at = Demo().out.find(text, at + 1)) ++count;
  return count;
}

TEST(Demo, PlaysToTheEndTheSameWayEveryTime) {
  EXPECT_EQ(Demo().status, kExitSuccess) << Demo().errors;
  // The one error the script asks for: a Java method that the games services' Java side lacks.
  const std::string javaFault =
      "Unhandled error in ServicesConsole (ServicesBridgeDemo): there is no Java method";
  EXPECT_THAT(Demo().out, HasSubstr(javaFault));
  EXPECT_EQ(Demo().out.find("Unhandled error"), Demo().out.find(javaFault));
  EXPECT_EQ(Demo().out.find("Unhandled error"), Demo().out.rfind("Unhandled error"));
  EXPECT_EQ(Adventure().out, Demo().out);
}

TEST(Demo, SavesOnceForTwoRequests) {
  ExpectInLog({"There is no save file\n", "42 info    Wrote the save file\n", "Found the save file",
               "byte arrays: 1"});

  const TemporaryFolder folder;
  const std::string log = Adventure({"--frames", "90", "--save-dir", folder.path()}).out;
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
  ExpectInLog({"150 info    Showing the highlight of Gardener",
               "151 info    Menu for Gardener: [verb 1, verb 3], items []",
               "171 info    > busy with Hello (SpeechStep)",
               "Gardener says \"Good morning! Lovely roses, aren't they?\"",
               "Playing audio event event:/Voices/Gardener/Hello",
               "292 info    Gardener says \"I have been digging here for forty years.\"",
               "321 info    > not busy", "metGardener to true"});
}

TEST(Demo, GroundClicksWalkAndADoubleClickRuns) {
  ExpectInLog({"1300 info    Walking to the clicked point", "1308 info    Running to the clicked point"});
}

TEST(Demo, TheHatchTakesTheRopeFromAClickedSlot) {
  ExpectInLog({"Menu for Hatch: [verb 1], items [Rope]", "> busy with ChooseRope (InteractionItemChoice)",
               "Chose the slot of Rope", "Picked RopeCoil", "> busy with ClimbDown (EventAndWaitStep)"});
}

TEST(Demo, OpensTheChestWithTheKeyAndCarriesItsLanternOn) {
  ExpectInLog({"Menu for Chest: [verb 2], items [Brass key]", "Relaying a click to Chest", "561 info    12"});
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
               "Loaded scene Cellar", "scenes loaded: 3"});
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

TEST(Demo, TheCourtyardsSceneComponentsSwitchSpawnAndAnimate) {
  // Lamps at random delays: both dark at first, both lit by frame 200.
  ExpectInLog({"1 info    LampLighter (RandomDelayActivator) activates its entry after",
               "1 info    LampLighter (RandomDelayActivator) activates its entry after",
               "LampA is at (-6.00, 2.00, 6.00) facing (0.00, 0.00, 1.00) (inactive)",
               "200 info    LampA is at (-6.00, 2.00, 6.00) facing (0.00, 0.00, 1.00)\n",
               "200 info    LampB is at (6.00, 2.00, 6.00) facing (0.00, 0.00, 1.00)\n"});
  // In English the sign stays as authored.
  ExpectInLog({"Sign is at (2.00, 1.00, 8.00) facing (0.00, 0.00, 1.00)\n",
               "SignCzech is at (2.00, 1.00, 8.00) facing (0.00, 0.00, 1.00) (inactive)"});
  // Three crates, 4 s apart, then none once the gate's flag is cleared.
  ExpectInLog({"2 info    Playing audio event event:/Props/CrateDrop",
               "243 info    Playing audio event event:/Props/CrateDrop",
               "484 info    Playing audio event event:/Props/CrateDrop"});
  EXPECT_EQ(CountInLog("Playing audio event event:/Props/CrateDrop"), 3);
  // The first car starts on the second's pylon and travels back towards its own.
  ExpectInLog({"2 info    Car1 is at (24.00, 0.00, 10.00)", "100 info    Car1 is at (23.31, 0.00, 10.00)",
               "220 info    Car1 is at (21.14, 0.00, 10.00)"});
  // The gallery steps by call, wrapping round to its last entry.
  ExpectInLog({"702 info    Exhibit(Clone) is at (-20.00, 2.00, 10.00) facing (0.00, 0.00, 1.00)",
               "702 info    Spotlight is at (0.00, 0.00, 0.00) facing (0.00, 0.00, 1.00)\n",
               "713 info    Exhibit(Clone) is at (-20.00, 3.00, 10.00) facing (1.00, 0.00, 0.00)",
               "713 info    Spotlight is at (0.00, 0.00, 0.00) facing (0.00, 0.00, 1.00) (inactive)"});
  // The countdown runs the gardener's third verb once, and again when re-armed.
  ExpectInLog({"7 info    > busy with Whistle (EmptyStep)", "1295 info    > busy with Whistle (EmptyStep)"});
  EXPECT_EQ(CountInLog("> busy with Whistle"), 2);
  // The setters on the gardener's animator.
  ExpectInLog(
      {"950 info    Gardener's animator plays Stand at speed 1.00: Idle true, Talking false, Walk false, "
       "Mood -1",
       "1401 info    Gardener's animator plays Stand at speed 0.65"});
}

}  // namespace
