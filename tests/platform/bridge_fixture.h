/*
 * Keeps a table with one row per bridge call and two helpers that work with it.
 * DefineBridgeJavaSide reads a row's group, method and parameter kinds to declare the matching
 * Java static method, while the row's call and expected text pair one C++ call with the line that
 * Journal should then give. Both sides rest on the same row, so an operation added to the bridge
 * needs a row before its Java method is declared here. The declarations have to be in place before
 * a row's call is run.
 */
#pragma once

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/android_services_bridge.h"
#include "tests/platform/java_fixture.h"

// The Java side of every operation of the games-services bridge, for the tests of the bridge and of
// what calls it.
namespace bridge_fixture {

using namespace java_fixture;
using Bridge = AndroidServicesBridge;

// Short names for the signatures in Calls(): {S, I, O} is a string, an int and an object. O covers
// the activity, listeners and records alike, so a list of kinds can't tell one class from another;
// only the expected text does. Float and byte array have no letter and are spelled out where they
// are needed.
inline constexpr JavaKind S = JavaKind::String, I = JavaKind::Int, L = JavaKind::Long, Z = JavaKind::Boolean,
                          O = JavaKind::Object, A = JavaKind::StringArray;

// One operation seen from both languages. Calls() fills it by position, so the order of the fields
// is the order inside each row; swapping group and method would still compile, as both are
// strings.
struct BridgeCall {
  // Simple name of the Java class. DefineBridgeJavaSide puts the services package in front of it,
  // so SignIn is declared as net.adventure.services.SignIn.
  std::string group;
  // Not unique within a group: Leaderboards.show has one row with {S, O} and another with {S, I,
  // O}, so an overload is identified by its name and parameters together.
  std::string method;
  /// After the activity.
  std::vector<JavaKind> parameters;
  // Takes no arguments, because each row fixes its own. What it needs from Calls() is captured by
  // value, so it can be run after that function has returned.
  std::function<void()> call;
  // The line in the form Journal() returns, with the package names already removed. Strings are
  // quoted, a long ends in L, an object is shown by its class name and a null string argument
  // reads (String) null. A row that passes nullptr as its callback still expects a listener object
  // in the Java call.
  std::string expected;
};

// Contents for the commit row and the longer conflict row, built when one of those calls runs and
// not when the table is made.
inline SnapshotContentsRecord SomeContents() {
  SnapshotContentsRecord contents;
  // One byte gives the Java constructor a non-empty array. Its value doesn't appear in the
  // expected lines, which name only SnapshotContents.
  contents.Bytes = {1};
  return contents;
}

// Builds the table anew each time and runs none of the operations, so it can be walked before the
// Java methods exist. Different numbers within a row expose swapped arguments: the loadTopScores
// row with a long passes 1, 2, 3, 4 and expects 1, 2, 3L, 4, which also shows which of them
// travels as a long.
inline std::vector<BridgeCall> Calls() {
  // These three locals end with this function, so the lambdas that use them capture copies; a
  // capture by reference would dangle once the table is returned.
  const SnapshotChangeRecord change;
  const SnapshotMetadataRecord metadata;
  const SnapshotRecord snapshot;
  // Two getMaxDataSize rows share one signature, because two bridge functions reach the same Java
  // method. A search by group, method and parameters can therefore match two rows.
  return {
      {"SignIn", "signInQuietly", {}, [] { Bridge::SignInNoCallback(); }, "SignIn.signInQuietly(Activity)"},
      {"SignIn",
       "signIn",
       {O},
       [] { Bridge::SignInWithCallbackA(nullptr); },
       "SignIn.signIn(Activity, SignInListener)"},
      {"SignIn",
       "signInInteractively",
       {O},
       [] { Bridge::SignInWithCallbackB(nullptr); },
       "SignIn.signInInteractively(Activity, SignInListener)"},
      {"SignIn",
       "signInSilently",
       {O},
       [] { Bridge::SignInWithCallbackC(nullptr); },
       "SignIn.signInSilently(Activity, SignInListener)"},
      {"Achievements",
       "load",
       {Z, O},
       [] { Bridge::LoadAchievements(true, nullptr); },
       "Achievements.load(Activity, true, AchievementsLoadListener)"},
      {"Achievements",
       "show",
       {O},
       [] { Bridge::ShowAchievements(nullptr); },
       "Achievements.show(Activity, AchievementsShowListener)"},
      {"Achievements",
       "reveal",
       {S},
       [] { Bridge::RevealAchievement("a"); },
       "Achievements.reveal(Activity, \"a\")"},
      {"Achievements",
       "revealImmediate",
       {S, O},
       [] { Bridge::RevealAchievementWithCallback("a", nullptr); },
       "Achievements.revealImmediate(Activity, \"a\", RevealListener)"},
      {"Achievements",
       "increment",
       {S, I},
       [] { Bridge::IncrementAchievement("a", 3); },
       "Achievements.increment(Activity, \"a\", 3)"},
      {"Achievements",
       "incrementImmediate",
       {S, I, O},
       [] { Bridge::IncrementAchievementWithCallback("a", 3, nullptr); },
       "Achievements.incrementImmediate(Activity, \"a\", 3, IncrementListener)"},
      {"Achievements",
       "setSteps",
       {S, I},
       [] { Bridge::SetAchievementSteps("a", 4); },
       "Achievements.setSteps(Activity, \"a\", 4)"},
      {"Achievements",
       "setStepsImmediate",
       {S, I, O},
       [] { Bridge::SetAchievementStepsWithCallback("a", 4, nullptr); },
       "Achievements.setStepsImmediate(Activity, \"a\", 4, SetStepsListener)"},
      {"Achievements",
       "unlock",
       {S},
       [] { Bridge::UnlockAchievement(std::nullopt); },
       "Achievements.unlock(Activity, (String) null)"},
      {"Achievements",
       "unlockImmediate",
       {S, O},
       [] { Bridge::UnlockAchievementWithCallback("", nullptr); },
       "Achievements.unlockImmediate(Activity, \"\", UnlockListener)"},
      {"Events",
       "increment",
       {S, I},
       [] { Bridge::IncrementEvent("e", 2); },
       "Events.increment(Activity, \"e\", 2)"},
      {"Events",
       "load",
       {Z, O},
       [] { Bridge::LoadEvents(false, nullptr); },
       "Events.load(Activity, false, EventsLoadListener)"},
      {"Events",
       "loadByIds",
       {Z, A, O},
       [] {
         // An absent id must stay in its place as a null element and not shorten the array. Inside
         // the array it reads plain null, whereas a lone null string argument carries the (String)
         // cast.
         Bridge::LoadEventsByIds(true, {"e", std::nullopt}, nullptr);
       },
       "Events.loadByIds(Activity, true, String[\"e\", null], EventsLoadListener)"},
      {"Leaderboards",
       "getIntent",
       {O},
       [] { Bridge::GetLeaderboardsValue(nullptr); },
       "Leaderboards.getIntent(Activity, LeaderboardsIntentListener)"},
      {"Leaderboards",
       "getIntentForTimeSpan",
       {I, O},
       [] { Bridge::GetLeaderboardsValueWithInt(2, nullptr); },
       "Leaderboards.getIntentForTimeSpan(Activity, 2, LeaderboardsIntentListener)"},
      {"Leaderboards",
       "submitScore",
       {S, I},
       [] { Bridge::SubmitScore("b", 10); },
       "Leaderboards.submitScore(Activity, \"b\", 10)"},
      {"Leaderboards",
       "submitScoreImmediate",
       {S, I, O},
       [] { Bridge::SubmitScoreWithCallback("b", 10, nullptr); },
       "Leaderboards.submitScoreImmediate(Activity, \"b\", 10, ScoreSubmitListener)"},
      {"Leaderboards",
       "submitScore",
       {S, I, S},
       [] { Bridge::SubmitTaggedScore("b", 10, "t"); },
       "Leaderboards.submitScore(Activity, \"b\", 10, \"t\")"},
      {"Leaderboards",
       "submitScoreImmediate",
       {S, I, S, O},
       [] { Bridge::SubmitTaggedScoreWithCallback("b", 10, "t", nullptr); },
       "Leaderboards.submitScoreImmediate(Activity, \"b\", 10, \"t\", ScoreSubmitListener)"},
      {"Leaderboards",
       "showAll",
       {O},
       [] { Bridge::ShowLeaderboards(nullptr); },
       "Leaderboards.showAll(Activity, LeaderboardViewListener)"},
      {"Leaderboards",
       "show",
       {S, O},
       [] { Bridge::ShowLeaderboard("b", nullptr); },
       "Leaderboards.show(Activity, \"b\", LeaderboardViewListener)"},
      {"Leaderboards",
       "show",
       {S, I, O},
       [] { Bridge::ShowLeaderboardWithInt("b", 1, nullptr); },
       "Leaderboards.show(Activity, \"b\", 1, LeaderboardViewListener)"},
      {"Leaderboards",
       "loadMetadata",
       {Z, O},
       [] { Bridge::LoadLeaderboards(true, nullptr); },
       "Leaderboards.loadMetadata(Activity, true, LeaderboardsLoadListener)"},
      {"Leaderboards",
       "loadLeaderboardMetadata",
       {S, Z, O},
       [] { Bridge::LoadLeaderboard("b", false, nullptr); },
       "Leaderboards.loadLeaderboardMetadata(Activity, \"b\", false, LeaderboardListener)"},
      {"Leaderboards",
       "loadTopScores",
       {S, I, I, Z, O},
       [] { Bridge::LoadScoresA("b", 1, 2, true, nullptr); },
       "Leaderboards.loadTopScores(Activity, \"b\", 1, 2, true, LeaderboardScoresListener)"},
      {"Leaderboards",
       "loadTopScores",
       {S, I, I, L, I, O},
       [] { Bridge::LoadScoresAWithLong("b", 1, 2, 3, 4, nullptr); },
       "Leaderboards.loadTopScores(Activity, \"b\", 1, 2, 3L, 4, LeaderboardScoresListener)"},
      {"Leaderboards",
       "loadCurrentPlayerScore",
       {S, I, O},
       [] { Bridge::LoadScore("b", 1, nullptr); },
       "Leaderboards.loadCurrentPlayerScore(Activity, \"b\", 1, LeaderboardScoreListener)"},
      {"Leaderboards",
       "loadPlayerCenteredScores",
       {S, I, I, Z, O},
       [] { Bridge::LoadScoresB("b", 1, 2, false, nullptr); },
       "Leaderboards.loadPlayerCenteredScores(Activity, \"b\", 1, 2, false, LeaderboardScoresListener)"},
      {"Leaderboards",
       "loadPlayerCenteredScores",
       {S, I, I, L, I, O},
       [] { Bridge::LoadScoresBWithLong("b", 1, 2, 3, 4, nullptr); },
       "Leaderboards.loadPlayerCenteredScores(Activity, \"b\", 1, 2, 3L, 4, LeaderboardScoresListener)"},
      {"Leaderboards",
       "loadMoreScores",
       {S, L, I, I, I, O},
       [] { Bridge::LoadScoresC("b", 0, 10, 0, 2, nullptr); },
       "Leaderboards.loadMoreScores(Activity, \"b\", 0L, 10, 0, 2, LeaderboardScoresListener)"},
      {"Games",
       "getCurrentPlayer",
       {O},
       [] { Bridge::LoadPlayer(nullptr); },
       "Games.getCurrentPlayer(Activity, PlayerLoadListener)"},
      {"Games",
       "getStats",
       {Z, O},
       [] { Bridge::LoadGamesGroupRecord(true, nullptr); },
       "Games.getStats(Activity, true, StatsListener)"},
      {"Games",
       "getGame",
       {O},
       [] { Bridge::LoadGame(nullptr); },
       "Games.getGame(Activity, GameLoadListener)"},
      {"Games",
       "loadGame",
       {O},
       [] { Bridge::LoadGameAlt(nullptr); },
       "Games.loadGame(Activity, GameLoadListener)"},
      {"Games", "showPopups", {}, [] { Bridge::CallGamesA(); }, "Games.showPopups(Activity)"},
      {"Games", "hidePopups", {}, [] { Bridge::CallGamesB(); }, "Games.hidePopups(Activity)"},
      {"Games", "signOut", {}, [] { Bridge::CallGamesC(); }, "Games.signOut()"},
      {"Games",
       "getMaxDataSize",
       {O},
       [] { Bridge::GetSnapshotsValueA(nullptr); },
       "Games.getMaxDataSize(Activity, SnapshotsSizeListener)"},
      {"Games",
       "getMaxDataSize",
       {O},
       [] { Bridge::GetSnapshotsValueB(nullptr); },
       "Games.getMaxDataSize(Activity, SnapshotsSizeListener)"},
      {"Games",
       "commitAndClose",
       {O, O, Z, O},
       [change] { Bridge::CommitSnapshot(SomeContents(), change, true, nullptr); },
       "Games.commitAndClose(Activity, SnapshotContents, SnapshotChangeBuilderBuilt, true, "
       "SnapshotCommitListener)"},
      {"Games",
       "loadSnapshots",
       {Z, O},
       [] { Bridge::LoadSnapshots(false, nullptr); },
       "Games.loadSnapshots(Activity, false, SnapshotsLoadListener)"},
      {"Games",
       "openByMetadata",
       {O, O},
       [metadata] { Bridge::LoadSnapshotByMetadata(metadata, nullptr); },
       "Games.openByMetadata(Activity, SnapshotMetadataBuilderBuilt, SnapshotByMetadataListener)"},
      {"Games",
       "open",
       {S, I, O},
       [] { Bridge::OpenSnapshot("slot", 1, nullptr); },
       "Games.open(Activity, \"slot\", 1, SnapshotOpenListener)"},
      {"Games",
       "resolveConflict",
       {O, O},
       [snapshot] { Bridge::ResolveSnapshot(snapshot, nullptr); },
       "Games.resolveConflict(Activity, Snapshot, SnapshotOpenListener)"},
      {"Games",
       "resolveConflict",
       {S, O, O, O},
       [change] { Bridge::ResolveSnapshotWithData("id", change, SomeContents(), nullptr); },
       "Games.resolveConflict(Activity, \"id\", SnapshotChangeBuilderBuilt, SnapshotContents, "
       "SnapshotOpenListener)"},
      {"Games",
       "delete",
       {O, O},
       [metadata] { Bridge::DeleteSnapshot(metadata, nullptr); },
       "Games.delete(Activity, SnapshotMetadataBuilderBuilt, SnapshotDeleteListener)"},
  };
}

/// The journal without the package names.
inline std::vector<std::string> Journal(std::vector<engine::JavaCall::Kind> kinds = {}) {
  // Gets one entry per journal line, in the order received; an empty journal gives an empty
  // vector.
  std::vector<std::string> lines;
  // The range is evaluated once, before the first pass, so kinds is moved from a single time.
  for (const std::string& line : JavaSide::JournalText(std::move(kinds))) {
    // Replaces every match in the line, so names among the arguments lose their package as well as
    // the called class: net.adventure.services.Games.signOut() becomes Games.signOut(). A name
    // from another package stays whole and would not match a short expected text.
    lines.push_back(std::regex_replace(line, std::regex("net\\.adventure\\.(services|player)\\."), ""));
  }
  return lines;
}

/// Declares the Java methods of every operation, void and silent, the builders the records need,
/// and the activity.
inline void DefineBridgeJavaSide(const JavaObject& activity) {
  // None of the calls in the table passes an activity, yet nearly all their expected lines start
  // with one; this static field is where the Java side offers it.
  JavaSide::SetStaticField("net.adventure.player.PlayerActivity", "currentActivity", activity);
  for (const BridgeCall& call : Calls()) {
    // A copy, since the row is const and the activity still has to go in front.
    std::vector<JavaKind> parameters = call.parameters;
    // The rows list what follows the activity, so {S, I} for Achievements.increment is declared as
    // {O, S, I}. signOut keeps its empty list, matching the expected Games.signOut(). The check
    // looks at the method name alone, so a signOut in another group would be declared without an
    // activity too.
    if (call.method != "signOut") parameters.insert(parameters.begin(), O);
    // For getMaxDataSize this runs twice with the same arguments, once for each of its rows.
    JavaSide::DefineStatic("net.adventure.services." + call.group, call.method, parameters, JavaKind::Void,
                           {});
  }
  // start has no row in Calls(), so it is declared by hand, with its single object parameter
  // written out and untouched by the insertion above.
  JavaSide::DefineStatic("net.adventure.services.ServicesBridge", "start", {O}, JavaKind::Void, {});
  // The expected lines show the built change as SnapshotChangeBuilderBuilt. The played time is set
  // by setPlayedTimeMillis here but by setPlayedTime in the metadata builder, both with a long, so
  // the two lists can't be shared.
  DefineBuilder(
      "net.adventure.services.SnapshotChangeBuilder",
      {{"setDescription", S}, {"setPlayedTimeMillis", L}, {"setProgressValue", L}, {"setCoverImage", O}});
  // Its product is the SnapshotMetadataBuilderBuilt that the openByMetadata and delete rows
  // expect. The aspect ratio is the one float among the setters.
  DefineBuilder("net.adventure.services.SnapshotMetadataBuilder",
                {{"setSnapshotId", S},
                 {"setUniqueName", S},
                 {"setLastModifiedTimestamp", L},
                 {"setPlayedTime", L},
                 {"setCoverImageAspectRatio", JavaKind::Float},
                 {"setChangePending", Z},
                 {"setDescription", S},
                 {"setProgressValue", L}});
  // Has no setters and passes false as the last argument: the shorter resolveConflict row expects
  // the object as Snapshot, without the Built ending seen for the two builders above.
  DefineBuilder("net.adventure.services.Snapshot", {}, false);
  // The byte array is the only parameter. commitAndClose and the longer resolveConflict receive an
  // object of this class.
  JavaSide::DefineConstructor("net.adventure.services.SnapshotContents", {JavaKind::ByteArray});
}

}  // namespace bridge_fixture
