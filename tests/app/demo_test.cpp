/*
 * Runs the adventure's demo script and checks its log, text by text, against what the scenes
 * should have done. The tests share one run through Demo(), so they look at different stretches of
 * the same log; those that need a save folder, a second run or another script start runs of their
 * own. ExpectInLog checks order, while CountIn and comparisons of first and last positions check
 * how often something happened. Frame numbers stand in many of the texts, so a change of timing in
 * an early scene can move expectations far down the log.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/temporary_folder.h"
#include "tests/support/run_adventure.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The run happens at the first call and is kept for the life of the process, so its cost is paid
// once and tests can run in any order or alone. It is handed out as const because the tests share
// it.
const RunResult& Demo() {
  static const RunResult run = Adventure();
  return run;
}

/// Expects the texts in the demo's log, in this order.
void ExpectInLog(std::initializer_list<std::string_view> texts) {
  // The order holds within one list only, as no position is carried from call to call. A test can
  // therefore go back to an earlier frame by starting a new list.
  ExpectInOutput(Demo(), texts);
}

// Steps on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa". A text that does not occur gives 0.
int CountIn(const std::string& log, std::string_view text) {
  int count = 0;
  for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}

/// The demo's log up to the end of its first section, frame 7002; later sections each have a band of
/// frames of their own.
const std::string& FirstSection() {
  // Cut out once, at the first call, and then shared like the run itself. Counts over this part
  // stay put when sections are added after it.
  static const std::string log = [] {
    std::string first;
    std::istringstream lines(Demo().out);
    for (std::string line; std::getline(lines, line);) {
      int frame = 0;
      // A line that does not begin with a number fails the extraction and is kept, which carries
      // the continuation lines of multi-line messages along. A line of frame 7002 is still kept;
      // the first with a higher number ends the copy. A continuation line that began with such a
      // number would end it too: "2: 95 (1:35)" reads as 2 and is harmless.
      if (std::istringstream(line) >> frame && frame > 7002) break;
      first += line + '\n';
    }
    return first;
  }();
  return log;
}

// A clean exit status alone would not show an error that the game caught and logged, so the log is
// searched for those as well.
TEST(Demo, PlaysToTheEndTheSameWayEveryTime) {
  EXPECT_EQ(Demo().status, kExitSuccess) << Demo().errors;
  // The one error the script asks for: a Java method that the games services' Java side lacks.
  const std::string javaFault = "Unhandled error in Sign out (Button): there is no Java method";
  // This has to hold for the two comparisons below to mean anything: if no error were logged,
  // their searches would all give npos and agree.
  EXPECT_THAT(Demo().out, HasSubstr(javaFault));
  // The first unhandled error is the expected one, and the next line shows that the first is also
  // the last. Together they allow exactly one.
  EXPECT_EQ(Demo().out.find("Unhandled error"), Demo().out.find(javaFault));
  EXPECT_EQ(Demo().out.find("Unhandled error"), Demo().out.rfind("Unhandled error"));
}

// Starts a second full run, since Demo() would only return the first one again.
TEST(Demo, TwoRunsOfTheScriptPrintTheSameBytes) {
  const RunResult again = Adventure();
  EXPECT_EQ(again.out, Demo().out);
  EXPECT_EQ(again.errors, Demo().errors);
  // The compared output includes a line of elapsed milliseconds, so the equality above covers a
  // time reading as well, not just the events.
  EXPECT_THAT(again.out, HasSubstr("Elapsed milliseconds"));
}

TEST(Demo, SavesOnceForTwoRequests) {
  ExpectInLog({"There is no save file\n", "3494 info    Wrote the save file\n", "Found the save file",
               "byte arrays: 3"});

  // A run of its own, stopped at frame 3542, so that later saves of the full script cannot blur
  // the count.
  const TemporaryFolder folder;
  const std::string log = Adventure({"--frames", "3542", "--save-dir", folder.path()}).out;
  // Equal first and last positions mean no second write. A text that never occurs would pass as
  // well, but the dump below then has no stored volume to show.
  EXPECT_EQ(log.find("Wrote the save file"), log.rfind("Wrote the save file"));
  EXPECT_THAT(Adventure({"dump", folder.path() / "store.dat"}).out, HasSubstr("masterVolume: 0.75"));
}

TEST(Demo, TheTitleMenuDeletesAFilledSlotOnlyOnceItIsConfirmed) {
  // The click on the empty slot's delete button, at frame 3537, asks nothing: the first question is at 3551.
  const std::string asked = "3551 info    > selected ConfirmButton";
  const std::size_t firstQuestion = Demo().out.find("> selected ConfirmButton");
  // `asked` is found at the start of its line, while `firstQuestion` points at the '>' within it,
  // 13 characters further on; adding that offset makes the two comparable. If the line at 3551
  // were missing, npos + 13 would wrap round to 12 and the comparison would fail.
  EXPECT_EQ(firstQuestion, Demo().out.find(asked) + asked.find('>'));
  // The last text shows that the deletion lasted: after the save was written and the courtyard
  // loaded, the slot's state is looked for and not found.
  ExpectInLog({"3540 info    > selected NewGameButton", "3548 info    Prologue", "0:00 h",
               "3548 info    > selected Slot1View", asked, "3554 error   Deleting the saved entry Slot1.state",
               "3554 info    > selected DeleteSlot1", "Wrote the save file", "Loaded scene Courtyard",
               "There is no saved state Slot1.state"});
}

TEST(Demo, DrawsTheMessageLogLinesAddedByTheScript) {
  // The lines are stacked 22.5 apart, at 0, 22.5 and 45, in the order in which they were added.
  // They are drawn in the frame after the one that logs them.
  ExpectInLog({"3598 info    Welcome to the courtyard\n", "3598 info    Find the key\n",
               "3599 info    GUI \"Welcome to the courtyard\\n\" at (532.48, 0)\n",
               "3599 info    GUI \"Find the key\\n\" at (532.48, 22.5)\n",
               "3599 info    GUI \"The gardener is watching\\n\" at (532.48, 45)\n",
               "3599 info    GUI \"21\" at (1948, 1436)\n"});
  // The prefix matters: without "info    " directly before it, the text would also match inside
  // the GUI line that draws the warning.
  EXPECT_THAT(Demo().out, Not(HasSubstr("info    The gardener is watching"))) << "a warning is not echoed";
}

// The line break right after the facing is what proves the treasure active, because an inactive
// object has ", inactive" there. Without it the second pose would match the first line as well.
TEST(Demo, ShowsTheTreasureOnlyOnceTheChestsFlagIsSet) {
  ExpectInLog({"> busy with RattleLid",
               "Treasure is at (3.00, 0.50, 2.00) facing (0.00, 0.00, 1.00), inactive\n",
               "chestUnlocked to true", "Treasure is at (3.00, 0.50, 2.00) facing (0.00, 0.00, 1.00)\n"});
}

TEST(Demo, HighlightsTheGardener) {
  ExpectInLog({"Showing the highlight of Gardener", "Hiding the highlight of Gardener"});
}

// The same condition, HaveWeMet, runs twice. The first time it leads to Greet, which sets
// metGardener; the second time the flag sends it to the choice instead, and the answer there hands
// over the key.
TEST(Demo, BranchesToAChoiceThatHandsOverTheKey) {
  ExpectInLog({"> busy with HaveWeMet", "> busy with Greet", "metGardener to true", "> not busy",
               "> busy with HaveWeMet", "> choice [Buy the key, Goodbye]", "> choice closed",
               "> busy with AskForKey (GiveItemStep)", "> inventory [Candle stub, Brass key]", "> not busy"});
}

// The verb is clicked after the menu has opened, so the menu at 3729 comes before the first busy
// line at 3749. The second spoken line follows 121 frames after the verb begins, and the flag is
// set after the player is free again.
TEST(Demo, ClickingTheGardenerOpensHisMenuAndHisVerbSpeaksLocalisedLines) {
  ExpectInLog({"3728 info    Showing the highlight of Gardener",
               "3729 info    Menu for Gardener: [verb 1, verb 3], items []",
               "3749 info    > busy with Hello (SpeechStep)",
               "Gardener says \"Good morning! Lovely roses, aren't they?\"",
               "Playing audio event event:/Voices/Gardener/Hello",
               "3870 info    Gardener says \"I have been digging here for forty years.\"",
               "3899 info    > not busy", "metGardener to true"});
}

// The double click first shows as a walk: eight frames later the run takes its place.
TEST(Demo, GroundClicksWalkAndADoubleClickRuns) {
  ExpectInLog({"4878 info    Walking to the clicked point", "4886 info    Running to the clicked point"});
}

// The chain waits in ChooseRope until a slot is clicked, so the choice has to appear between the
// two busy lines. ClimbDown can begin only after the rope has been picked.
TEST(Demo, TheHatchTakesTheRopeFromAClickedSlot) {
  ExpectInLog({"Menu for Hatch: [verb 1], items [Rope]", "> busy with ChooseRope (InteractionItemChoice)",
               "Chose the slot of Rope", "Picked RopeCoil", "> busy with ClimbDown (EventAndWaitStep)"});
}

TEST(Demo, OpensTheChestWithTheKeyAndCarriesItsLanternOn) {
  ExpectInLog(
      {"Menu for Chest: [verb 2], items [Brass key]", "Relaying a click to Chest", "4139 info    12"});
  // The same inventory is expected on both sides of the scene load. The second one is the check
  // that the items came along; the first shows what there was to carry.
  ExpectInLog({"> busy with RattleLid", "chestUnlocked to true", "> inventory [Brass key, Lantern]",
               "Loaded scene Cellar", "> inventory [Brass key, Lantern]"});
}

TEST(Demo, RaisesAndLowersTheGraphicsLevel) {
  ExpectInLog({"The screen is now 1600 x 1199", "The screen is now 1280 x 959"});
}

// The straight way from (0.00, -1.00) to (-0.06, 2.93) would stay within 0.06 of x 0. The position
// in between, at x -1.10, is therefore the proof that the player went round something.
TEST(Demo, CharactersWalkRoundObstacles) {
  ExpectInLog({"Player is at (0.00, 0.00, -1.00) facing (0.00, 0.00, 1.00)", "Walking to FlowerBed",
               "Player is at (-1.10, 0.00, 1.10)",
               "Player is at (-0.06, 0.00, 2.93) facing (0.02, 0.00, -1.00)",
               "Gardener is at (-5.33, 0.00, 4.93)"});
}

// The last text stops after "2.7", so it accepts an x from 2.70 to 2.79 and leaves the other
// coordinates open.
TEST(Demo, ChainWalksToTheRopeTurnsAndPicksItUp) {
  ExpectInLog({"FetchRope (WalkToTargetInteraction)", "> near Rope", "FetchRope (PickUpStep)",
               "> inventory [Brass key, Lantern, Rope]", "Player is at (2.7"});
}

// The rope leaves the inventory before the scene is requested, and the courtyard's state is
// collected before the cellar loads. Were the state collected later, the objects it describes
// would belong to the new scene.
TEST(Demo, SpendsTheRopeAndSwitchesToTheCellar) {
  ExpectInLog({"ClimbDown (ConsumeItemStep)", "> inventory [Brass key, Lantern]", "> scene Cellar requested",
               "Collecting the state of Courtyard", "Loaded scene Cellar",
               "Restoring Cellar, coming from Courtyard"});
}

// Touch needs two steps where a pointer needs one: a first tap shows the verbs, at 5802, and a
// second one runs the verb, at 5823. The reveal outlasts its button, which goes up at 6522 while
// the hotspots stay marked until 6677, 155 frames on.
TEST(Demo, PlaysTheTerraceByTouch) {
  ExpectInLog({"Loaded scene Terrace", "Built the touch menu for aspect class 4",
               "laid out for aspect class 4, InventoryButton at (244, 190), RevealButton at (244, 190)",
               "5802 info    The touch menu shows the verbs of Gardener: verb 1",
               "5823 info    The touch menu runs verb 1 of Gardener", "Gardener says",
               "> choice [Call the dog, Let it be]", "6233 info    > choice closed", "> busy with CallHim",
               "6302 info    The touch menu marks Chest", "6308 info    Relaying a click to Chest",
               "The touch menu shows the verbs of Chest: verb 2", "6343 info    The touch menu closes",
               "6402 info    The hotspots are revealed", "6522 info    The reveal button is up",
               "6677 info    The hotspot reveal ends",
               "6822 info    The inventory button opens the inventory",
               "6902 info    The inventory button closes the inventory"});
}

TEST(Demo, LoadsTheSavedSettingsAtEverySceneStart) {
  ExpectInLog({"Loaded scene Courtyard", "Text language 1 and voice 1, as saved", "Loaded scene Cellar",
               "Text language 1 and voice 1, as saved"});
  // Restricted to the first section because a later one deletes the controls record on purpose,
  // and the brightness screen then logs this very message.
  EXPECT_THAT(FirstSection(), Not(HasSubstr("There is no controls record")));
}

// Goes both ways: the courtyard is restored on the return, and the lamp lit in the cellar is still
// lit when the cellar loads again. The rope object comes back active but not enabled.
TEST(Demo, ComesBackToTheCourtyardAsItWasLeft) {
  ExpectInLog({"LightLamp (InteractionActivator)", "> scene Courtyard requested", "Loaded scene Courtyard",
               "> inventory [Brass key, Lantern]\n", "HangingRope is restored as active: true",
               "Rope is restored as active: true, enabled: false", "Applied the saved state of Courtyard",
               "Loaded scene Cellar", "Lamp is restored as active: true"});
}

TEST(Demo, PausingOrQuittingWritesThePendingSaveAndTheNextRunContinuesTheSlot) {
  ExpectInLog(
      {"5413 info    Loaded scene Cellar", "5415 info    Wrote the save file\n", "Loaded scene Services"});
  // The exact count catches a scene that is loaded twice or skipped, which a list in order would
  // let through.
  EXPECT_EQ(CountIn(FirstSection(), "info    Loaded scene"), 12);


  const TemporaryFolder folder;
  // A run that is given a save folder has to print the same log as the one without. It is an
  // assertion because the run below continues from the files that this one leaves behind.
  ASSERT_EQ(Adventure({"--save-dir", folder.path()}).out, Demo().out);
  // Same folder, other script: what it finds there is the state at the end of the demo, which is
  // why it starts in the cellar with the key and the lantern.
  const RunResult next =
      Adventure({"--save-dir", folder.path(), "--script", ADVENTURE_DEMO_DIR "/continue.txt"});
  EXPECT_EQ(next.status, kExitSuccess) << next.errors;
  std::size_t position = 0;
  for (const std::string_view text :
       {"Found the save file", "Continuing in Cellar", "Loaded scene Cellar",
        // The pause room's language panel saved the next language.
        "Text language 0 and voice 1", "> inventory [Brass key, Lantern]", "Lamp is restored as active: true",
        "3506 info    Wrote the save file", "scenes loaded: 7"}) {

    // The search starts where the last text was found, so the texts have to come in this order.
    // The assertion after it stops at the first gap; a search from npos would report the following
    // texts as missing too.
    position = next.out.find(text, position);
    ASSERT_NE(position, std::string::npos) << "missing \"" << text << "\" in\n" << next.out;
  }
  EXPECT_THAT(next.out, Not(HasSubstr("Unhandled error")));

  // Read after the second run, so it shows what that run left in the store. The lamp's entry
  // proves that the cellar's state lives inside the slot's record.
  const std::string dump = Adventure({"dump", folder.path() / "store.dat"}).out;
  EXPECT_THAT(dump, HasSubstr("Slot1.state: SaveGameData\n  playerPosition: null\n  sceneName: \"Cellar\""));
  EXPECT_THAT(dump, HasSubstr("objectName: \"Lamp\"\n          active: true"));
  EXPECT_THAT(dump, HasSubstr("vibration: false"));
  EXPECT_THAT(Adventure({"dump", folder.path() / "Autosave.sav"}).out, HasSubstr("sceneName: \"Cellar\""));
}

// The order of the list ties an answer to its request, although the answers arrive from another
// thread: "Loading the achievements" must stand before "Achievements loaded: 2". Texts with a line
// break inside also require that nothing is logged between the two lines, as with the two scores.
// The closing error is the one that the first test allows.
TEST(Demo, DrivesTheServicesTestConsoleOverAJavaSideThatAnswersFromItsOwnThread) {
  ExpectInLog(
      {"Loaded scene Services",
       "Services console: Starting the games services",
       "Services console: The games services are ready",
       "Services console: Signing in with a callback",
       "Services console: Signed in: Ada, id player-1,",
       "Services console: Revealing an achievement\n",
       "Services console: No achievements are loaded; load them first",
       "Services console: Loading the achievements",
       "Services console: Achievements loaded: 2\n",
       "first-steps: type 0, First steps, Walk about, steps 0 of 0, state 1\nexplorer:",
       "Services console: Incrementing an achievement by 3",
       "Services console: Incrementing by 3 steps: first-steps",
       "Services console: Leaderboards loaded: 1",
       "Services console: Submitting with a callback to fastest the score 2 with a tag",
       "Services console: Score submitted: to fastest by player-1\n0: 120 (2:00), tag demo, new best True\n"
       "2: 95 (1:35), tag demo, new best False\n",
       "Services console: No snapshot is current; list or commit one first",
       "Services console: Opened the snapshot slot-1: Chapter one",
       "Services console: Snapshot metadata: slot-1 committed (slot-1), player , modified 0, played 600",
       "Services console: Deleted the snapshot slot-1",
       "Services console: Loading the game failed with code 4: not signed in",
       "Unhandled error in Sign out (Button): there is no Java method "
       "net.adventure.services.Games.signOut()"});
  // The scene has every object the console names.
  EXPECT_THAT(Demo().out, Not(HasSubstr("The services console")));
}

// The frames show 60 to the second: the crates fall at 3580, 3821 and 4062, 241 frames or about 4
// s apart. The lists overlap in time and are kept apart for that reason, one for each component.
// The car covers 0.69 in its first 98 frames and 2.17 in the next 120, so it is still gathering
// speed.
TEST(Demo, TheCourtyardsSceneComponentsSwitchSpawnAndAnimate) {
  // Lamps at random delays: both dark at first, both lit by frame 326.
  ExpectInLog({"3579 info    LampLighter (RandomDelayActivator) activates its entry after",
               "3579 info    LampLighter (RandomDelayActivator) activates its entry after",
               "LampA is at (-6.00, 2.00, 6.00) facing (0.00, 0.00, 1.00), inactive",
               "3778 info    LampA is at (-6.00, 2.00, 6.00) facing (0.00, 0.00, 1.00)\n",
               "3778 info    LampB is at (6.00, 2.00, 6.00) facing (0.00, 0.00, 1.00)\n"});
  // In English the sign stays as authored.
  ExpectInLog({"Sign is at (2.00, 1.00, 8.00) facing (0.00, 0.00, 1.00)\n",
               "SignCzech is at (2.00, 1.00, 8.00) facing (0.00, 0.00, 1.00), inactive"});
  // Three crates, 4 s apart, then none once the gate's flag is cleared.
  ExpectInLog({"3580 info    Playing audio event event:/Props/CrateDrop",
               "3821 info    Playing audio event event:/Props/CrateDrop",
               "4062 info    Playing audio event event:/Props/CrateDrop"});
  // The courtyard entered again from the cellar starts its cycler afresh.
  ExpectInLog({"5275 info    Playing audio event event:/Props/CrateDrop"});
  // And once more on the way to the audio demonstration.
  ExpectInLog({"7133 info    Playing audio event event:/Props/CrateDrop"});
  // The drops at 3580, 3821, 4062 and 5275 make four. The one at 7133 lies past the end of the
  // first section and is not counted, and neither would a drop after the gate closed be
  // overlooked.
  EXPECT_EQ(CountIn(FirstSection(), "Playing audio event event:/Props/CrateDrop"), 4);
  // The first car starts on the second's pylon and travels back towards its own.
  ExpectInLog({"3580 info    Car1 is at (24.00, 0.00, 10.00)", "3678 info    Car1 is at (23.31, 0.00, 10.00)",
               "3798 info    Car1 is at (21.14, 0.00, 10.00)"});
  // The gallery steps by call, wrapping round to its last entry.
  ExpectInLog({"4280 info    Exhibit(Clone) is at (-20.00, 2.00, 10.00) facing (0.00, 0.00, 1.00)",
               "4280 info    Spotlight is at (0.00, 0.00, 0.00) facing (0.00, 0.00, 1.00)\n",
               "4291 info    Exhibit(Clone) is at (-20.00, 3.00, 10.00) facing (1.00, 0.00, 0.00)",
               "4291 info    Spotlight is at (0.00, 0.00, 0.00) facing (0.00, 0.00, 1.00), inactive"});
  // The countdown runs the gardener's third verb once, and again when re-armed.
  ExpectInLog(
      {"3585 info    > busy with Whistle (EmptyStep)", "4873 info    > busy with Whistle (EmptyStep)"});
  // And once more when the courtyard is entered again.
  ExpectInLog({"5280 info    > busy with Whistle (EmptyStep)", "7138 info    > busy with Whistle (EmptyStep)"});
  // The whistles at 3585, 4873 and 5280 make three; the one at 7138 is outside the section.
  EXPECT_EQ(CountIn(FirstSection(), "> busy with Whistle"), 3);
  // The setters on the gardener's animator.
  ExpectInLog(
      {"4528 info    Gardener's animator plays Stand at speed 1.00: Idle true, Talking false, Walk false, "
       "Mood -1",
       "4979 info    Gardener's animator plays Stand at speed 0.65"});
}

// Cart ends up 6 units along z from the place where Ferry took Cat up.
TEST(Demo, CarriesTheCatToTheBarn) {
  ExpectInLog({"Ferry carries Cat from (8.00, 0.00, 8.00)", "Ferry set Cat down",
               "Cart is at (8.00, 0.00, 14.00) facing (1.00, 0.00, 0.00)"});
}

// One press fires both barrels. The left one leaves two objects on the window and the right one a
// different object on the crate, so the material that is hit decides what is placed.
TEST(Demo, FiresBothBarrelsOnceAtTwoMaterials) {
  ExpectInLog({"BarrelLeft placed Shards(Clone) on Window", "BarrelLeft placed Hole(Clone) on Window",
               "BarrelRight placed Splinters(Clone) on Crate"});
  // The list above has already found one, so equal first and last positions mean exactly one.
  EXPECT_EQ(Demo().out.find("placed Splinters"), Demo().out.rfind("placed Splinters"))
      << "the second press is too soon";
}

// The flock's centre moves by less than half a unit between the two readings, while the gate opens
// and shuts again around them.
TEST(Demo, RailAndGateFollowThePlayerAndTheFlockKeepsToItsPerch) {
  ExpectInLog({"Flock centre is (-5.87, 2.59, -5.27)", "Gate switches to GateOpen",
               "Rail is at (-0.06, 3.00, -6.00)", "Gate is at (4.00, 0.00, 1.00)",
               "Flock centre is (-5.94, 2.24, -5.55)", "Gate switches to GateShut"});
}

TEST(Demo, TheLamplitRoomSwapsFlashesSwaysAndSmiles) {
  // The highlight swaps the lantern's material for as long as it lasts.
  ExpectInLog({"13060 info    Lantern, material Brass", "13072 info    Lantern, material Glow",
               "13082 info    Lantern, material Brass"});
  // The statue flashes and comes back to its base colour; its pedestal is swapped until the restore.
  ExpectInLog({"13110 info    Statue, material Stone colour (0.99, 0.21, 0.21)",
               "13110 info    Pedestal, material Brass", "13140 info    Statue, material Stone colour (1.00, 1.00, 1.00)",
               "13152 info    Pedestal, material Stone"});
  // The mirror's chain ends by waking the fade, which makes the player's body smile and then sleeps.
  ExpectInLog({"13160 info    > busy with Smile (InteractionActivator)", "13190 info    Body, material none colour "
               "(0.00, 0.00, 0.00), Blink 0.00, Smile 48.33", "13240 info    Body, material none colour (0.00, 0.00, "
               "0.00), Blink 0.00, Smile 100.00", "13240 info    SmileFade (inactive)"});
  // The lamp flickers between whole levels; the fern sways from frame to frame.
  ExpectInLog({"13060 info    Lamp, intensity 5.28", "13061 info    Lamp(Clone) is at (-3.00, 2.00, 3.00)",
               "13072 info    Lamp, intensity 4.33"});
  // A list of its own, because it goes back to frame 13060 after the one above has reached 13072.
  // The top vertex differs between the two frames while the colour stays the same, so the sway
  // changes the mesh and not the material.
  ExpectInLog({"13060 info    Plant, material Moss colour (0.20, 0.60, 0.20), top vertex (0.185, 0.929, 0.300)",
               "13072 info    Plant, material Moss colour (0.20, 0.60, 0.20), top vertex (0.173, 0.940, 0.300)"});
  // The volumetric beam has its shader, but its camera's renderer is off: nothing volumetric is drawn.
  EXPECT_THAT(Demo().out, Not(HasSubstr("Volume light")));
  // Rules out the other reason for an empty log: without its shader the beam would not be drawn
  // either, and the expectation before this one would prove nothing.
  EXPECT_THAT(Demo().out, Not(HasSubstr("volumetric light shader is missing")));
}

// The scene is played twice in one run, first as on a phone and then as on a desktop. The list
// starts with the phone's load and passes on to the desktop at frame 9101; the part between the
// two is examined at the end.
TEST(Demo, PlaysTheGamepadRoomOnTheDesktopOnly) {
  // On the phone the pushed stick does nothing; on the desktop it wakes the cursor, which the magnet
  // pulls onto the lamp.
  ExpectInLog({"Loaded scene Gamepad", " 9101 info    Pad (PointerController) enters state 1",
               "Showing the highlight of Lamp",
               // Verb 2 waits, verb 1 spawns a rumble that ramps the motors in and stops them.
               "> busy with LampLook (InteractionWait)", "> busy with LampRumble (SpawnOnUseInteraction)",
               "Rumble: intensity 0.00, motor A 0.04 (80), motor B 0.02 (170)",
               "Rumble: intensity 0.00, motor A 0.00 (0), motor B 0.00 (0)", "> reveal held", "> reveal released",
               // The shelf gives three items; the crate's item panel jumps over the rope's partner to the oil.
               "Showing the highlight of Shelf", "> inventory [Brass key, Lantern, Coil of rope, Iron hook, Lamp oil]",
               "Showing the highlight of Crate", "Pad (PointerController) enters state 8", "> hint on CombineHint1",
               "> busy with OilCrate (InteractionWait)", "Player is at (0.87, 0.00, -5.99)",
               "Options (OptionWidgetNavigator) steps its slider to 0.60",
               "Options (OptionWidgetNavigator) steps its slider to 0.70", "Player is at (1.11, 0.00, -5.99)"});
  const auto phone = Demo().out.find("Loaded scene Gamepad");
  // The spaces on both sides keep the number from matching inside a longer one.
  const auto desktop = Demo().out.find(" 9101 ");
  // Cuts out the phone's part, from the scene's load up to the first line of frame 9101, and
  // expects no line of the pointer controller in it. The list above has already found both ends.
  EXPECT_EQ(Demo().out.substr(phone, desktop - phone).find("PointerController"), std::string::npos);
}

// Many of these milestones are logged at error level although nothing has failed; the run still
// exits with success. The pause at frame 2000 stops the video and the music together, and both go
// on 60 frames later, at 2060.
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

// A request and its answer are matched by number: the trophy is asked for as request 1 at 15401,
// and the event that follows names request 1 again. The toolkit's error before that comes from the
// time in which it had not been initialised.
TEST(Demo, ReportsAchievementsAndDrivesTheConsoleLayerOverItsScriptedToolkit) {
  ExpectInLog({"15031 info    Loaded scene Achievements", "The achievement trigger's condition holds",
               "The platform records the achievement achievements_room",
               "15101 info    The platform is asked to sign the local user in", "The sign-in succeeded",
               "15110 info    The platform shows its achievements",
               "15231 info    > presence Exploring the manor", "error   Console services: starting the game",
               "15232 info    Loaded scene Boot", "GUI \"Toolkit error: the toolkit is not initialised\\n\"",
               "15400 error   Console services: toolkit version 4.50",
               "15401 info    Trophy unlock requested, request 1",
               "Console services: event of service Trophies, function UnlockTrophy, request 1, user 0",
               "15403 info    Rankings probe: the score reached rank 3", "15404 info    Rankings probe: 1. Ada with 1500",
               "Rankings probe: 2. Bo with 1200", "15531 info    > presence Exploring the manor",
               "15600 info    MarkerOverlay(Clone) is at (0.00, 0.50, 0.00)", "16831 info    > presence Exploring the manor"});
  // Counts over the whole log, since the name must not turn up in any section.
  EXPECT_EQ(CountIn(Demo().out, "never_reported"), 0);
  // The console core's own section starts without a trophy pack: the saved-games section's start registers one.
  const std::size_t savesSection = Demo().out.find("17031 info    Loaded scene ConsoleSaves");
  // Needed before the cut below: with npos, substr(0, npos) would return the whole log, and the
  // registration in the later section would be counted.
  ASSERT_NE(savesSection, std::string::npos);
  EXPECT_EQ(CountIn(Demo().out.substr(0, savesSection), "Trophy pack registered"), 0);
}

// The viewport is 0.75 of 1536 high, which gives 1152, and starts at 0.125, or 192 pixels, leaving
// equal bars above and below. The texel values are 1/2048 and 1/1536; the scaled ones are twice
// and half of that, such as 2/2048 = 0.000976562 and 0.5/2048 = 0.000244141.
TEST(Demo, TheGalleryLogsItsRecordedRendering) {
  // The letterbox of a 4:3 screen behind its black backdrop, and the anti-aliasing's screen-sized texels.
  ExpectInLog({"11100 info    Camera Letterbox Backdrop at depth -200, 2048 x 1536, viewport (0, 0, 1, 1)",
               "11100 info    Camera Main Camera at depth 0, 2048 x 1152, viewport (0, 0.125, 1, 0.75)",
               "with Hidden/FXAA _TexelSize=(0.000488281, 0.000651042, 0, 0) "
               "_ScaledTexelSize=(0.000976562, 0.00130208, 0.000244141, 0.000325521)"});
  // The glow fades in and out, with the blit chain of two extra rounds.
  ExpectInLog({"11111 info      Highlighted at camera event 12: global _HighlightLevel = 0.1",
               "11111 info        blit Highlight silhouettes 2048x1152 to Temporary 2048x1152 pass 0 with "
               "Hidden/HighlightBlur _BlurOffsets=(1, -1, 0, 0)",
               "Hidden/HighlightBlur _BlurOffsets=(4, -4, 0, 0)",
               "pass 3 with Hidden/HighlightComposite",
               "11140 info      Highlighted at camera event 12: global _HighlightLevel = 1",
               "11155 info      Highlighted at camera event 12: global _HighlightLevel = 0.7"});
  // Effects off: no anti-aliasing in that frame; the preview's contrast follows its slider.
  const std::size_t off = Demo().out.find("11201 info    Frame 11201 rendered");
  const std::size_t after = Demo().out.find("11251 info    Frame 11251 rendered");
  // The part cut out begins at this position, and substr throws for one past the end, so the test
  // stops here if the frame was not logged.
  ASSERT_NE(off, std::string::npos);
  // The first list has shown that the effect is logged while effects are on, so its absence
  // between the two frames means that it was switched off.
  EXPECT_EQ(Demo().out.substr(off, after - off).find("FXAA"), std::string::npos);
  // The preview is a quarter of the screen in each direction: 2048 x 1536 gives 512 x 384.
  ExpectInLog({"11251 info        blit Temporary 512x384 to Temporary 512x384 pass -1 with Post-processing _Contrast=0.6"});
  // The bake screen, pressed twice.
  ExpectInLog({"11301 info    Atlas Mesh combined 2 objects", "GUI \"Atlas bake took 0\" at (10, 10)",
               "11311 info    Bake started at frame 11311", "11315 info    Atlases built",
               "Atlas Mesh combined 2 objects", "11315 info    Bake done at frame 11315"});
}

TEST(Demo, PlaysSceneMusicMarkersAnEffectAndTheVolumes) {
  // The saved record reaches every volume channel at the first scene start after it is stored.
  ExpectInLog({"3579 info    VCA vca:/Master volume 0.75", "3579 info    VCA vca:/Music volume 0.5"});
  // Each scene's music: the courtyard's, replaced by the cellar's at the scene change, silenced in the belfry.
  ExpectInLog({"7132 info    Playing audio event event:/Music/Courtyard",
               "7332 info    Stopping audio event event:/Music/Courtyard over 1000 ms",
               "7332 info    Playing audio event event:/Music/Cellar",
               "7532 info    Stopping audio event event:/Music/Cellar over 1000 ms"});
  // The chimes' marker switches the lantern on.
  ExpectInLog({"7592 info    Marker \"Lantern\" of audio event event:/Props/Chimes at 1000 ms",
               "7700 info    Lantern is at (0.00, 0.00, 0.00) facing (0.00, 0.00, 1.00)\n"});
  // The rope's chain spawns a bell, which rings and is gone 2.5 s later.
  ExpectInLog({"7710 info    Playing audio event event:/Props/Bell", "7860 info    Released audio event event:/Props/Bell"});
  // The slider set, then stepped twice by the held axis; the record saved after it applied at the next start.
  ExpectInLog({"7910 info    VCA vca:/Music volume 0.8", "7922 info    VCA vca:/Music volume 0.90000004",
               "7938 info    VCA vca:/Music volume 1\n", "8042 info    VCA vca:/Master volume 0.9",
               "8042 info    VCA vca:/Music volume 0.4", "8042 info    VCA vca:/Voices volume 0.6",
               "8042 info    VCA vca:/Effects volume 0.2"});
}

// The record is deleted first so that the screen meets a game without settings, shows the default
// of 1 and waits for the player. The second visit finds the 0.8 that was stored and goes on to the
// menu by itself.
TEST(Demo, TheBrightnessScreenIsSetOnTheFirstRunAndPassedLater) {
  ExpectInLog({"19000 error   Deleting the saved entry Controls.options", "Loaded scene Brightness",
               "There is no controls record, so the defaults are used",
               "Brightness screen: the record holds brightness 1,", "19080 info    Value's graphic",
               "showing \"1\"", "19082 info    Value's graphic", "showing \"0.8\"",
               "19090 info    Brightness 0.8 stored, loading MainMenuMobile",
               "19090 info    Loaded scene MainMenuMobile", "Loaded scene Brightness",
               "Brightness screen: the record holds brightness 0.8,",
               "Brightness 0.8 stored, loading MainMenuMobile"});
}

// The readings are taken at frames where the values differ, so a fade that stands still would
// fail. Notice passes through 0.63, 1.00 and 0.50, and the hint goes from two dots to three and
// back to one. The scene is requested after the last reading of the panel.
TEST(Demo, TheTravelHallsInterfaceFadesAndCyclesAndItsButtonLeadsToTheCourtyard) {
  ExpectInLog({"19640 info    Notice's graphic has colour (1.00, 1.00, 1.00, 0.63)",
               "19640 info    Hint's graphic has colour (1.00, 1.00, 1.00, 1.00) showing \"Loading..\"",
               "19640 info    Banner's group has alpha 1.00",
               "19640 info    KeyBadge's graphic has colour (0.50, 0.50, 1.00, 1.00)",
               "19670 info    Notice's graphic has colour (1.00, 1.00, 1.00, 1.00)", "showing \"Loading...\"",
               "19700 info    Hint's graphic has colour (1.00, 1.00, 1.00, 1.00) showing \"Loading.\"",
               "19720 info    Banner's group has alpha 0.25",
               "19745 info    Notice's graphic has colour (1.00, 1.00, 1.00, 0.50)",
               "19801 info    TravelPanel's group has alpha 0.00",
               "19830 info    > scene Courtyard requested", "Loaded scene Courtyard"});
}

// The pose is read after the arrival line, so it also shows that restoring the cellar's state did
// not leave the player at an older position.
TEST(Demo, ThePlayerWalksIntoTheExitAndArrivesAtTheCellarsSpawnPointForTheCourtyard) {
  ExpectInLog({"Leaving for Cellar", "Loaded scene Cellar", "Restoring Cellar, coming from Courtyard",
               "Arriving from Courtyard",
               "20600 info    Player is at (2.00, 0.00, 3.00) facing (0.00, 0.00, -1.00)"});
}

// Has a script of its own, because the idle return would cut any longer section short. With 60
// frames to the second, 3801 + 300 + 30 gives 4131, the frame in which SignIn loads; the message
// comes one frame earlier.
TEST(Demo, TheIdleReturnTakesTheGameBackToItsStartFiveSecondsAfterTheLastKey) {
  const RunResult idle = Adventure({"--script", ADVENTURE_DEMO_DIR "/idle.txt"});
  EXPECT_EQ(idle.status, kExitSuccess) << idle.errors;
  std::size_t position = 0;
  // The lobby loads at 3591 and the key comes at 3801: five seconds and the fader's half second later.
  for (const std::string_view text :
       {"3591 info    Loaded scene Lobby", "4130 error   Idle, so back to SignIn",
        "4131 info    Loaded scene SignIn", "Signing in"}) {
    position = idle.out.find(text, position);
    ASSERT_NE(position, std::string::npos) << "missing \"" << text << "\" in\n" << idle.out;
  }
  // The return must not set itself off again once the sign-in scene is running.
  EXPECT_EQ(CountIn(idle.out, "Idle, so back to"), 1);
}

// The coins read 0 before the loads and 12 after them, so the value really comes out of the slot.
// The main save is reported with 39 bytes of record both before and after the broken data, which
// shows that the failed chapter save did not touch it.
TEST(Demo, KeepsBothConsoleSlotsAndLeavesTheMainOneOnBrokenData) {
  ExpectInLog({"17041 error   Saved games: there is no main save", "the start-up save ended with Done",
               "Console services: starting the game", "The main save ended with 1",
               "Chapter save as 'Chapter347155200.5'?", "Chapter save as 'Chapter347155200.5'?",
               "The chapter save ended with 1", "coins under 2 is 0", "The main load ended with 1",
               "The chapter load ended with 1", "coins under 2 is 12", "chapter under 2 is \"Cellar\"",
               "The platform holds MainSave of 6291456 bytes, 39 of them the record",
               "Saved games: error BrokenData", "The chapter save ended with 2",
               "The platform holds MainSave of 6291456 bytes, 39 of them the record",
               "Loaded scene ConsoleSavesEnd"});
  // Broken data must not be answered by deleting a slot, so no deletion may be logged at any
  // point.
  EXPECT_EQ(CountIn(Demo().out, "Saved games: deleted"), 0);
}

}  // namespace

namespace {

// The bar starts in the same frame as the choice opens, 3969, and the choice is closed 19 frames
// later.
TEST(Demo, TheGardenersChoiceShowsItsTimeLimitOnACountdownBar) {
  ExpectInLog({"3969 info    > choice [Buy the key, Goodbye]", "3969 info    Countdown started",
               "Its parent is active: true", "3988 info    > choice closed"});
}

// The two fades run side by side: eight frames after the swap at 22032 both weights are 0.27,
// which is 8/30, and by 22070 both have reached 1.00. The grounder's weight belongs to the new
// model and the look weight to the old one, so the list names both objects. The lists follow one
// another in time and split the yard into swap, looking, walking and picking.
TEST(Demo, TheRigYardSwapsTheRigLooksAndWalksByClicksAndPicksUnderAHeldPointer) {
  // The swap at the first frame finds all 21 bones and zeroes the solvers; the parts get their materials; the
  // grounder fades in on the new model, the player's own look weight on the old one; the camera follows the model.
  ExpectInLog({"22031 info    Loaded scene RigPickYard", "22032 info    Setting up the character rig",
               "22032 info    Head bone: Head", "22032 info    The character is now NewModel",
               "22040 info    NewModel's rig has 21 bones and looks with weight 0.00, body 0.50, head 1.00, eyes "
               "0.00; feet 0.00 and 0.00, hands 0.00 and 0.00",
               "22040 info    NewModel's grounder has weight 0.27",
               "22040 info    Player's rig has 0 bones and looks with weight 0.27",
               "22040 info    Body, material Brass", "22040 info    Hair, material Moss", "22040 info    Coat, material Moss",
               "22040 info    LeftBoot, material Stone", "22040 info    RightBoot, material Stone",
               "22070 info    NewModel's grounder has weight 1.00",
               "22070 info    Player's rig has 0 bones and looks with weight 1.00",
               "22199 info    NewModel is at (1.92, 0.00, -2.00) facing (0.01, 0.00, 1.00)",
               "22199 info    Camera is at (1.91, 12.00, -12.00)"});
  // The pivot turns to the lantern and the bell but not to the sign; the eyes follow the look weight, are held by
  // the explicit target in front, and follow the look again once it is reset. The one behind is dropped.
  ExpectInLog({"22260 info    Pivot is at (0.00, 1.60, -2.00) facing (0.55, -0.16, 0.82)",
               "22260 info    NewModel's rig has 21 bones and looks with weight 0.00, body 0.50, head 1.00, eyes 0.63",
               "22260 info    Watcher's rig has 0 bones and looks with weight 0.98",
               "22300 info    Pivot is at (0.00, 1.60, -2.00) facing (0.00, 0.00, 1.00)",
               "22390 info    Pivot is at (0.00, 1.60, -2.00) facing (0.89, 0.00, 0.45)",
               "22390 info    Watcher's rig has 0 bones and looks with weight 0.63",
               "22460 info    Watcher's rig has 0 bones and looks with weight 0.78",
               "22460 info    Pivot: Shed is behind the character; trying again shortly",
               "22475 info    Pivot: trying the look target again", "22490 info    NewModel's rig", "eyes 0.19",
               "22501 info    NewModel's rig", "eyes 1.00", "22511 info    NewModel's rig", "eyes 0.13",
               "22580 info    NewModel's rig", "eyes 0.67"});
  // The walkers: each takes the clicks on its own half, the rover every one; the stepper stops only at a stop
  // step of its walk and idles at the end of its stop.
  ExpectInLog({"22612 info    Reticle is at (-4.00, 0.00, 3.00)", "22700 info    Glider's animator plays Move at speed "
               "1.00: Speed 1.00", "22700 info    Stepper's animator plays Walk", "22700 info    Rover's animator plays Walk",
               "22761 info    Reticle is at (5.92, 0.00, 3.00)", "22899 info    Stepper hears the stop step StopB",
               "22905 info    Stepper's animator plays StopRight", "22923 info    Stepper has stopped",
               "22923 info    Stepper is idle", "22985 info    Glider is at (4.00, 0.00, 3.05)", "Speed 0.00"});
  // The stepper hears its stop step at 22899, begins the stopping animation at 22905 and has
  // stopped at 22923. Counting to one shows that no other step of its walk brought it to a halt.
  EXPECT_EQ(CountIn(Demo().out, "Stepper has stopped"), 1);
  // Held on the vase: picked and labelled at the third of the width; the gauge shows from 0.3 s and fires once.
  ExpectInLog({"22782 info    LabelText is at (655.36,", "22782 info    LabelText's graphic has colour (1.00, 1.00, "
               "1.00, 1.00) showing \"Vase (picked)\"", "22790 info    Fill is at (0.00, 0.00, 0.00) facing (0.00, 0.00, "
               "1.00), inactive", "22830 info    Fill's graphic", "filled to 0.27", "22870 info    Fill's graphic",
               "filled to 0.49", "22960 info    Showing the highlight of Lantern",
               "22962 info    HoldButton is at (0.00, 0.00, 0.00) facing (0.00, 0.00, 1.00), inactive",
               "22963 info    Label(Clone) closes"});
  // The gauge fits a hold of three seconds that begins at 22782: 48 frames later it is at 0.8 / 3
  // = 0.27, after 88 frames at 0.49, and it would be full at 22962, the frame in which HoldButton
  // is found inactive. The label closes one frame after that, and once only.
  EXPECT_EQ(CountIn(Demo().out, "Label(Clone) closes"), 1);
}

// The sliders at first show the volumes that the audio section stored: 0.2 for effects, 0.4 for
// music and 0.6 for voices, as channels 0, 1 and 2. The music is then set to 0.5, and the later
// run has to show that in channel 1 with the others unchanged.
TEST(Demo, ThePauseMenuSavesTheMusicVolumeAndTheLanguageForTheNextRun) {
  ExpectInLog({"23031 info    Loaded scene PauseRoom", "23102 info    > selected ResumeButton",
               "The volume sliders show master 0.9, channel 0 0.2, channel 1 0.4, channel 2 0.6",
               "23131 info    VCA vca:/Music volume 0.5",
               "23142 info    Saving the volumes", "23312 info    > scene PauseRoom requested",
               "23312 info    Loaded scene MainMenuMobile"});

  const TemporaryFolder folder;
  // Plays the whole demo to fill the folder with the settings as they stand at its end. If it
  // failed, the next run would have nothing to pick up, so the test stops here.
  ASSERT_EQ(Adventure({"--save-dir", folder.path()}).status, kExitSuccess);
  const RunResult next = Adventure({"--save-dir", folder.path(), "--script", ADVENTURE_DEMO_DIR "/menus.txt"});
  EXPECT_EQ(next.status, kExitSuccess) << next.errors;
  std::size_t position = 0;
  for (const std::string_view text :
       {"Main menu loads PauseRoom", "Loaded scene PauseRoom", "VCA vca:/Music volume 0.5",
        "Text language 0 and voice 1, as saved", "Showing the audio panel",
        "The volume sliders show master 0.9, channel 0 0.2, channel 1 0.5, channel 2 0.6"}) {
    // Searches on from the last match, so that the volume has to be applied before the audio panel
    // shows it. The panel's line then proves that the sliders were filled from the saved record.
    position = next.out.find(text, position);
    ASSERT_NE(position, std::string::npos) << "missing \"" << text << "\" in\n" << next.out;
  }
  EXPECT_THAT(next.out, Not(HasSubstr("Unhandled error")));
}

// The two typed lines are stamped 23:59:59 and 00:00:00, so they cover the change of day, where
// the hours must start again at 00. The drop-down is checked together with its list, shown or
// hidden, because choosing an option also closes it.
TEST(Demo, TheDeveloperRoomsSettingsFollowTheirButtonsAndAxesAndItsConsoleStampsTypedLines) {
  ExpectInLog({"Loaded scene DevRoom", "20760 info    LampSetting's toggle is on",
               "20781 info    LampSetting's toggle is off",
               "20792 info    QualitySetting's drop-down has option 0 of 3, its list shown",
               "20802 info    QualitySetting's drop-down has option 1 of 3, its list hidden",
               "20820 info    QualitySetting's drop-down has option 1 of 3, its list shown",
               "20852 info    QualitySetting's drop-down has option 2 of 3, its list hidden",
               "20872 info    QualitySetting's drop-down has option 1 of 3, its list hidden",
               "20888 info    QualitySetting's drop-down has option 1 of 3, its list shown",
               "20892 info    QualitySetting's drop-down has option 1 of 3, its list hidden",
               "20892 info    QualityCaption's graphic has colour (1.00, 1.00, 1.00, 1.00) showing \"Medium\"",
               "20904 info    Prompt's input field holds \"\", focused",
               "20913 info    ConsoleLog's graphic has colour (1.00, 1.00, 1.00, 1.00) showing "
               "\"[23:59:59] Lamp on\\n[00:00:00] all quiet\\n\"",
               "20913 info    ConsoleView's scroll view is at 0.00"});
  // Three steps on, the last held at the last option, and one back.
  EXPECT_EQ(CountIn(Demo().out, "QualitySetting (SettingToggle) steps its list"), 4);
}

}  // namespace
