/*
 * Drives the Java listener proxies of the Android services from a fake Java side and checks what
 * reaches their C++ callbacks. A table gives each proxy a maker, a success argument and the
 * expected lines, and recorders turn each callback into a line of text, so one loop can compare
 * proxies with quite different result types. Calls are posted to the Java side's thread and waited
 * for, so the recorded lines are complete before a test reads them. Further tests cover unusual
 * failure values, the sign-in's extra answer, failed conversions and the lookup of the conversion
 * class.
 */
#include "platform/android_services_proxies.h"

#include <fmt/format.h>

#include <mutex>

#include "tests/platform/java_fixture.h"
#include "tests/support/world_test.h"

namespace {

using namespace java_fixture;

/// What the callbacks heard, and on which threads.
struct Heard {
  // Callbacks add lines from the Java side's thread while the test's thread owns the object. The
  // tests read the vectors without this lock, which relies on FromJava having waited first.
  std::mutex lock;
  std::vector<std::string> lines;
  std::vector<std::thread::id> threads;

  // Both vectors grow under one lock, so lines[i] and threads[i] belong to the same callback.
  void Add(std::string line) {
    const std::scoped_lock hold(lock);
    lines.push_back(std::move(line));
    threads.push_back(std::this_thread::get_id());
  }
};

// Keeps a none string apart from an empty one: none gives null without quotes, an empty string
// gives a pair of quotes.
std::string Describe(const engine::JavaString& text) {
  return text ? fmt::format("\"{}\"", *text) : "null";
}
// Without this overload a flag would go to the catch-all template and read as a record.
std::string Describe(bool flag) {
  return flag ? "true" : "false";
}
std::string Describe(std::int32_t number) {
  return std::to_string(number);
}
std::string Describe(const JavaObject& object) {
  return object.ToString();
}
template <class Item>
std::string Describe(const std::vector<Item>& items) {
  return fmt::format("list of {}", items.size());
}
// Takes the types no overload above fits: non-templates win for their exact types, and the vector
// template is more specialised. The word shows that a record arrived, not what it holds.
template <class Record>
std::string Describe(const Record&) {
  return "record";
}

// Result comes from the callback's own ResultType, and void selects the specialisation below,
// whose OnSuccess takes no argument. The Describe overloads must stand above this template,
// because for bool and integers only the ones declared before it are found.
template <class Callback, class Result = typename Callback::ResultType>
class Recorder : public Callback {
 public:
  explicit Recorder(Heard& heard) : heard_(heard) {}
  void OnSuccess(const Result& result) override { heard_.Add("success " + Describe(result)); }
  void OnFailure(std::int32_t code, const engine::JavaString& message) override {
    heard_.Add(fmt::format("failure {} {}", code, Describe(message)));
  }

 protected:
  // Protected, since SignInRecorder writes its own line through it. It is a reference, so the
  // Heard has to outlive the proxy that holds the recorder.
  Heard& heard_;
};

template <class Callback>
class Recorder<Callback, void> : public Callback {
 public:
  explicit Recorder(Heard& heard) : heard_(heard) {}
  void OnSuccess() override { heard_.Add("success"); }
  void OnFailure(std::int32_t code, const engine::JavaString& message) override {
    heard_.Add(fmt::format("failure {} {}", code, Describe(message)));
  }

 private:
  Heard& heard_;
};

// Sign-in can also end without a result, so its recorder adds a line for that third answer.
class SignInRecorder : public Recorder<AndroidSignInCallback> {
 public:
  using Recorder::Recorder;
  void OnNoResult() override { heard_.Add("no result"); }
};

struct ProxyCase {
  std::string name;
  // A null Heard makes the proxy with a null callback.
  std::function<std::shared_ptr<engine::JavaProxy>(Heard*)> make;
  /// The success argument; none for a success without one.
  std::function<std::optional<JavaValue>()> value;
  std::string valueLine;
  /// A success argument that is none, and what it reaches; empty if it reaches nothing.
  JavaValue none;
  std::string noneLine;
};

// Builds the row for one proxy type. Recording is the plain recorder unless a row names another,
// as sign-in does. A row that leaves out the last two arguments sends a default JavaValue as its
// none and expects the proxy to drop it.
template <class Proxy, class Recording = Recorder<typename Proxy::CallbackType>>
ProxyCase Case(std::string name, std::function<std::optional<JavaValue>()> value, std::string valueLine,
               JavaValue none = JavaValue(), std::string noneLine = {}) {
  return {std::move(name),
          [](Heard* heard) -> std::shared_ptr<engine::JavaProxy> {
            return std::make_shared<Proxy>(heard ? std::make_shared<Recording>(*heard) : nullptr);
          },
          std::move(value),
          std::move(valueLine),
          std::move(none),
          std::move(noneLine)};
}

// Defers making the argument until the row runs, so the passes with and without a callback each
// get a fresh object.
std::function<std::optional<JavaValue>()> Gives(std::function<JavaValue()> make) {
  return [make] { return std::optional(make()); };
}
// A list without items is still a success: rows using it expect "list of 0" for this value but no
// line for the none that follows.
const auto kEmptyList = Gives([] { return JavaList({}); });
// The empty optional makes the test call onSuccess with no arguments, both times, so such rows
// expect "success" twice.
const auto kNoArgument = [] { return std::optional<JavaValue>(); };

// One row for each proxy. Results that are objects, lists or strings drop a none argument, so
// their noneLine stays empty. Flags and numbers have no none: their rows send false or 0 as the
// second argument and expect it to arrive like any other value.
std::vector<ProxyCase> Cases() {
  const JavaValue noneString = JavaValue::NoneString();
  return {
      Case<SnapshotDeleteProxy>("SnapshotDeleteProxy", Gives([] { return JavaValue("s1"); }),
                                "success \"s1\"", noneString),
      Case<AchievementsLoadProxy>("AchievementsLoadProxy", kEmptyList, "success list of 0"),
      Case<AchievementsShowProxy>("AchievementsShowProxy",
                                  Gives([] { return JavaSide::NewObject("Intent"); }), "success Intent"),
      Case<SnapshotsLoadProxy>("SnapshotsLoadProxy", Gives([] { return JavaList({Metadata("a")}); }),
                               "success list of 1"),
      Case<SnapshotByMetadataProxy>("SnapshotByMetadataProxy",
                                    Gives([] { return JavaSide::NewObject("Opened"); }),
                                    "success \"Opened as text\""),
      Case<EventsLoadProxy>("EventsLoadProxy", kEmptyList, "success list of 0"),
      Case<GameLoadProxy>("GameLoadProxy", Gives(Game), "success record"),
      Case<LeaderboardRecordProxy>("LeaderboardRecordProxy", Gives([] { return Leaderboard(JavaObject()); }),
                                   "success record"),
      Case<LeaderboardViewProxy>("LeaderboardViewProxy", Gives([] { return JavaSide::NewObject("Intent"); }),
                                 "success Intent"),
      Case<LeaderboardsLoadAllProxy>("LeaderboardsLoadAllProxy", kEmptyList, "success list of 0"),
      Case<LeaderboardScoreProxy>("LeaderboardScoreProxy", Gives(Score), "success record"),
      Case<LeaderboardScoresProxy>("LeaderboardScoresProxy", Gives([] {
                                     // A none score list is accepted as long as the leaderboard is
                                     // there. The reverse, a list without its leaderboard, is an
                                     // error in the conversion test further down.
                                     return FakeJavaObject("Scores",
                                                           {{"getLeaderboard", Leaderboard(JavaObject())},
                                                            {"getScores", JavaObject()}});
                                   }),
                                   "success record"),
      Case<PlayerLoadProxy>("PlayerLoadProxy", Gives([] { return Player("p"); }), "success record"),
      Case<GamesGroupRecordProxy>("GamesGroupRecordProxy", Gives(Stats), "success record"),
      Case<SnapshotCommitProxy>("SnapshotCommitProxy", Gives([] { return Metadata("s"); }), "success record"),
      Case<SnapshotOpenProxy>(
          "SnapshotOpenProxy", Gives([] {
            // Both parts are none, yet the result itself is there and so still counts as a
            // success.
            return FakeJavaObject("Opened", {{"getData", JavaObject()}, {"getConflict", JavaObject()}});
          }),
          "success record"),
      Case<AchievementIncrementProxy>("AchievementIncrementProxy", Gives([] { return JavaValue(true); }),
                                      "success true", false, "success false"),
      Case<LeaderboardsValueProxy>("LeaderboardsValueProxy", Gives([] { return JavaValue(5); }), "success 5",
                                   0, "success 0"),
      Case<SnapshotsValueProxy>("SnapshotsValueProxy", Gives([] { return JavaValue(-1); }), "success -1", 0,
                                "success 0"),
      Case<AndroidSignInProxy, SignInRecorder>("AndroidSignInProxy", Gives(Account), "success record"),
      Case<AchievementRevealProxy>("AchievementRevealProxy", kNoArgument, "success", {}, "success"),
      Case<AchievementSetStepsProxy>("AchievementSetStepsProxy", Gives([] { return JavaValue(false); }),
                                     "success false", false, "success false"),
      Case<ScoreSubmitProxy>("ScoreSubmitProxy", Gives([] {
                               const JavaObject submission = FakeJavaObject(
                                   "Submission", {{"getLeaderboardId", "b"}, {"getPlayerId", "p"}});
                               // Defined apart from the getters above because it takes an int, and
                               // the name and value pairs have no parameter kinds.
                               JavaSide::DefineMethod(submission, "getScoreResult", {JavaKind::Int},
                                                      JavaKind::Object, {});
                               return submission;
                             }),
                             "success record"),
      Case<AchievementUnlockProxy>("AchievementUnlockProxy", kNoArgument, "success", {}, "success"),
  };
}

class ProxiesTest : public WorldTest {
 protected:
  ProxiesTest() {
    // SnapshotByMetadataProxy converts its result through this static method. Answering with the
    // class name of the argument shows which object was converted: Opened becomes "Opened as
    // text".
    JavaSide::DefineStatic("net.adventure.services.Convert", "toText", {JavaKind::Object}, JavaKind::String,
                           [](const JavaObject&, const std::vector<JavaValue>& arguments) {
                             return JavaValue(arguments[0].As<JavaObject>().className() + " as text");
                           });
  }

  /// Calls the proxy as Java would, from the Java side's thread.
  static void FromJava(const std::shared_ptr<engine::JavaProxy>& proxy, std::string method,
                       std::vector<JavaValue> arguments) {
    const JavaObject object = JavaValue(proxy).As<JavaObject>();
    // The lambda holds copies, as it runs on another thread. Waiting after each post keeps the
    // calls in order and lets the caller read Heard at once.
    JavaSide::Post([object, method, arguments] { object.CallWith(method, arguments); });
    JavaSide::Wait();
  }
};

// Sends four calls to each proxy: the value, the none, a failure and a none failure. With a
// callback, LeaderboardsValueProxy records "success 5", "success 0" and "failure 7 "denied"", and
// the none failure adds nothing.
TEST_F(ProxiesTest, EachProxyConvertsDropsAndFailsAsItsKindOfResultSays) {
  const auto cases = Cases();
  // A row added to or taken from the table must change this number too.
  ASSERT_EQ(cases.size(), 24);
  for (const ProxyCase& test : cases) {
    for (const bool withCallback : {true, false}) {
      SCOPED_TRACE(test.name + (withCallback ? " with a callback" : " without a callback"));
      Heard heard;
      const auto proxy = test.make(withCallback ? &heard : nullptr);
      const std::optional<JavaValue> value = test.value();
      FromJava(proxy, "onSuccess", value ? std::vector{*value} : std::vector<JavaValue>{});
      FromJava(proxy, "onSuccess", value ? std::vector{test.none} : std::vector<JavaValue>{});
      FromJava(proxy, "onFailure", {FakeJavaObject("Failure", {{"getCode", 7}, {"getMessage", "denied"}})});
      // A failure that is itself none is dropped: it has no expected line and must not raise an
      // error either.
      FromJava(proxy, "onFailure", {JavaObject()});

      std::vector<std::string> expected;
      if (withCallback) {
        expected.push_back(test.valueLine);
        if (!test.noneLine.empty()) expected.push_back(test.noneLine);
        expected.push_back("failure 7 \"denied\"");
      }
      EXPECT_THAT(heard.lines, ElementsAreArray(expected));
      // The proxies do not move answers to the test's thread. A callback that needs the main
      // thread has to hand its work over itself.
      for (const std::thread::id thread : heard.threads) EXPECT_NE(thread, std::this_thread::get_id());
    }
  }
  // Passes without a callback have nothing to record, so this check is what shows that a null
  // callback and the dropped nones raise no error.
  EXPECT_THAT(TakeUnhandledErrors(), IsEmpty());
}

// Code 0 is not taken for a success, a negative code keeps its sign, and a none message is not
// turned into an empty one.
TEST_F(ProxiesTest, FailuresPassCodeAndMessageAsTheyCame) {
  Heard heard;
  const auto proxy =
      std::make_shared<LeaderboardViewProxy>(std::make_shared<Recorder<LeaderboardViewCallback>>(heard));
  FromJava(proxy, "onFailure", {FakeJavaObject("Failure", {{"getCode", 0}, {"getMessage", ""}})});
  FromJava(proxy, "onFailure",
           {FakeJavaObject("Failure", {{"getCode", -3}, {"getMessage", JavaValue::NoneString()}})});
  EXPECT_THAT(heard.lines, ElementsAre("failure 0 \"\"", "failure -3 null"));
  // Fixes the order as well, code before message, and that each getter is called once per failure.
  EXPECT_THAT(JavaSide::JournalText({engine::JavaCall::Kind::Call}),
              ElementsAre("call Failure.getCode()", "call Failure.getMessage()", "call Failure.getCode()",
                          "call Failure.getMessage()"));
}

// Two calls but one line: the proxy with a null callback has to accept onNoResult quietly.
TEST_F(ProxiesTest, SignInWithoutResultReachesOnlyOnNoResult) {
  Heard heard;
  FromJava(std::make_shared<AndroidSignInProxy>(std::make_shared<SignInRecorder>(heard)), "onNoResult", {});
  FromJava(std::make_shared<AndroidSignInProxy>(nullptr), "onNoResult", {});
  EXPECT_THAT(heard.lines, ElementsAre("no result"));
}

// Three calls that cannot be delivered: a result lacking its leaderboard, a method the proxy does
// not have, and an object lacking a getter. Each gives one unhandled error, in the order of the
// calls, and none is turned into an OnFailure.
TEST_F(ProxiesTest, ConversionErrorsAndUnknownMethodsAreLoggedAndReachNobody) {
  Heard heard;
  const auto scores =
      std::make_shared<LeaderboardScoresProxy>(std::make_shared<Recorder<LeaderboardScoresCallback>>(heard));
  FromJava(scores, "onSuccess",
           {FakeJavaObject("Scores", {{"getLeaderboard", JavaObject()}, {"getScores", JavaList({})}})});
  FromJava(scores, "onProgress", {JavaValue(50)});
  const auto game = std::make_shared<GameLoadProxy>(std::make_shared<Recorder<GameLoadCallback>>(heard));
  // The fake has a single getter, so the conversion fails at getApplicationId and no partly filled
  // record is passed on.
  FromJava(game, "onSuccess", {FakeJavaObject("Game", {{"getAchievementTotalCount", 1}})});
  EXPECT_THAT(heard.lines, IsEmpty());
  EXPECT_THAT(TakeUnhandledErrors(),
              ElementsAre(testing::HasSubstr("the scores result Scores has no leaderboard"),
                          testing::HasSubstr("has no method onProgress"),
                          testing::HasSubstr("there is no Java method Game.getApplicationId()")));
}

// Two successes on the same proxy must look the class up twice. If the proxy kept it between
// calls, the journal would hold one line instead of two.
TEST_F(ProxiesTest, SnapshotByMetadataMakesItsConversionClassOnEveryCall) {
  Heard heard;
  const auto proxy = std::make_shared<SnapshotByMetadataProxy>(
      std::make_shared<Recorder<SnapshotByMetadataCallback>>(heard));
  FromJava(proxy, "onSuccess", {JavaSide::NewObject("First")});
  FromJava(proxy, "onSuccess", {JavaSide::NewObject("Second")});
  EXPECT_THAT(heard.lines, ElementsAre("success \"First as text\"", "success \"Second as text\""));
  EXPECT_THAT(JavaSide::JournalText({engine::JavaCall::Kind::Class}),
              ElementsAre("class net.adventure.services.Convert", "class net.adventure.services.Convert"));
}

}  // namespace
