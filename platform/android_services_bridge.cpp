/*
 * Turns each C++ operation into one static Java call by way of a constant table and two helper
 * templates. A public method picks its table row, which pairs a function returning the group class
 * with a Java method name. Methods without a callback go straight to `Call` with no proxy; the
 * others go through `CallBack`, which wraps the callback in the proxy type named at the call site
 * and then joins the same path. Initialisation and one argument-free operation go round `Call` and
 * talk to the class directly. The state kept between calls is one lazily filled class cache per
 * group.
 */
#include "platform/android_services_bridge.h"

#include "engine/runtime/run_static.h"
#include "platform/android_services_proxies.h"
#include "platform/config.h"

namespace {

namespace java = config::java;
using engine::JavaClass;
using engine::JavaObject;
using engine::JavaValue;

using Group = const JavaClass& (*)();

/// One row of the bridge: the group class and the Java method that an operation calls.
struct Operation {
  // A function rather than a class object, so the table can be `constexpr` and building it touches
  // no Java; the class is looked up when `Call` invokes this.
  Group group;
  // A view does not own its text, so the name must come from storage that lives as long as the
  // table, as a constant does.
  std::string_view method;
};

using Bridge = AndroidServicesBridge;

// Every operation of the bridge.
// Kept on purpose: operations that share a Java name share it, for the Java layer overloads or reuses it.
constexpr Operation kSignInNoCallback{Bridge::SignInClass, java::kSignInNoCallback};
// The three callback variants of the sign-in differ only in the Java name; all of them answer
// through the same proxy type.
constexpr Operation kSignInWithCallbackA{Bridge::SignInClass, java::kSignInWithCallbackA};
constexpr Operation kSignInWithCallbackB{Bridge::SignInClass, java::kSignInWithCallbackB};
constexpr Operation kSignInWithCallbackC{Bridge::SignInClass, java::kSignInWithCallbackC};
constexpr Operation kLoadAchievements{Bridge::AchievementsClass, java::kLoadAchievements};
constexpr Operation kShowAchievements{Bridge::AchievementsClass, java::kShowAchievements};
constexpr Operation kRevealAchievement{Bridge::AchievementsClass, java::kRevealAchievement};
constexpr Operation kRevealAchievementWithCallback{Bridge::AchievementsClass,
                                                   java::kRevealAchievementWithCallback};
// The events group has a row with this same Java name. The group class is what tells the two
// apart, so changing one row's group would silently redirect the call.
constexpr Operation kIncrementAchievement{Bridge::AchievementsClass, java::kIncrement};
constexpr Operation kIncrementAchievementWithCallback{Bridge::AchievementsClass,
                                                      java::kIncrementAchievementWithCallback};
constexpr Operation kSetAchievementSteps{Bridge::AchievementsClass, java::kSetAchievementSteps};
constexpr Operation kSetAchievementStepsWithCallback{Bridge::AchievementsClass,
                                                     java::kSetAchievementStepsWithCallback};
constexpr Operation kUnlockAchievement{Bridge::AchievementsClass, java::kUnlockAchievement};
constexpr Operation kUnlockAchievementWithCallback{Bridge::AchievementsClass,
                                                   java::kUnlockAchievementWithCallback};
// Sent as activity, id, amount: the same shape as the achievement increment, but on the events
// class.
constexpr Operation kIncrementEvent{Bridge::EventsClass, java::kIncrement};
constexpr Operation kLoadEvents{Bridge::EventsClass, java::kLoadEvents};
constexpr Operation kLoadEventsByIds{Bridge::EventsClass, java::kLoadEventsByIds};
constexpr Operation kGetLeaderboardsValue{Bridge::LeaderboardsClass, java::kGetLeaderboardsValue};
constexpr Operation kGetLeaderboardsValueWithInt{Bridge::LeaderboardsClass,
                                                 java::kGetLeaderboardsValueWithInt};
constexpr Operation kSubmitScore{Bridge::LeaderboardsClass, java::kSubmitScore};
constexpr Operation kSubmitScoreWithCallback{Bridge::LeaderboardsClass, java::kSubmitScoreWithCallback};
// Shares its name with the untagged row, so the argument list decides: activity, id, score is
// three values, and the tag makes a fourth. The pair with a callback works the same way with four
// and five.
constexpr Operation kSubmitTaggedScore{Bridge::LeaderboardsClass, java::kSubmitScore};
constexpr Operation kSubmitTaggedScoreWithCallback{Bridge::LeaderboardsClass, java::kSubmitScoreWithCallback};
constexpr Operation kShowLeaderboards{Bridge::LeaderboardsClass, java::kShowLeaderboards};
constexpr Operation kShowLeaderboard{Bridge::LeaderboardsClass, java::kShowLeaderboard};
// One integer more than the row above: activity, id, value, proxy instead of activity, id, proxy.
constexpr Operation kShowLeaderboardWithInt{Bridge::LeaderboardsClass, java::kShowLeaderboard};
constexpr Operation kLoadLeaderboards{Bridge::LeaderboardsClass, java::kLoadLeaderboards};
constexpr Operation kLoadLeaderboard{Bridge::LeaderboardsClass, java::kLoadLeaderboard};
constexpr Operation kLoadScoresA{Bridge::LeaderboardsClass, java::kLoadScoresA};
// Told apart from the row above by its arguments after the two integers: a 64-bit and a 32-bit
// integer here, a single flag there. With activity, id and proxy that makes seven values against
// six.
constexpr Operation kLoadScoresAWithLong{Bridge::LeaderboardsClass, java::kLoadScoresA};
constexpr Operation kLoadScore{Bridge::LeaderboardsClass, java::kLoadScore};
constexpr Operation kLoadScoresB{Bridge::LeaderboardsClass, java::kLoadScoresB};
constexpr Operation kLoadScoresBWithLong{Bridge::LeaderboardsClass, java::kLoadScoresB};
constexpr Operation kLoadScoresC{Bridge::LeaderboardsClass, java::kLoadScoresC};
constexpr Operation kLoadPlayer{Bridge::GamesClass, java::kLoadPlayer};
constexpr Operation kLoadGamesGroupRecord{Bridge::GamesClass, java::kLoadGamesGroupRecord};
constexpr Operation kLoadGame{Bridge::GamesClass, java::kLoadGame};
constexpr Operation kLoadGameAlt{Bridge::GamesClass, java::kLoadGameAlt};
constexpr Operation kCallGamesA{Bridge::GamesClass, java::kCallGamesA};
constexpr Operation kCallGamesB{Bridge::GamesClass, java::kCallGamesB};
constexpr Operation kCallGamesC{Bridge::GamesClass, java::kCallGamesC};
constexpr Operation kGetSnapshotsValueA{Bridge::GamesClass, java::kGetSnapshotsValue};
// Equal to the row above in class and name, and both operations pass the same proxy type, so they
// make the same Java call.
constexpr Operation kGetSnapshotsValueB{Bridge::GamesClass, java::kGetSnapshotsValue};
constexpr Operation kCommitSnapshot{Bridge::GamesClass, java::kCommitSnapshot};
constexpr Operation kLoadSnapshots{Bridge::GamesClass, java::kLoadSnapshots};
constexpr Operation kLoadSnapshotByMetadata{Bridge::GamesClass, java::kLoadSnapshotByMetadata};
constexpr Operation kOpenSnapshot{Bridge::GamesClass, java::kOpenSnapshot};
constexpr Operation kResolveSnapshot{Bridge::GamesClass, java::kResolveSnapshot};
// Five values (activity, id, change, contents, proxy) against three (activity, snapshot, proxy)
// for the row above.
constexpr Operation kResolveSnapshotWithData{Bridge::GamesClass, java::kResolveSnapshot};
constexpr Operation kDeleteSnapshot{Bridge::GamesClass, java::kDeleteSnapshot};

// Throws for an empty record and does nothing for other arguments: numbers, flags, ids and strings
// pass unchecked. Callers expand it over the whole argument list before any other step, so an
// empty second record stops the call before the first one has been converted.
template <class Argument>
void RequireSet(const Argument& argument) {
  // A record is recognised by its shape, an arrow that leads to `ToJavaObject`, and not by a list
  // of types. A new record type is therefore covered as soon as it has that method. `ToJava` uses
  // the same test, and the two must stay alike: a type converted there but not checked here could
  // be dereferenced while empty.
  if constexpr (requires { argument->ToJavaObject(); }) {
    if (!argument) throw engine::NullReferenceError();
  }
}

/// What an argument is to Java: a record the object its `ToJavaObject` builds; anything else itself.
template <class Argument>
JavaValue ToJava(const Argument& argument) {
  // Settled at compile time, so the branch not taken need not compile for this argument type.
  if constexpr (requires { argument->ToJavaObject(); }) {
    // Relies on `RequireSet` having run: the arrow on an empty optional is undefined behaviour,
    // not an exception.
    return argument->ToJavaObject();
  } else {
    // The value is built from the C++ type as it stands, so the integer widths in the public
    // signatures matter. Widening a 32-bit parameter to 64 bits would change the argument list
    // offered to an overloaded Java method.
    return JavaValue(argument);
  }
}

// Reads the static field again on each call instead of keeping the object, so an operation gets
// the activity that the field holds at that moment.
JavaObject CurrentActivity() {
  return JavaClass(std::string(java::kPlayerActivityClass))
      .GetStatic<JavaObject>(java::kCurrentActivityField);
}

/// Calls the operation's Java method with the activity, the arguments and the proxy, if there is one.
template <class... Arguments>
void Call(const Operation& operation, std::shared_ptr<engine::JavaProxy> proxy,
          const Arguments&... arguments) {
  (RequireSet(arguments), ...);
  // The first contact with Java, after every record has been found set.
  const JavaObject activity = CurrentActivity();
  // May make the class on its first use. It comes before the conversions, so if this throws, no
  // record has been turned into a Java object.
  const JavaClass& group = operation.group();
  // Braces: the records become Java objects in the order of the arguments.
  std::vector<JavaValue> values{activity, ToJava(arguments)...};
  // The proxy goes last, after all the arguments. An increment by 5 without a callback sends
  // activity, id, 5; with one it sends activity, id, 5, proxy. An empty pointer adds nothing, not
  // a Java null, because an extra value would no longer fit the shorter method.
  if (proxy) values.emplace_back(proxy);
  // The template accepts arguments of any number and order, so a mismatch with the Java method is
  // not caught by the compiler and can show only when this line runs.
  group.CallStaticWith(operation.method, std::move(values));
}

/// The same with the proxy of the operation, made even for an empty callback.
template <class Proxy, class Callback, class... Arguments>
void CallBack(const Operation& operation, std::shared_ptr<Callback> callback, const Arguments&... arguments) {
  (RequireSet(arguments), ...);
  // The records are checked before this line so that no proxy is made for a call that cannot go
  // ahead; `Call` repeats the check, and it passes again. `make_shared` does not return null, so
  // the proxy is sent even when the callback inside is empty. The proxy type must derive from
  // `JavaProxy`, and it is matched to the table row by hand: the compiler does not check that the
  // Java method expects it.
  Call(operation, std::make_shared<Proxy>(std::move(callback)), arguments...);
}

// Returns the class in the slot, making it on the first call. The name counts only while the slot
// is empty; after that it is ignored, so a slot must always be used with the same name.
const JavaClass& CachedClass(std::optional<JavaClass>& cache, std::string_view name) {
  // If making the class throws, the slot stays empty and the next call tries again. There is no
  // lock, so this depends on the main-thread rule of the bridge.
  if (!cache) cache.emplace(std::string(name));
  // A reference into the slot, not a copy: it holds only as long as the slot is not reset.
  return *cache;
}

// One slot for each group. Two groups sharing a slot would both get whichever class was made
// first.
auto& signInClass = engine::RunStatic<std::optional<JavaClass>>();
auto& achievementsClass = engine::RunStatic<std::optional<JavaClass>>();
auto& eventsClass = engine::RunStatic<std::optional<JavaClass>>();
auto& leaderboardsClass = engine::RunStatic<std::optional<JavaClass>>();
auto& gamesClass = engine::RunStatic<std::optional<JavaClass>>();

}  // namespace

// The table rows hold the address of this function and its siblings, so all operations of a group
// share one class object, made when the first of them runs.
const JavaClass& AndroidServicesBridge::SignInClass() {
  return CachedClass(signInClass, java::kSignInClass);
}

const JavaClass& AndroidServicesBridge::AchievementsClass() {
  return CachedClass(achievementsClass, java::kAchievementsClass);
}

const JavaClass& AndroidServicesBridge::EventsClass() {
  return CachedClass(eventsClass, java::kEventsClass);
}

const JavaClass& AndroidServicesBridge::LeaderboardsClass() {
  return CachedClass(leaderboardsClass, java::kLeaderboardsClass);
}

const JavaClass& AndroidServicesBridge::GamesClass() {
  return CachedClass(gamesClass, java::kGamesClass);
}

// Does not use the table: the bridge class belongs to none of the five groups and is not cached,
// so each call makes it afresh and drops it on return. Nothing here records that it has run, and
// the operations do not check for it.
void AndroidServicesBridge::Initialise() {
  const JavaClass bridge{std::string(java::kBridgeClass)};
  bridge.CallStatic(java::kBridgeStart, CurrentActivity());
}

// The null proxy makes `Call` send the activity alone.
void AndroidServicesBridge::SignInNoCallback() {
  Call(kSignInNoCallback, nullptr);
}
// The callback is taken by value and moved into the proxy, which then shares ownership with any
// copy the caller kept. The other operations with a callback do the same.
void AndroidServicesBridge::SignInWithCallbackA(Answer<AndroidSignInCallback> callback) {
  CallBack<AndroidSignInProxy>(kSignInWithCallbackA, std::move(callback));
}
void AndroidServicesBridge::SignInWithCallbackB(Answer<AndroidSignInCallback> callback) {
  CallBack<AndroidSignInProxy>(kSignInWithCallbackB, std::move(callback));
}
void AndroidServicesBridge::SignInWithCallbackC(Answer<AndroidSignInCallback> callback) {
  CallBack<AndroidSignInProxy>(kSignInWithCallbackC, std::move(callback));
}

// The callback comes before the flag in the helper's parameters, but Java receives activity, flag,
// proxy.
void AndroidServicesBridge::LoadAchievements(bool flag, Answer<AchievementsLoadCallback> callback) {
  CallBack<AchievementsLoadProxy>(kLoadAchievements, std::move(callback), flag);
}
void AndroidServicesBridge::ShowAchievements(Answer<AchievementsShowCallback> callback) {
  CallBack<AchievementsShowProxy>(kShowAchievements, std::move(callback));
}
void AndroidServicesBridge::RevealAchievement(const Id& id) {
  Call(kRevealAchievement, nullptr, id);
}
void AndroidServicesBridge::RevealAchievementWithCallback(const Id& id,
                                                          Answer<AchievementRevealCallback> callback) {
  CallBack<AchievementRevealProxy>(kRevealAchievementWithCallback, std::move(callback), id);
}
void AndroidServicesBridge::IncrementAchievement(const Id& id, std::int32_t steps) {
  Call(kIncrementAchievement, nullptr, id, steps);
}
void AndroidServicesBridge::IncrementAchievementWithCallback(const Id& id, std::int32_t steps,
                                                             Answer<AchievementIncrementCallback> callback) {
  CallBack<AchievementIncrementProxy>(kIncrementAchievementWithCallback, std::move(callback), id, steps);
}
void AndroidServicesBridge::SetAchievementSteps(const Id& id, std::int32_t steps) {
  Call(kSetAchievementSteps, nullptr, id, steps);
}
void AndroidServicesBridge::SetAchievementStepsWithCallback(const Id& id, std::int32_t steps,
                                                            Answer<AchievementSetStepsCallback> callback) {
  CallBack<AchievementSetStepsProxy>(kSetAchievementStepsWithCallback, std::move(callback), id, steps);
}
void AndroidServicesBridge::UnlockAchievement(const Id& id) {
  Call(kUnlockAchievement, nullptr, id);
}
void AndroidServicesBridge::UnlockAchievementWithCallback(const Id& id,
                                                          Answer<AchievementUnlockCallback> callback) {
  CallBack<AchievementUnlockProxy>(kUnlockAchievementWithCallback, std::move(callback), id);
}

void AndroidServicesBridge::IncrementEvent(const Id& id, std::int32_t amount) {
  Call(kIncrementEvent, nullptr, id, amount);
}
void AndroidServicesBridge::LoadEvents(bool flag, Answer<EventsLoadCallback> callback) {
  CallBack<EventsLoadProxy>(kLoadEvents, std::move(callback), flag);
}
// The flag goes before the ids, as in the public signature. The answer uses the same proxy type as
// loading all events.
void AndroidServicesBridge::LoadEventsByIds(bool flag, const engine::JavaStrings& ids,
                                            Answer<EventsLoadCallback> callback) {
  CallBack<EventsLoadProxy>(kLoadEventsByIds, std::move(callback), flag, ids);
}

void AndroidServicesBridge::GetLeaderboardsValue(Answer<LeaderboardsValueCallback> callback) {
  CallBack<LeaderboardsValueProxy>(kGetLeaderboardsValue, std::move(callback));
}
void AndroidServicesBridge::GetLeaderboardsValueWithInt(std::int32_t value,
                                                        Answer<LeaderboardsValueCallback> callback) {
  CallBack<LeaderboardsValueProxy>(kGetLeaderboardsValueWithInt, std::move(callback), value);
}
void AndroidServicesBridge::SubmitScore(const Id& id, std::int32_t score) {
  Call(kSubmitScore, nullptr, id, score);
}
void AndroidServicesBridge::SubmitScoreWithCallback(const Id& id, std::int32_t score,
                                                    Answer<ScoreSubmitCallback> callback) {
  CallBack<ScoreSubmitProxy>(kSubmitScoreWithCallback, std::move(callback), id, score);
}
void AndroidServicesBridge::SubmitTaggedScore(const Id& id, std::int32_t score,
                                              const engine::JavaString& tag) {
  Call(kSubmitTaggedScore, nullptr, id, score, tag);
}
void AndroidServicesBridge::SubmitTaggedScoreWithCallback(const Id& id, std::int32_t score,
                                                          const engine::JavaString& tag,
                                                          Answer<ScoreSubmitCallback> callback) {
  CallBack<ScoreSubmitProxy>(kSubmitTaggedScoreWithCallback, std::move(callback), id, score, tag);
}
void AndroidServicesBridge::ShowLeaderboards(Answer<LeaderboardViewCallback> callback) {
  CallBack<LeaderboardViewProxy>(kShowLeaderboards, std::move(callback));
}
void AndroidServicesBridge::ShowLeaderboard(const Id& id, Answer<LeaderboardViewCallback> callback) {
  CallBack<LeaderboardViewProxy>(kShowLeaderboard, std::move(callback), id);
}
void AndroidServicesBridge::ShowLeaderboardWithInt(const Id& id, std::int32_t value,
                                                   Answer<LeaderboardViewCallback> callback) {
  CallBack<LeaderboardViewProxy>(kShowLeaderboardWithInt, std::move(callback), id, value);
}
void AndroidServicesBridge::LoadLeaderboards(bool flag, Answer<LeaderboardsLoadAllCallback> callback) {
  CallBack<LeaderboardsLoadAllProxy>(kLoadLeaderboards, std::move(callback), flag);
}
// Here the id precedes the flag; swapping them would still compile, since the helper takes any
// types.
void AndroidServicesBridge::LoadLeaderboard(const Id& id, bool flag,
                                            Answer<LeaderboardRecordCallback> callback) {
  CallBack<LeaderboardRecordProxy>(kLoadLeaderboard, std::move(callback), id, flag);
}
void AndroidServicesBridge::LoadScoresA(const Id& id, std::int32_t first, std::int32_t second, bool flag,
                                        Answer<LeaderboardScoresCallback> callback) {
  CallBack<LeaderboardScoresProxy>(kLoadScoresA, std::move(callback), id, first, second, flag);
}
// The third number is 64-bit and the fourth 32-bit. Keep these widths: together with the count
// they separate this call from the flag version of the same Java name.
void AndroidServicesBridge::LoadScoresAWithLong(const Id& id, std::int32_t first, std::int32_t second,
                                                std::int64_t third, std::int32_t fourth,
                                                Answer<LeaderboardScoresCallback> callback) {
  CallBack<LeaderboardScoresProxy>(kLoadScoresAWithLong, std::move(callback), id, first, second, third,
                                   fourth);
}
void AndroidServicesBridge::LoadScore(const Id& id, std::int32_t value,
                                      Answer<LeaderboardScoreCallback> callback) {
  CallBack<LeaderboardScoreProxy>(kLoadScore, std::move(callback), id, value);
}
void AndroidServicesBridge::LoadScoresB(const Id& id, std::int32_t first, std::int32_t second, bool flag,
                                        Answer<LeaderboardScoresCallback> callback) {
  CallBack<LeaderboardScoresProxy>(kLoadScoresB, std::move(callback), id, first, second, flag);
}
void AndroidServicesBridge::LoadScoresBWithLong(const Id& id, std::int32_t first, std::int32_t second,
                                                std::int64_t third, std::int32_t fourth,
                                                Answer<LeaderboardScoresCallback> callback) {
  CallBack<LeaderboardScoresProxy>(kLoadScoresBWithLong, std::move(callback), id, first, second, third,
                                   fourth);
}
// The 64-bit number comes directly after the id here, not third as in the two calls above that
// take a long.
void AndroidServicesBridge::LoadScoresC(const Id& id, std::int64_t first, std::int32_t second,
                                        std::int32_t third, std::int32_t fourth,
                                        Answer<LeaderboardScoresCallback> callback) {
  CallBack<LeaderboardScoresProxy>(kLoadScoresC, std::move(callback), id, first, second, third, fourth);
}

void AndroidServicesBridge::LoadPlayer(Answer<PlayerLoadCallback> callback) {
  CallBack<PlayerLoadProxy>(kLoadPlayer, std::move(callback));
}
void AndroidServicesBridge::LoadGamesGroupRecord(bool flag, Answer<GamesGroupRecordCallback> callback) {
  CallBack<GamesGroupRecordProxy>(kLoadGamesGroupRecord, std::move(callback), flag);
}
void AndroidServicesBridge::LoadGame(Answer<GameLoadCallback> callback) {
  CallBack<GameLoadProxy>(kLoadGame, std::move(callback));
}
void AndroidServicesBridge::LoadGameAlt(Answer<GameLoadCallback> callback) {
  CallBack<GameLoadProxy>(kLoadGameAlt, std::move(callback));
}
void AndroidServicesBridge::CallGamesA() {
  Call(kCallGamesA, nullptr);
}
void AndroidServicesBridge::CallGamesB() {
  Call(kCallGamesB, nullptr);
}
// Calls the class directly because `Call` would put the activity in front; this Java method gets
// an empty argument list. As a result the activity is not looked up either.
void AndroidServicesBridge::CallGamesC() {
  kCallGamesC.group().CallStatic(kCallGamesC.method);
}
void AndroidServicesBridge::GetSnapshotsValueA(Answer<SnapshotsValueCallback> callback) {
  CallBack<SnapshotsValueProxy>(kGetSnapshotsValueA, std::move(callback));
}
void AndroidServicesBridge::GetSnapshotsValueB(Answer<SnapshotsValueCallback> callback) {
  CallBack<SnapshotsValueProxy>(kGetSnapshotsValueB, std::move(callback));
}
// Both records must be set: with contents given and change empty, the error comes before a proxy
// is made or the contents are converted. Java receives activity, contents, change, flag, proxy.
void AndroidServicesBridge::CommitSnapshot(const std::optional<SnapshotContentsRecord>& contents,
                                           const std::optional<SnapshotChangeRecord>& change, bool flag,
                                           Answer<SnapshotCommitCallback> callback) {
  CallBack<SnapshotCommitProxy>(kCommitSnapshot, std::move(callback), contents, change, flag);
}
void AndroidServicesBridge::LoadSnapshots(bool flag, Answer<SnapshotsLoadCallback> callback) {
  CallBack<SnapshotsLoadProxy>(kLoadSnapshots, std::move(callback), flag);
}
void AndroidServicesBridge::LoadSnapshotByMetadata(const std::optional<SnapshotMetadataRecord>& metadata,
                                                   Answer<SnapshotByMetadataCallback> callback) {
  CallBack<SnapshotByMetadataProxy>(kLoadSnapshotByMetadata, std::move(callback), metadata);
}
void AndroidServicesBridge::OpenSnapshot(const engine::JavaString& name, std::int32_t value,
                                         Answer<SnapshotOpenCallback> callback) {
  CallBack<SnapshotOpenProxy>(kOpenSnapshot, std::move(callback), name, value);
}
void AndroidServicesBridge::ResolveSnapshot(const std::optional<SnapshotRecord>& snapshot,
                                            Answer<SnapshotOpenCallback> callback) {
  CallBack<SnapshotOpenProxy>(kResolveSnapshot, std::move(callback), snapshot);
}
// The records go in the opposite order to `CommitSnapshot`: id, change, contents. Both are checked
// for being set, but the id is passed on as it is.
void AndroidServicesBridge::ResolveSnapshotWithData(const Id& id,
                                                    const std::optional<SnapshotChangeRecord>& change,
                                                    const std::optional<SnapshotContentsRecord>& contents,
                                                    Answer<SnapshotOpenCallback> callback) {
  CallBack<SnapshotOpenProxy>(kResolveSnapshotWithData, std::move(callback), id, change, contents);
}
// An empty metadata record throws to the caller at once, so in that case the callback gets no
// answer from Java.
void AndroidServicesBridge::DeleteSnapshot(const std::optional<SnapshotMetadataRecord>& metadata,
                                           Answer<SnapshotDeleteCallback> callback) {
  CallBack<SnapshotDeleteProxy>(kDeleteSnapshot, std::move(callback), metadata);
}
