#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/java/java.h"
#include "platform/android_services_callback.h"
#include "platform/java_record.h"

/// How the Java side's success argument becomes what a callback receives. Records are read from an
/// object, lists from a list object; strings, flags, ints and object handles pass as they are.
template <class Result>
struct JavaResult {
  static constexpr bool kNoneIsDropped = true;
  static Result Convert(const engine::JavaValue& value) {
    return Result::FromJavaObject(value.As<engine::JavaObject>());
  }
};
template <class Item>
struct JavaResult<std::vector<Item>> {
  static constexpr bool kNoneIsDropped = true;
  static std::vector<Item> Convert(const engine::JavaValue& value) {
    return ReadJavaList<Item>(value.As<engine::JavaObject>());
  }
};
template <>
struct JavaResult<engine::JavaString> {
  static constexpr bool kNoneIsDropped = true;
  static engine::JavaString Convert(const engine::JavaValue& value) { return value.As<engine::JavaString>(); }
};
template <>
struct JavaResult<engine::JavaObject> {
  static constexpr bool kNoneIsDropped = true;
  static engine::JavaObject Convert(const engine::JavaValue& value) { return value.As<engine::JavaObject>(); }
};
template <>
struct JavaResult<bool> {
  static constexpr bool kNoneIsDropped = false;
  static bool Convert(const engine::JavaValue& value) { return value.As<bool>(); }
};
template <>
struct JavaResult<std::int32_t> {
  static constexpr bool kNoneIsDropped = false;
  static std::int32_t Convert(const engine::JavaValue& value) { return value.As<std::int32_t>(); }
};

/// A string made from the Java object by the conversion class, whose handle is made anew each time.
struct JavaObjectAsText {
  static constexpr bool kNoneIsDropped = true;
  static engine::JavaString Convert(const engine::JavaValue& value);
};

/// What the Java side calls back when an operation of the bridge ends: it converts the Java result
/// and calls the caller's callback on the same thread. An empty callback silences it; so does a none
/// object, list or string, but a flag, an int and a success without result always reach a set
/// callback. A failure hands over the Java side's code and message unchanged.
template <class Callback, class Converter = JavaResult<typename Callback::ResultType>>
class AndroidServicesCallbackProxy : public engine::JavaProxy {
 public:
  using CallbackType = Callback;

  explicit AndroidServicesCallbackProxy(std::shared_ptr<Callback> callback)
      : JavaProxy(std::string(Callback::kJavaInterface)), callback_(std::move(callback)) {}

  void OnSuccess(const engine::JavaValue& result) {
    if constexpr (std::is_void_v<typename Callback::ResultType>) {
      if (callback_) callback_->OnSuccess();
    } else {
      if (!callback_ || (Converter::kNoneIsDropped && IsNone(result))) return;
      callback_->OnSuccess(Converter::Convert(result));
    }
  }

  void OnFailure(const engine::JavaObject& failure) {
    if (!failure || !callback_) return;
    const auto code = failure.Call<std::int32_t>(config::java::kFailureCode);
    const auto message = failure.Call<engine::JavaString>(config::java::kFailureMessage);
    callback_->OnFailure(code, message);
  }

 protected:
  void Invoke(std::string_view method, const std::vector<engine::JavaValue>& arguments) override {
    if (method == config::java::kOnSuccess &&
        arguments.size() == (std::is_void_v<typename Callback::ResultType> ? 0 : 1)) {
      OnSuccess(arguments.empty() ? engine::JavaValue() : arguments[0]);
    } else if (method == config::java::kOnFailure && arguments.size() == 1) {
      OnFailure(arguments[0].As<engine::JavaObject>());
    } else {
      throw engine::JavaError(
          fmt::format("{} has no method {} of {} arguments", interfaceName(), method, arguments.size()));
    }
  }

  const std::shared_ptr<Callback>& callback() const { return callback_; }

 private:
  static bool IsNone(const engine::JavaValue& value) {
    if (value.kind() == engine::JavaKind::Object) return !value.As<engine::JavaObject>();
    return value.kind() == engine::JavaKind::String && !value.As<engine::JavaString>();
  }

  /// Kept alive for as long as Java holds the proxy.
  std::shared_ptr<Callback> callback_;
};

using SnapshotDeleteProxy = AndroidServicesCallbackProxy<SnapshotDeleteCallback>;
using AchievementsLoadProxy = AndroidServicesCallbackProxy<AchievementsLoadCallback>;
using AchievementsShowProxy = AndroidServicesCallbackProxy<AchievementsShowCallback>;
using SnapshotsLoadProxy = AndroidServicesCallbackProxy<SnapshotsLoadCallback>;
using SnapshotByMetadataProxy = AndroidServicesCallbackProxy<SnapshotByMetadataCallback, JavaObjectAsText>;
using EventsLoadProxy = AndroidServicesCallbackProxy<EventsLoadCallback>;
using GameLoadProxy = AndroidServicesCallbackProxy<GameLoadCallback>;
using LeaderboardRecordProxy = AndroidServicesCallbackProxy<LeaderboardRecordCallback>;
using LeaderboardViewProxy = AndroidServicesCallbackProxy<LeaderboardViewCallback>;
using LeaderboardsLoadAllProxy = AndroidServicesCallbackProxy<LeaderboardsLoadAllCallback>;
using LeaderboardScoreProxy = AndroidServicesCallbackProxy<LeaderboardScoreCallback>;
using LeaderboardScoresProxy = AndroidServicesCallbackProxy<LeaderboardScoresCallback>;
using PlayerLoadProxy = AndroidServicesCallbackProxy<PlayerLoadCallback>;
using GamesGroupRecordProxy = AndroidServicesCallbackProxy<GamesGroupRecordCallback>;
using SnapshotCommitProxy = AndroidServicesCallbackProxy<SnapshotCommitCallback>;
using AchievementIncrementProxy = AndroidServicesCallbackProxy<AchievementIncrementCallback>;
using LeaderboardsValueProxy = AndroidServicesCallbackProxy<LeaderboardsValueCallback>;
using SnapshotsValueProxy = AndroidServicesCallbackProxy<SnapshotsValueCallback>;
using AchievementRevealProxy = AndroidServicesCallbackProxy<AchievementRevealCallback>;
using AchievementSetStepsProxy = AndroidServicesCallbackProxy<AchievementSetStepsCallback>;
using AchievementUnlockProxy = AndroidServicesCallbackProxy<AchievementUnlockCallback>;

class ScoreSubmitProxy : public AndroidServicesCallbackProxy<ScoreSubmitCallback> {
 public:
  using AndroidServicesCallbackProxy::AndroidServicesCallbackProxy;

  [[nodiscard]] static ScoreResultRecord ConvertScoreResult(const engine::JavaObject& result);
};

class SnapshotOpenProxy : public AndroidServicesCallbackProxy<SnapshotOpenCallback> {
 public:
  using AndroidServicesCallbackProxy::AndroidServicesCallbackProxy;

  /// None for a none object.
  [[nodiscard]] static std::optional<SnapshotRecord> ConvertSnapshot(const engine::JavaObject& snapshot);
};

class AndroidSignInProxy : public AndroidServicesCallbackProxy<AndroidSignInCallback> {
 public:
  using AndroidServicesCallbackProxy::AndroidServicesCallbackProxy;

  void OnNoResult();

 protected:
  void Invoke(std::string_view method, const std::vector<engine::JavaValue>& arguments) override;
};
