/*
 * Checks the bridge to the Android services against a simulated Java side that keeps a journal of
 * the calls made on it. A table of calls from the shared fixture covers the operations one by one,
 * and further tests fix the order of class lookups, field reads and conversions. As the journal
 * keeps growing, tests clear it or filter it by kind to see just the part they are about.
 */
#include "platform/android_services_bridge.h"

#include <set>

#include "tests/platform/bridge_fixture.h"
#include "tests/support/world_test.h"

namespace {

using namespace bridge_fixture;

class BridgeTest : public WorldTest {
 protected:
  BridgeTest() { DefineBridgeJavaSide(activity); }

  // Initialised before the constructor's body runs, which hands it to the simulated Java side.
  const JavaObject activity = JavaSide::NewObject("Activity");
};

TEST_F(BridgeTest, EveryOperationCallsItsJavaMethodWithTheActivityItsArgumentsAndItsProxy) {
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 50);
  std::set<std::pair<std::string, std::string>> javaNames;
  for (const BridgeCall& call : calls) {
    SCOPED_TRACE(call.expected);
    // Leaves the journal with nothing but this operation's entries, so exactly one static call may
    // be found in it.
    JavaSide::ClearJournal();
    call.call();
    const std::vector<std::string> statics = Journal({engine::JavaCall::Kind::CallStatic});
    ASSERT_EQ(statics.size(), 1);
    EXPECT_EQ(statics.back(), "static " + call.expected);
    // The events' increment shares the achievements' name.
    javaNames.emplace(call.group == "Events" && call.method == "increment" ? "Achievements" : call.group,
                      call.method);
  }
  // Fifty calls fall on 42 pairs of group and method, so eight of them share a pair with another
  // call.
  EXPECT_EQ(javaNames.size(), 42);
}

TEST_F(BridgeTest, ReadsTheActivityEveryTimeAndMakesEachGroupClassOnce) {
  Bridge::Initialise();
  EXPECT_THAT(Journal(),
              ElementsAre("class ServicesBridge", "class PlayerActivity",
                          "static PlayerActivity.currentActivity", "static ServicesBridge.start(Activity)"));
  JavaSide::ClearJournal();

  Bridge::UnlockAchievement("a");
  // Swaps the activity between two operations. The second must pass "Other", which it could not do
  // with an activity remembered from the first.
  JavaSide::SetStaticField("net.adventure.player.PlayerActivity", "currentActivity",
                           JavaSide::NewObject("Other"));
  Bridge::RevealAchievement("a");
  // The class PlayerActivity is looked up for both operations, but Achievements only for the
  // first: the reveal goes straight to its static call.
  EXPECT_THAT(Journal(), ElementsAre("class PlayerActivity", "static PlayerActivity.currentActivity",
                                     "class Achievements", "static Achievements.unlock(Activity, \"a\")",
                                     "class PlayerActivity", "static PlayerActivity.currentActivity",
                                     "static Achievements.reveal(Other, \"a\")"));
}

TEST_F(BridgeTest, ConvertsRecordsInArgumentOrder) {
  const SnapshotChangeRecord change;
  // The two operations take contents and change in opposite orders, so the order of the objects
  // built tells whether the arguments are converted from left to right.
  Bridge::CommitSnapshot(SomeContents(), change, false, nullptr);
  Bridge::ResolveSnapshotWithData("id", change, SomeContents(), nullptr);
  EXPECT_THAT(Journal({engine::JavaCall::Kind::New}),
              ElementsAre("new SnapshotContents(byte[1])", "new SnapshotChangeBuilder()",
                          "new SnapshotChangeBuilder()", "new SnapshotContents(byte[1])"));
}

TEST_F(BridgeTest, ANoneRecordFailsBeforeAnyJavaCall) {
  const std::optional<SnapshotChangeRecord> none;
  EXPECT_THROW(Bridge::CommitSnapshot(SomeContents(), none, true, nullptr), engine::NullReferenceError);
  EXPECT_THROW(Bridge::DeleteSnapshot(std::nullopt, nullptr), engine::NullReferenceError);
  EXPECT_THROW(Bridge::ResolveSnapshot(std::nullopt, nullptr), engine::NullReferenceError);
  // Not even the activity was read, so the records are checked before anything touches Java.
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(BridgeTest, InteropErrorsReachTheCaller) {
  // A text where an object is expected makes the read of the activity fail, and that error must
  // pass through the bridge.
  JavaSide::SetStaticField("net.adventure.player.PlayerActivity", "currentActivity", "not an activity");
  EXPECT_THROW(Bridge::CallGamesA(), engine::JavaError);
}

}  // namespace
