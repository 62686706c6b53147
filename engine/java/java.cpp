/*
 * Plays the part of a Java machine in memory, with classes, objects and one worker thread.
 * `AccessJava` carries out constructions, calls and field reads: it writes the attempt to the
 * journal, looks the member up by name and exact argument kinds under the lock, and runs a body
 * only after letting the lock go. The methods of `JavaSide` define what can be found, read the
 * journal and feed the thread, which runs its jobs one at a time in order. All of this shares one
 * `State` behind one mutex, and `EndRun` joins the thread before it empties that state.
 */
#include "engine/java/java.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "engine/java/java_side.h"
#include "engine/objects/object.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/log.h"

namespace engine {
namespace detail {

// One callable member with the kinds it takes and gives. `body` may be empty; `RunBody` then goes
// on with a default `JavaValue` as the result.
struct JavaMember {
  std::vector<JavaKind> parameters;
  JavaKind result;
  JavaSide::Method body;
};

using JavaMembers = std::multimap<std::string, JavaMember, std::less<>>;

// What a `JavaObject` points to. The class name is plain text and need not belong to a defined
// class.
struct JavaInstance {
  std::string className;
  /// Set for the object that stands for a proxy.
  std::shared_ptr<JavaProxy> proxy;
  // Guarded by the Java side's lock.
  std::map<std::string, JavaValue, std::less<>> fields;
  // Searched before the methods of the class, so a method defined on one object hides the class's
  // method of the same name and kinds.
  JavaMembers methods;
};

}  // namespace detail

namespace {

using detail::JavaAccess;
using detail::JavaInstance;
using detail::JavaMember;
using detail::JavaMembers;

struct JavaClassData {
  JavaMembers statics;
  JavaMembers methods;
  std::vector<JavaMember> constructors;
  std::map<std::string, JavaValue, std::less<>> staticFields;
};

struct DelayedJob {
  // The job runs in the first `RunDueJobs` that brings `State::frame` up to this number.
  std::int64_t dueFrame;
  std::function<void()> job;
};

/// The whole Java side. Not a `RunStatic`, as it holds a lock and a thread: `JavaSide::EndRun`,
/// which the world calls, returns it to its initial state.
struct State {
  std::mutex lock;
  std::map<std::string, JavaClassData, std::less<>> classes;
  std::vector<JavaCall> journal;

  std::thread thread;
  // The job being run keeps its entry at the front until it has finished, so an empty queue means
  // that nothing is waiting or running.
  std::deque<std::function<void()>> jobs;
  // Whether the thread has been started in this run; `Post` starts it with the first job.
  bool running = false;
  bool stopping = false;
  // Tells the thread of a new job or of the end of the run; `idle` tells those in `Wait` that the
  // queue has run empty.
  std::condition_variable wake;
  std::condition_variable idle;

  // Counts the calls of `RunDueJobs` in this run.
  std::int64_t frame = 0;
  std::vector<DelayedJob> delayed;
};

State& TheSide() {
  static State state;
  return state;
}

std::string Join(const std::vector<std::string>& values) {
  return fmt::format("{}", fmt::join(values, ", "));
}

std::vector<std::string> Texts(const std::vector<JavaValue>& values) {
  std::vector<std::string> texts;
  for (const JavaValue& value : values) texts.push_back(value.ToString());
  return texts;
}

// Shows the kinds of the arguments and not their values, as overloads are told apart by kind.
std::string Signature(std::string_view member, const std::vector<JavaValue>& arguments) {
  std::vector<std::string_view> kinds;
  for (const JavaValue& value : arguments) kinds.push_back(NameOf(value.kind()));
  return fmt::format("{}({})", member, fmt::join(kinds, ", "));
}

bool Fits(const JavaMember& member, const std::vector<JavaValue>& arguments) {
  if (member.parameters.size() != arguments.size()) return false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Nothing is converted: a 32-bit integer does not fit a 64-bit parameter, nor does a none
    // object fit a string parameter, although `AsKind` accepts one for a string result.
    if (member.parameters[i] != arguments[i].kind()) return false;
  }
  return true;
}

const JavaMember* FindMember(const JavaMembers& members, std::string_view name,
                             const std::vector<JavaValue>& arguments) {
  const auto [first, last] = members.equal_range(name);
  // Entries of the same name keep the order in which they were added, so of two members with equal
  // kinds the one defined first is found.
  for (auto member = first; member != last; ++member) {
    if (Fits(member->second, arguments)) return &member->second;
  }
  return nullptr;
}

/// A none object stands for none of every kind that may be none.
JavaValue AsKind(JavaValue value, JavaKind kind, std::string_view what) {
  if (kind == JavaKind::String && value.kind() == JavaKind::Object && !value.As<JavaObject>()) {
    return JavaValue::NoneString();
  }
  if (value.kind() != kind) {
    throw JavaError(fmt::format("{} is a {}, not a {}", what, NameOf(value.kind()), NameOf(kind)));
  }
  return value;
}

JavaValue CheckResult(JavaKind declared, JavaKind wanted, std::string_view what) {
  // A caller that asks for `Void` may call a member of any result kind and drop what it returns;
  // otherwise the kinds must be equal. The check is all that counts here, as callers ignore the
  // value returned.
  if (wanted != JavaKind::Void && wanted != declared) {
    throw JavaError(fmt::format("{} returns a {}, not a {}", what, NameOf(declared), NameOf(wanted)));
  }
  return {};
}

// Must be called without the lock, as the body may use the Java side itself and the mutex cannot
// be locked twice by one thread.
JavaValue RunBody(const JavaMember& member, const JavaObject& self, const std::vector<JavaValue>& arguments,
                  std::string_view what) {
  JavaValue result;
  try {
    if (member.body) result = member.body(self, arguments);
  } catch (const JavaError&) {
    // Passed on as it is, while another `std::exception` is turned into a `JavaError` that names
    // the call.
    throw;
  } catch (const std::exception& error) {
    throw JavaError(fmt::format("{} threw: {}", what, error.what()));
  }
  // What the body of a `Void` member returned is dropped unchecked.
  if (member.result == JavaKind::Void) return {};
  return AsKind(std::move(result), member.result, fmt::format("the result of {}", what));
}

// The caller must hold the lock for as long as it uses the reference. Unlike the `Define` methods,
// this does not create a class that is absent.
JavaClassData& ClassOf(State& side, std::string_view name) {
  const auto found = side.classes.find(name);
  if (found == side.classes.end()) throw JavaError(fmt::format("there is no Java class {}", name));
  return found->second;
}

JavaCall::Kind JournalKind(JavaAccess access) {
  switch (access) {
    case JavaAccess::New:
      return JavaCall::Kind::New;
    case JavaAccess::CallStatic:
      return JavaCall::Kind::CallStatic;
    case JavaAccess::GetStatic:
      return JavaCall::Kind::GetStatic;
    case JavaAccess::Call:
      return JavaCall::Kind::Call;
    case JavaAccess::Get:
      break;
  }
  return JavaCall::Kind::Get;
}

void WorkOnJavaThread() {
  State& side = TheSide();
  std::unique_lock hold(side.lock);
  for (;;) {
    // The condition is tested before the first sleep, so a job posted before the thread got here
    // is not missed.
    side.wake.wait(hold, [&] { return side.stopping || !side.jobs.empty(); });
    // The thread ends only with an empty queue: jobs still waiting when `EndRun` sets `stopping`
    // are run first.
    if (side.jobs.empty()) return;
    // Only the function is moved out. Its entry stays in the queue, which keeps `Wait` from
    // returning while the job runs.
    std::function<void()> job = std::move(side.jobs.front());
    // The job runs without the lock, since it may call Java members or post further jobs, which
    // take the same lock.
    hold.unlock();
    try {
      job();
    } catch (const std::exception& error) {
      // An exception that left the thread's function would end the whole program, so it is
      // reported here and the next job goes on.
      ReportUnhandled(nullptr, std::runtime_error(fmt::format("on the Java thread: {}", error.what())));
    }
    // Destroyed before the lock is taken again and before `idle` is signalled: destructors of what
    // the job captured may need the lock, and they have run by the time `Wait` returns.
    job = nullptr;
    hold.lock();
    side.jobs.pop_front();
    if (side.jobs.empty()) side.idle.notify_all();
  }
}

}  // namespace

// Values

JavaValue::JavaValue(const std::shared_ptr<JavaProxy>& proxy) {
  // A none proxy leaves the value at its default, whose kind is `Object`.
  if (!proxy) return;
  auto instance = std::make_shared<JavaInstance>();
  instance->className = proxy->interfaceName();
  instance->proxy = proxy;
  value_ = JavaObject(std::move(instance));
}

JavaKind JavaValue::kind() const {
  // Past index 0, the position in the variant is taken as the number of the `JavaKind`, so both
  // must keep the same order. Index 0 counts as `Object`.
  return static_cast<JavaKind>(value_.index() == 0 ? static_cast<int>(JavaKind::Object)
                                                   : static_cast<int>(value_.index()));
}

std::string JavaValue::ToString() const {
  // The spelling keeps the kinds apart in the journal: 5 is a 32-bit integer, 5L a 64-bit one and
  // 1.5f a float, and a none string reads differently from a none object.
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, JavaObject>) {
          return value.ToString();
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          return fmt::format("{}", value);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return fmt::format("{}L", value);
        } else if constexpr (std::is_same_v<T, float>) {
          return fmt::format("{}f", value);
        } else if constexpr (std::is_same_v<T, JavaString>) {
          return value ? fmt::format("\"{}\"", *value) : "(String) null";
        } else if constexpr (std::is_same_v<T, Bytes>) {
          return fmt::format("byte[{}]", fmt::join(value, ", "));
        } else {
          std::vector<std::string> items;
          for (const JavaString& item : value) items.push_back(item ? fmt::format("\"{}\"", *item) : "null");
          return fmt::format("String[{}]", fmt::join(items, ", "));
        }
      },
      value_);
}

// Objects and classes

const std::string& JavaObject::className() const {
  if (!instance_) throw NullReferenceError();
  return instance_->className;
}

std::shared_ptr<JavaProxy> JavaObject::proxy() const {
  return instance_ ? instance_->proxy : nullptr;
}

std::string JavaObject::ToString() const {
  // A none object gives a text here, where `className` throws, so that none arguments can be
  // journalled.
  return instance_ ? instance_->className : "null";
}

JavaClass::JavaClass(std::string name) : name_(std::move(name)) {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  // Written before the lookup, so the attempt is journalled even when `ClassOf` throws for an
  // unknown class.
  side.journal.push_back({JavaCall::Kind::Class, name_, {}, {}, std::this_thread::get_id()});
  ClassOf(side, name_);
}

void JavaProxy::Receive(std::string_view method, const std::vector<JavaValue>& arguments) {
  // A `std::exception` from the game's handler ends here as a report, so the Java code that made
  // the call carries on as after a normal return.
  try {
    Invoke(method, arguments);
  } catch (const std::exception& error) {
    ReportUnhandled(nullptr, std::runtime_error(fmt::format("the Java proxy {}.{}: {}", interfaceName_,
                                                            method, error.what())));
  }
}

JavaValue detail::AccessJava(JavaAccess access, const std::string& className, const JavaObject& object,
                             std::string_view member, std::vector<JavaValue> arguments, JavaKind result) {
  State& side = TheSide();
  const bool onObject = access == JavaAccess::Call || access == JavaAccess::Get;
  // Thrown before anything is journalled, as there is no class name to write down.
  if (onObject && !object) throw NullReferenceError();
  // For an access on an object the name comes from the object, and the `className` argument is not
  // used.
  const std::string owner = onObject ? object.instance_->className : className;
  const std::string what = fmt::format("{}.{}", owner, Signature(member, arguments));

  std::unique_lock hold(side.lock);
  const bool toProxy = onObject && object.instance_->proxy;
  // Journalled before the lookup, so accesses that then fail are listed too, with the thread that
  // made them.
  side.journal.push_back({toProxy ? JavaCall::Kind::Proxy : JournalKind(access), owner, std::string(member),
                          Texts(arguments), std::this_thread::get_id()});

  switch (access) {
    case JavaAccess::New: {
      const JavaClassData& type = ClassOf(side, owner);
      const JavaMember* constructor = nullptr;
      for (const JavaMember& candidate : type.constructors) {
        // The loop runs to its end, so of several constructors with equal kinds the one defined
        // last is taken, whereas `FindMember` takes the first.
        if (Fits(candidate, arguments)) constructor = &candidate;
      }
      const JavaMember noArguments{{}, JavaKind::Void, {}};
      // As in Java, a class without a constructor of its own can be made with no arguments;
      // defining one with parameters takes that away.
      if (!constructor && type.constructors.empty() && arguments.empty()) constructor = &noArguments;
      if (!constructor) throw JavaError(fmt::format("there is no Java constructor {}", what));
      // Copied before the lock is let go: after that, another thread could add a constructor and
      // make the vector move its elements, which would leave the pointer dangling.
      const JavaMember found = *constructor;
      hold.unlock();
      auto instance = std::make_shared<JavaInstance>();
      instance->className = owner;
      const JavaObject made(std::move(instance));
      // The body gets the new object as `self` and can define its methods and fields. If it
      // throws, the caller gets no object.
      RunBody(found, made, arguments, what);
      return made;
    }
    case JavaAccess::CallStatic:
    case JavaAccess::Call: {
      if (toProxy) {
        // Holding a share of its own keeps the proxy alive until the call is over.
        const std::shared_ptr<JavaProxy> proxy = object.instance_->proxy;
        hold.unlock();
        // A proxy's method counts as `Void`, so a caller that wants a value gets a `JavaError`
        // before the proxy is reached.
        CheckResult(JavaKind::Void, result, what);
        proxy->Receive(member, arguments);
        return {};
      }
      const JavaMember* found = nullptr;
      if (access == JavaAccess::Call) {
        found = FindMember(object.instance_->methods, member, arguments);
        const auto type = side.classes.find(owner);
        // An object's class need not be defined, so its absence only means that there are no more
        // methods to search; a static call on an unknown class throws in `ClassOf`.
        if (!found && type != side.classes.end()) found = FindMember(type->second.methods, member, arguments);
      } else {
        found = FindMember(ClassOf(side, owner).statics, member, arguments);
      }
      if (!found) throw JavaError(fmt::format("there is no Java method {}", what));
      // Copied, body and all, so that it outlives the lock, as with the constructor above.
      const JavaMember method = *found;
      hold.unlock();
      CheckResult(method.result, result, what);
      // A static method's body gets a none object as `self`.
      return RunBody(method, access == JavaAccess::Call ? object : JavaObject(), arguments, what);
    }
    case JavaAccess::GetStatic:
    case JavaAccess::Get: {
      // Both sides are existing maps of one type, so this binds without a copy. Reading a field
      // runs no body, so the lock is kept until the value has been copied out.
      const auto& fields =
          access == JavaAccess::Get ? object.instance_->fields : ClassOf(side, owner).staticFields;
      const auto found = fields.find(member);
      if (found == fields.end()) throw JavaError(fmt::format("there is no Java field {}.{}", owner, member));
      return AsKind(found->second, result, fmt::format("the field {}.{}", owner, member));
    }
  }
  return {};
}

// The stand-in

std::string JavaCall::ToString() const {
  switch (kind) {
    case Kind::Class:
      return fmt::format("class {}", className);
    case Kind::New:
      return fmt::format("new {}({})", className, Join(arguments));
    case Kind::CallStatic:
      return fmt::format("static {}.{}({})", className, member, Join(arguments));
    case Kind::GetStatic:
      return fmt::format("static {}.{}", className, member);
    case Kind::Call:
      return fmt::format("call {}.{}({})", className, member, Join(arguments));
    case Kind::Get:
      return fmt::format("get {}.{}", className, member);
    case Kind::Proxy:
      break;
  }
  return fmt::format("proxy {}.{}({})", className, member, Join(arguments));
}

void JavaSide::DefineClass(const std::string& name) {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  // The lookup itself adds an empty class; one that exists keeps its members.
  side.classes[name];
}

void JavaSide::DefineStatic(const std::string& className, const std::string& name,
                            std::vector<JavaKind> parameters, JavaKind result, Method body) {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  // Creates the class if need be. A name that is already there is not replaced but gets another
  // overload.
  side.classes[className].statics.emplace(name, JavaMember{std::move(parameters), result, std::move(body)});
}

void JavaSide::SetStaticField(const std::string& className, const std::string& name, JavaValue value) {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  side.classes[className].staticFields[name] = std::move(value);
}

void JavaSide::DefineMethod(const std::string& className, const std::string& name,
                            std::vector<JavaKind> parameters, JavaKind result, Method body) {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  side.classes[className].methods.emplace(name, JavaMember{std::move(parameters), result, std::move(body)});
}

void JavaSide::DefineConstructor(const std::string& className, std::vector<JavaKind> parameters,
                                 Method body) {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  side.classes[className].constructors.push_back({std::move(parameters), JavaKind::Void, std::move(body)});
}

// Runs no constructor and writes nothing to the journal.
JavaObject JavaSide::NewObject(const std::string& className) {
  auto instance = std::make_shared<JavaInstance>();
  instance->className = className;
  return JavaObject(std::move(instance));
}

void JavaSide::DefineMethod(const JavaObject& object, const std::string& name,
                            std::vector<JavaKind> parameters, JavaKind result, Method body) {
  if (!object) throw NullReferenceError();
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  object.instance_->methods.emplace(name, JavaMember{std::move(parameters), result, std::move(body)});
}

void JavaSide::DefineGetter(const JavaObject& object, const std::string& name, JavaValue value) {
  // Read before the value is moved into the closure: arguments are evaluated in no fixed order, so
  // asking for the kind within the call could meet a value already moved from.
  const JavaKind kind = value.kind();
  DefineMethod(
      object, name, {}, kind,
      [value = std::move(value)](const JavaObject&, const std::vector<JavaValue>&) { return value; });
}

void JavaSide::SetField(const JavaObject& object, const std::string& name, JavaValue value) {
  if (!object) throw NullReferenceError();
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  object.instance_->fields[name] = std::move(value);
}

std::vector<JavaCall> JavaSide::Journal() {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  // A copy made under the lock, so the caller can go through it while the Java thread adds more.
  return side.journal;
}

std::vector<std::string> JavaSide::JournalText(std::vector<JavaCall::Kind> kinds) {
  std::vector<std::string> lines;
  for (const JavaCall& call : Journal()) {
    // An empty list of kinds selects every entry.
    if (kinds.empty() || std::ranges::find(kinds, call.kind) != kinds.end()) lines.push_back(call.ToString());
  }
  return lines;
}

void JavaSide::ClearJournal() {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  side.journal.clear();
}

void JavaSide::Post(std::function<void()> job) {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  side.jobs.push_back(std::move(job));
  if (!side.running) {
    side.running = true;
    // The new thread first waits for the lock, which is held until this method returns, and then
    // finds the job in the queue.
    side.thread = std::thread(WorkOnJavaThread);
  }
  side.wake.notify_one();
}

void JavaSide::PostAfterFrames(int frames, std::function<void()> job) {
  State& side = TheSide();
  const std::scoped_lock hold(side.lock);
  // At least one frame ahead: posted at frame 10, a job with 3 is due at 13, and one with 0 or
  // less at 11.
  side.delayed.push_back({side.frame + std::max(frames, 1), std::move(job)});
}

void JavaSide::Wait() {
  State& side = TheSide();
  std::unique_lock hold(side.lock);
  // Must not be reached from a job on the Java thread: that job's own entry stays in the queue
  // until it returns, so the wait would never end.
  side.idle.wait(hold, [&] { return side.jobs.empty(); });
}

void JavaSide::RunDueJobs() {
  State& side = TheSide();
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock hold(side.lock);
    ++side.frame;
    std::erase_if(side.delayed, [&](DelayedJob& delayed) {
      if (delayed.dueFrame > side.frame) return false;
      // Taken in the order in which they were posted, which the Java thread then keeps.
      due.push_back(std::move(delayed.job));
      return true;
    });
  }
  // With nothing due there is no wait either, even if jobs posted directly are still running.
  if (due.empty()) return;
  // Done after the block above has released the lock, because `Post` takes it.
  for (auto& job : due) Post(std::move(job));
  // The due jobs have finished when the caller goes on, so their effects fall in a known frame.
  Wait();
}

void JavaSide::EndRun() {
  State& side = TheSide();
  {
    const std::scoped_lock hold(side.lock);
    side.stopping = true;
    side.wake.notify_one();
  }
  // Joined without the lock, which the thread needs to work off its remaining jobs. The thread is
  // not joinable if no job was posted in this run.
  if (side.thread.joinable()) side.thread.join();

  // Destroyed outside the lock: what Java held (proxies, and the game objects behind them) may log.
  std::map<std::string, JavaClassData, std::less<>> classes;
  std::vector<DelayedJob> delayed;
  std::vector<JavaCall> journal;
  {
    const std::scoped_lock hold(side.lock);
    // The contents are swapped out under the lock and die with the locals when the method returns,
    // after the lock is released.
    classes = std::exchange(side.classes, {});
    delayed = std::exchange(side.delayed, {});
    journal = std::exchange(side.journal, {});
    // With this reset, the first `Post` of the next run starts a new thread; `stopping` must be
    // false by then, or that thread would end as soon as its queue ran empty.
    side.running = false;
    side.stopping = false;
    side.frame = 0;
  }
}

}  // namespace engine
