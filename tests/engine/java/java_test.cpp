/*
 * Drives engine calls into Java against a scripted Java side. A test first defines classes,
 * methods, fields and objects through JavaSide, or loads them from JSON game data, and then calls
 * them through JavaClass and JavaObject to check answers, errors and the journal. Calls back into
 * the engine arrive at a RecordingProxy on another thread, so a test waits for the Java side or
 * steps frames before it reads what the proxy wrote.
 */
#include "engine/java/java.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>

#include "engine/java/java_data.h"
#include "engine/java/java_side.h"
#include "tests/support/world_test.h"

namespace {

using engine::JavaClass;
using engine::JavaError;
using engine::JavaKind;
using engine::JavaObject;
using engine::JavaSide;
using engine::JavaString;
using engine::JavaValue;
using testing::ElementsAre;

class JavaTest : public WorldTest {};

/// Records what Java calls on it, and on which thread.
class RecordingProxy : public engine::JavaProxy {
 public:
  RecordingProxy() : JavaProxy("demo.Listener") {}

  // One entry a call: the method's name and the text of its arguments, parted by spaces. Nothing
  // locks these fields, so read them only once the posted work is over.
  std::vector<std::string> calls;
  // Overwritten by every recorded call, so it names the thread of the latest one.
  std::thread::id thread;

 private:
  void Invoke(std::string_view method, const std::vector<JavaValue>& arguments) override {
    // Thrown before anything is recorded, so this call leaves no trace in the fields and shows
    // only as an error.
    if (method == "explode") throw std::runtime_error("boom");
    std::vector<std::string> words{std::string(method)};
    for (const JavaValue& argument : arguments) words.push_back(argument.ToString());
    calls.push_back(fmt::format("{}", fmt::join(words, " ")));
    thread = std::this_thread::get_id();
  }
};

TEST_F(JavaTest, FindsMethodsByNameAndArgumentKinds) {
  // Each overload answers with its own word, so the string that comes back tells which one was
  // picked.
  const auto answer = [](std::string text) {
    return [text](const JavaObject&, const std::vector<JavaValue>&) { return JavaValue(text); };
  };
  JavaSide::DefineStatic("demo.Scores", "submit", {JavaKind::String, JavaKind::Int}, JavaKind::String,
                         answer("plain"));
  JavaSide::DefineStatic("demo.Scores", "submit", {JavaKind::String, JavaKind::Int, JavaKind::String},
                         JavaKind::String, answer("tagged"));
  JavaSide::DefineStatic("demo.Scores", "submit", {JavaKind::Object}, JavaKind::String, answer("object"));

  const JavaClass scores("demo.Scores");
  EXPECT_EQ(scores.CallStatic<JavaString>("submit", "board", 3), "plain");
  // A none string still has the kind String, so it fits the third parameter, and the journal
  // writes it with its type.
  EXPECT_EQ(scores.CallStatic<JavaString>("submit", "board", 3, JavaValue::NoneString()), "tagged");
  EXPECT_EQ(scores.CallStatic<JavaString>("submit", JavaObject()), "object");
  // The journal holds the class lookup and then the calls in their order; defining a method adds
  // no entry.
  EXPECT_THAT(JavaSide::JournalText(),
              ElementsAre("class demo.Scores", "static demo.Scores.submit(\"board\", 3)",
                          "static demo.Scores.submit(\"board\", 3, (String) null)",
                          "static demo.Scores.submit(null)"));
}

TEST_F(JavaTest, EveryFaultIsOneErrorType) {
  JavaSide::DefineStatic("demo.Games", "level", {}, JavaKind::Int,
                         [](const JavaObject&, const std::vector<JavaValue>&) { return JavaValue(4); });
  JavaSide::DefineStatic("demo.Games", "crash", {}, JavaKind::Void,
                         [](const JavaObject&, const std::vector<JavaValue>&) -> JavaValue {
                           throw std::runtime_error("java.lang.IllegalStateException");
                         });
  const JavaClass games("demo.Games");
  EXPECT_EQ(games.CallStatic<std::int32_t>("level"), 4);
  // An unknown class fails when the JavaClass is made, not at its first call.
  EXPECT_THROW(JavaClass("demo.Missing"), JavaError);
  EXPECT_THROW(games.CallStatic("absent"), JavaError);
  // The name exists, but only without parameters, so the argument kinds rule it out.
  EXPECT_THROW(games.CallStatic("level", 1), JavaError);
  // An Int answer is not widened to 64 bits; the type asked for must match the declared kind.
  EXPECT_THROW((void)games.CallStatic<std::int64_t>("level"), JavaError);
  // What the Java body throws reaches the caller as a JavaError.
  EXPECT_THROW(games.CallStatic("crash"), JavaError);
  EXPECT_THROW((void)games.GetStatic<JavaObject>("activity"), JavaError);
  // The class is known here, but it has no constructor that takes an Int.
  EXPECT_THROW((void)JavaObject::New("demo.Games", 1), JavaError);
  // Calling on a none object is told apart from faults on the Java side by its own error type.
  EXPECT_THROW(JavaObject().Call("anything"), engine::NullReferenceError);
}

TEST_F(JavaTest, KeepsNoneApartFromEmpty) {
  const JavaObject account = JavaSide::NewObject("demo.Account");
  JavaSide::DefineGetter(account, "getName", "");
  JavaSide::DefineGetter(account, "getTitle", JavaValue::NoneString());
  JavaSide::DefineGetter(account, "getFriend", JavaObject());
  // A default JavaValue is a none object, not a none string.
  JavaSide::SetField(account, "nickname", JavaValue());

  EXPECT_EQ(account.Call<JavaString>("getName"), "");
  EXPECT_EQ(account.Call<JavaString>("getTitle"), std::nullopt);
  EXPECT_FALSE(account.Call<JavaObject>("getFriend"));
  // A none object reads as the none of a string too.
  EXPECT_EQ(account.Get<JavaString>("nickname"), std::nullopt);
  // The kind is checked even for an empty string, so it does not pass for a none object.
  EXPECT_THROW((void)account.Call<JavaObject>("getName"), JavaError);
}

TEST_F(JavaTest, ConstructorsAndInstanceMethodsOfAClass) {
  JavaSide::DefineConstructor(
      "demo.Contents", {JavaKind::ByteArray},
      [](const JavaObject& self, const std::vector<JavaValue>& arguments) {
        // The constructor works through the object it is given: it stores the length in a field,
        // and the empty value it returns carries nothing. The size method reads that field back,
        // so three bytes give 3.
        JavaSide::SetField(self, "size", static_cast<std::int32_t>(arguments[0].As<engine::Bytes>().size()));
        return JavaValue();
      });
  JavaSide::DefineMethod("demo.Contents", "size", {}, JavaKind::Int,
                         [](const JavaObject& self, const std::vector<JavaValue>&) {
                           return JavaValue(self.Get<std::int32_t>("size"));
                         });
  const JavaObject contents = JavaObject::New("demo.Contents", engine::Bytes{1, 2, 3});
  EXPECT_EQ(contents.Call<std::int32_t>("size"), 3);
  // With a constructor declared for a byte array, there is none without arguments. A class that
  // declares no constructor, like the builder below, can be made without arguments.
  EXPECT_THROW((void)JavaObject::New("demo.Contents"), JavaError);
  JavaSide::DefineClass("demo.Builder");
  EXPECT_EQ(JavaObject::New("demo.Builder").className(), "demo.Builder");
}

TEST_F(JavaTest, ProxiesAnswerOnTheJavaThreadAndLiveWhileJavaHoldsThem) {
  // Plays the part of a reference kept in Java. The lambdas capture it by reference, so the posted
  // work has to finish before this test returns.
  JavaValue held;
  JavaSide::DefineStatic("demo.Async", "listen", {JavaKind::Object}, JavaKind::Void,
                         [&](const JavaObject&, const std::vector<JavaValue>& arguments) {
                           held = arguments[0];
                           return JavaValue();
                         });
  auto proxy = std::make_shared<RecordingProxy>();
  // Weak, so that watching the proxy does not keep it alive.
  const std::weak_ptr<RecordingProxy> watch = proxy;
  JavaClass("demo.Async").CallStatic("listen", proxy);
  // From here on the value held by the Java side is the proxy's only owner.
  proxy.reset();
  ASSERT_FALSE(watch.expired());

  JavaSide::Post([&] {
    const JavaObject listener = held.As<JavaObject>();
    listener.Call("onResult", "done", true, 7, JavaObject(), std::int64_t{9});
    // The exception must not escape into the Java thread; it ends as one logged error that names
    // the class and the method.
    listener.Call("explode");
  });
  // Without this wait the checks below would race with the thread that writes the proxy's fields.
  JavaSide::Wait();
  EXPECT_THAT(watch.lock()->calls, ElementsAre("onResult \"done\" true 7 null 9L"));
  EXPECT_NE(watch.lock()->thread, std::this_thread::get_id());
  EXPECT_EQ(log.Count("Unhandled error in a callback: the Java proxy demo.Listener.explode: boom"), 1);
  const std::vector<engine::JavaCall> journal = JavaSide::Journal();
  EXPECT_EQ(journal.back().kind, engine::JavaCall::Kind::Proxy);
  EXPECT_EQ(journal.back().thread, watch.lock()->thread);
  EXPECT_EQ(TakeUnhandledErrors().size(), 1);

  // Java lets go on its own thread. That the proxy then dies also shows that the journal keeps no
  // reference to it.
  JavaSide::Post([&] { held = JavaValue(); });
  JavaSide::Wait();
  EXPECT_TRUE(watch.expired());
}

TEST_F(JavaTest, GameDataDeclaresAJavaSideThatAnswersFramesLater) {
  // Objects are declared with an id, by which fields, arguments and answers refer to them. The
  // answer of "listen" is due 2 frames after the call: the first Step leaves the proxy untouched,
  // and the second delivers "onList" with the list object and a long.
  engine::LoadJavaSide(engine::DataValue::Parse(R"({
    "objects": [
      {"id": "activity", "class": "demo.Activity"},
      {"id": "list", "class": "demo.List", "methods": {"size": 2, "get": {"byIndex": ["a", {"string": null}]}}}
    ],
    "classes": [
      {"name": "demo.Player", "fields": {"current": {"object": "activity"}}},
      {"name": "demo.Async", "statics": [
        {"name": "listen", "parameters": ["Object", "Object"],
         "answers": [{"after": 2, "method": "onList", "arguments": [{"object": "list"}, {"long": 5}]}]},
        {"name": "broken", "throws": "java.lang.SecurityException"}
      ]}
    ]})",
                                                "game.json"));
  const JavaObject activity = JavaClass("demo.Player").GetStatic<JavaObject>("current");
  EXPECT_EQ(activity.className(), "demo.Activity");
  EXPECT_THROW(JavaClass("demo.Async").CallStatic("broken"), JavaError);

  auto proxy = std::make_shared<RecordingProxy>();
  JavaClass("demo.Async").CallStatic("listen", activity, proxy);
  Step();
  EXPECT_TRUE(proxy->calls.empty());
  Step();
  // An object is written as its class name and a long with an L. Step returns with the call
  // already made, though it ran on another thread.
  EXPECT_THAT(proxy->calls, ElementsAre("onList demo.List 5L"));
  EXPECT_NE(proxy->thread, std::this_thread::get_id());
}

TEST_F(JavaTest, FaultyJavaDeclarationsSayWhere) {
  // Each case pairs a faulty declaration with a phrase that the error has to contain.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"objects": [{"id": "a", "class": "A", "methods": {"get": {"object": "b"}}}]})",
       "there is no Java object \"b\""},
      {R"({"objects": [{"id": "a", "class": "A"}, {"id": "a", "class": "B"}]})", "declared twice"},
      {R"({"objects": [{"id": "a", "class": "A", "methods": {"get": {"byIndex": [1, "x"]}}}]})",
       "of one kind"},
      {R"({"objects": [{"id": "a", "class": "A", "methods": {"get": {"short": 1}}}]})",
       "not a kind of Java value"},
      {R"({"classes": [{"name": "A", "statics": [{"name": "f", "parameters": ["char"]}]}]})", "char"},
      {R"({"classes": [{"name": "A", "statics": [{"name": "f", "answers": [{"method": "onSuccess"}]}]}]})",
       "counts the parameters"},
      {R"({"classes": [{"name": "A", "statics": [{"name": "f", "parameters": ["Object"],
           "answers": [{"after": 0, "method": "m", "arguments": []}]}]}]})",
       "1 frame later or more"},
      {R"({"threads": 2})", "threads"},
  };
  for (const auto& [json, problem] : cases) {
    SCOPED_TRACE(json);
    try {
      engine::LoadJavaSide(engine::DataValue::Parse(json, "java.json"));
      // Reached only if the faulty declaration loads. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& error) {
      // The message must name the source given to Parse as well as the fault, so that an author
      // can find the place.
      EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("java.json"), testing::HasSubstr(problem)));
    }
  }
}

}  // namespace
