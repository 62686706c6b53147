#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/main_thread.h"
#include "platform/android_services_callback.h"
#include "platform/config.h"

// The services test console's answers to the bridge's callbacks: each logger turns a result into
// one message of the console's log, and four of them remember what was loaded. Answers come on the
// Java side's thread; each logger hands its work to the main thread, where the log text and the
// remembered values are touched, before it formats anything.

namespace console_text {

/// As the console shows values: none as "", flags as True and False, numbers in decimal.
[[nodiscard]] inline std::string Shown(const engine::JavaString& text) {
  return text.value_or("");
}
[[nodiscard]] inline std::string Shown(bool flag) {
  return flag ? "True" : "False";
}
template <class Number>
requires std::is_arithmetic_v<Number> &&(!std::is_same_v<Number, bool>) [[nodiscard]] std::string
    Shown(Number number) {
  return fmt::format("{}", number);
}

/// What a value is once the console shows it.
template <class Value>
using ShownType = decltype(Shown(std::declval<const Value&>()));

/// One of the console's formats, filled with values as the console shows them.
template <class... Values>
[[nodiscard]] std::string Fill(fmt::format_string<ShownType<Values>...> format, const Values&... values) {
  return fmt::format(format, Shown(values)...);
}

/// A text fixed when the program compiles, so that a logger's type carries its messages.
template <std::size_t Size>
struct FixedText {
  // Implicit, so that a logger names its text as a literal.
  constexpr FixedText(const char (&text)[Size]) { std::copy_n(text, Size, chars); }
  [[nodiscard]] constexpr std::string_view view() const { return {chars, Size - 1}; }
  char chars[Size]{};
};

/// A remembered leaderboard id or snapshot name counts as missing when it is none or "".
[[nodiscard]] inline bool IsMissing(const engine::JavaString& text) {
  return !text || text->empty();
}

}  // namespace console_text

/// Writes a message of the console's log; the console defines it. Main thread only.
void LogToServicesTestConsole(std::string_view message);

/// What every logger shares: its failure message, and the hand-over to the main thread.
template <class Callback, console_text::FixedText FailurePrefix>
class AndroidServicesTestConsoleLogger : public Callback {
 public:
  void OnFailure(std::int32_t code, const engine::JavaString& message) final {
    OnMainThread([code, message] {
      LogToServicesTestConsole(std::string(FailurePrefix.view()) + console_text::Shown(code) + ": " +
                               console_text::Shown(message));
    });
  }

 protected:
  static void OnMainThread(std::function<void()> work) { engine::MainThread::Post(std::move(work)); }
};

/// A logger whose success is one text, followed by the result when there is one worth showing.
template <class Callback, console_text::FixedText SuccessText, console_text::FixedText FailurePrefix,
          class Result = typename Callback::ResultType>
class AndroidServicesTestConsoleTextLogger
    : public AndroidServicesTestConsoleLogger<Callback, FailurePrefix> {
 public:
  void OnSuccess(const Result& result) override {
    if constexpr (std::is_same_v<Result, engine::JavaObject>) {
      // The object the platform returns is not shown.
      this->OnMainThread([] { LogToServicesTestConsole(SuccessText.view()); });
    } else {
      this->OnMainThread([result] {
        LogToServicesTestConsole(std::string(SuccessText.view()) + console_text::Shown(result));
      });
    }
  }
};

template <class Callback, console_text::FixedText SuccessText, console_text::FixedText FailurePrefix>
class AndroidServicesTestConsoleTextLogger<Callback, SuccessText, FailurePrefix, void>
    : public AndroidServicesTestConsoleLogger<Callback, FailurePrefix> {
 public:
  void OnSuccess() override {
    this->OnMainThread([] { LogToServicesTestConsole(SuccessText.view()); });
  }
};

namespace console_logger {
template <class Callback, console_text::FixedText Success, console_text::FixedText Failure>
using TextLogger = AndroidServicesTestConsoleTextLogger<Callback, Success, Failure>;
template <class Callback, console_text::FixedText Failure>
using Logger = AndroidServicesTestConsoleLogger<Callback, Failure>;
}  // namespace console_logger

// The 23 loggers, in slot order.

class AndroidSignInLogger
    : public console_logger::Logger<AndroidSignInCallback, "Signing in failed with code "> {
 public:
  void OnSuccess(const SignInAccountRecord& account) override;
  void OnNoResult() override;
};

class AchievementsLoadLogger
    : public console_logger::Logger<AchievementsLoadCallback, "Loading the achievements failed with code "> {
 public:
  void OnSuccess(const std::vector<AchievementRecord>& achievements) override;
};

class AchievementsShowLogger
    : public console_logger::TextLogger<AchievementsShowCallback, "The achievements were shown",
                                        "Showing the achievements failed with code "> {};

class AchievementRevealLogger
    : public console_logger::TextLogger<AchievementRevealCallback, "The achievement was revealed",
                                        "Revealing the achievement failed with code "> {};

class AchievementIncrementLogger
    : public console_logger::TextLogger<AchievementIncrementCallback, "Incremented; unlocked now: ",
                                        "Incrementing the achievement failed with code "> {};

class AchievementSetStepsLogger
    : public console_logger::TextLogger<AchievementSetStepsCallback,
                                        "Steps set; unlocked now: ", "Setting the steps failed with code "> {
};

class AchievementUnlockLogger
    : public console_logger::TextLogger<AchievementUnlockCallback, "The achievement was unlocked",
                                        "Unlocking the achievement failed with code "> {};

class LeaderboardsValueLogger
    : public console_logger::TextLogger<LeaderboardsValueCallback, "Leaderboards value: ",
                                        "Getting the leaderboards value failed with code "> {};

class ScoreSubmitLogger
    : public console_logger::Logger<ScoreSubmitCallback, "Submitting the score failed with code "> {
 public:
  void OnSuccess(const ScoreSubmissionRecord& submission) override;
};

class LeaderboardViewLogger
    : public console_logger::TextLogger<LeaderboardViewCallback, "The leaderboard was shown",
                                        "Showing the leaderboard failed with code "> {};

class LeaderboardsLoadAllLogger
    : public console_logger::Logger<LeaderboardsLoadAllCallback, config::console::kLeaderboardLoadFailure> {
 public:
  void OnSuccess(const std::vector<LeaderboardRecord>& leaderboards) override;
};

class LeaderboardRecordLogger
    : public console_logger::Logger<LeaderboardRecordCallback, config::console::kLeaderboardLoadFailure> {
 public:
  void OnSuccess(const LeaderboardRecord& leaderboard) override;
};

class LeaderboardScoresLogger
    : public console_logger::Logger<LeaderboardScoresCallback, "Loading the scores failed with code "> {
 public:
  void OnSuccess(const LeaderboardScoresRecord& scores) override;
};

class LeaderboardScoreLogger
    : public console_logger::Logger<LeaderboardScoreCallback, "Loading the score failed with code "> {
 public:
  void OnSuccess(const LeaderboardScoreRecord& score) override;
};

class EventsLoadLogger
    : public console_logger::Logger<EventsLoadCallback, "Loading the events failed with code "> {
 public:
  void OnSuccess(const std::vector<EventRecord>& events) override;
};

class GameLoadLogger : public console_logger::Logger<GameLoadCallback, "Loading the game failed with code "> {
 public:
  void OnSuccess(const GameRecord& game) override;
};

class GamesGroupRecordLogger
    : public console_logger::Logger<GamesGroupRecordCallback, "Loading the stats failed with code "> {
 public:
  void OnSuccess(const GamesGroupRecord& record) override;
};

class SnapshotsValueLogger
    : public console_logger::Logger<SnapshotsValueCallback, "Getting the snapshot size failed with code "> {
 public:
  void OnSuccess(const std::int32_t& value) override;
};

class SnapshotCommitLogger
    : public console_logger::Logger<SnapshotCommitCallback, "Committing the snapshot failed with code "> {
 public:
  void OnSuccess(const SnapshotMetadataRecord& metadata) override;
};

class SnapshotsLoadLogger
    : public console_logger::Logger<SnapshotsLoadCallback, "Loading the snapshots failed with code "> {
 public:
  void OnSuccess(const std::vector<SnapshotMetadataRecord>& snapshots) override;
};

class SnapshotByMetadataLogger
    : public console_logger::TextLogger<SnapshotByMetadataCallback,
                                        "Opened by metadata: ", "Opening by metadata failed with code "> {};

class SnapshotOpenLogger
    : public console_logger::Logger<SnapshotOpenCallback, "Opening the snapshot failed with code "> {
 public:
  void OnSuccess(const SnapshotOpenResultRecord& opened) override;
};

class SnapshotDeleteLogger
    : public console_logger::TextLogger<SnapshotDeleteCallback, "Deleted the snapshot ",
                                        "Deleting the snapshot failed with code "> {};

/// One shared instance of each logger, made in slot order 0 to 22.
struct AndroidServicesTestConsoleLoggers {
  std::shared_ptr<AndroidSignInLogger> signIn = std::make_shared<AndroidSignInLogger>();
  std::shared_ptr<AchievementsLoadLogger> achievementsLoad = std::make_shared<AchievementsLoadLogger>();
  std::shared_ptr<AchievementsShowLogger> achievementsShow = std::make_shared<AchievementsShowLogger>();
  std::shared_ptr<AchievementRevealLogger> achievementReveal = std::make_shared<AchievementRevealLogger>();
  std::shared_ptr<AchievementIncrementLogger> achievementIncrement =
      std::make_shared<AchievementIncrementLogger>();
  std::shared_ptr<AchievementSetStepsLogger> achievementSetSteps =
      std::make_shared<AchievementSetStepsLogger>();
  std::shared_ptr<AchievementUnlockLogger> achievementUnlock = std::make_shared<AchievementUnlockLogger>();
  std::shared_ptr<LeaderboardsValueLogger> leaderboardsValue = std::make_shared<LeaderboardsValueLogger>();
  std::shared_ptr<ScoreSubmitLogger> scoreSubmit = std::make_shared<ScoreSubmitLogger>();
  std::shared_ptr<LeaderboardViewLogger> leaderboardView = std::make_shared<LeaderboardViewLogger>();
  std::shared_ptr<LeaderboardsLoadAllLogger> leaderboardsLoadAll =
      std::make_shared<LeaderboardsLoadAllLogger>();
  std::shared_ptr<LeaderboardRecordLogger> leaderboardRecord = std::make_shared<LeaderboardRecordLogger>();
  std::shared_ptr<LeaderboardScoresLogger> leaderboardScores = std::make_shared<LeaderboardScoresLogger>();
  std::shared_ptr<LeaderboardScoreLogger> leaderboardScore = std::make_shared<LeaderboardScoreLogger>();
  std::shared_ptr<EventsLoadLogger> eventsLoad = std::make_shared<EventsLoadLogger>();
  std::shared_ptr<GameLoadLogger> gameLoad = std::make_shared<GameLoadLogger>();
  std::shared_ptr<GamesGroupRecordLogger> gamesGroupRecord = std::make_shared<GamesGroupRecordLogger>();
  std::shared_ptr<SnapshotsValueLogger> snapshotsValue = std::make_shared<SnapshotsValueLogger>();
  std::shared_ptr<SnapshotCommitLogger> snapshotCommit = std::make_shared<SnapshotCommitLogger>();
  std::shared_ptr<SnapshotsLoadLogger> snapshotsLoad = std::make_shared<SnapshotsLoadLogger>();
  std::shared_ptr<SnapshotByMetadataLogger> snapshotByMetadata = std::make_shared<SnapshotByMetadataLogger>();
  std::shared_ptr<SnapshotOpenLogger> snapshotOpen = std::make_shared<SnapshotOpenLogger>();
  std::shared_ptr<SnapshotDeleteLogger> snapshotDelete = std::make_shared<SnapshotDeleteLogger>();
};
