#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/java/java.h"

namespace engine {

/// One entry of the journal: what game code asked of Java, or what Java asked of a proxy.
struct JavaCall {
  enum class Kind { Class, New, CallStatic, GetStatic, Call, Get, Proxy };

  Kind kind;
  std::string className;
  /// Empty for a class handle; "<init>" for a constructor.
  std::string member;
  /// As text, so that the journal keeps no object or proxy alive.
  std::vector<std::string> arguments;
  std::thread::id thread;

  /// `static Bridge.start(Activity#1)`, `call Player#3.getName()`, `proxy SignInCallback.onNoResult()`.
  [[nodiscard]] std::string ToString() const;
};

/// The Java side that the interop talks to: our stand-in for the platform's Java classes. Tests and
/// game data (docs/game_data.md) declare classes, static fields and methods, constructors and
/// objects with methods and fields of their own; they read the journal, and answer from the Java
/// side's own thread, which the world joins when it ends. Safe to use from any thread.
class JavaSide {
 public:
  /// A method's body. `self` is none for a static method; for a constructor it is the new object.
  using Method = std::function<JavaValue(const JavaObject& self, const std::vector<JavaValue>& arguments)>;

  /// Declares a class; declaring it again changes nothing.
  static void DefineClass(const std::string& name);
  static void DefineStatic(const std::string& className, const std::string& name,
                           std::vector<JavaKind> parameters, JavaKind result, Method body);
  static void SetStaticField(const std::string& className, const std::string& name, JavaValue value);
  /// An instance method of every object of the class.
  static void DefineMethod(const std::string& className, const std::string& name,
                           std::vector<JavaKind> parameters, JavaKind result, Method body);
  /// `body` may set the new object up; its result is ignored.
  static void DefineConstructor(const std::string& className, std::vector<JavaKind> parameters,
                                Method body = {});

  /// An object that the Java side makes, of a class that need not be declared; not journalled.
  [[nodiscard]] static JavaObject NewObject(const std::string& className);
  /// A method of this object alone, found before those of its class.
  static void DefineMethod(const JavaObject& object, const std::string& name,
                           std::vector<JavaKind> parameters, JavaKind result, Method body);
  /// A getter of this object without arguments that answers `value`, of the value's kind.
  static void DefineGetter(const JavaObject& object, const std::string& name, JavaValue value);
  static void SetField(const JavaObject& object, const std::string& name, JavaValue value);

  [[nodiscard]] static std::vector<JavaCall> Journal();
  /// The journal's entries of these kinds, as text.
  [[nodiscard]] static std::vector<std::string> JournalText(std::vector<JavaCall::Kind> kinds = {});
  static void ClearJournal();

  /// Runs the job on the Java side's thread, after those posted before it.
  static void Post(std::function<void()> job);
  /// Runs the job on the Java side's thread in the frame `frames` from now (1: the next one).
  static void PostAfterFrames(int frames, std::function<void()> job);
  /// Returns once every job posted so far has run.
  static void Wait();

  /// The frame loop's step: hands the jobs due in this frame to the Java thread and waits for them.
  static void RunDueJobs();
  /// The world's end: finishes the posted jobs, joins the thread and forgets the whole Java side.
  static void EndRun();
};

}  // namespace engine
