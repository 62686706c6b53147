#include "platform/android_services_test_console_loggers.h"

#include "platform/android_services_test_console.h"

namespace {

using Console = AndroidServicesTestConsole;
using console_text::Fill;
using console_text::IsMissing;
using console_text::Shown;
namespace text = config::console;

std::string Line(std::string line) {
  line += text::kLineSeparator;
  return line;
}

/// The metadata in the format of its logger; a missing player or game shows "".
std::string SnapshotLine(fmt::format_string<std::string, std::string, std::string, std::string, std::string,
                                            std::string, std::string>
                             format,
                         const SnapshotMetadataRecord& metadata) {
  return Fill(format, metadata.Id, metadata.Text1,
              metadata.Player ? metadata.Player->Text1 : engine::JavaString(""), metadata.Long1,
              metadata.Long2, metadata.Text2, metadata.Game ? metadata.Game->Text3 : engine::JavaString(""));
}

std::string ScoreLine(const LeaderboardScoreRecord& score) {
  return Fill("{0} (rank {1}, span {2}): {3}, tag {4}", score.Text1, score.Long2, score.Int1, score.Long1,
              score.Text3);
}

}  // namespace

void AndroidSignInLogger::OnSuccess(const SignInAccountRecord& account) {
  OnMainThread([account] {
    LogToServicesTestConsole(std::string("Signed in: ") +
                             Fill("{0}, id {1}, token {2}, server code {3}, photo {4}, account type {5}, "
                                  "scopes {6}, obfuscated id {7}",
                                  account.Text1, account.Text5, account.Text6, account.Text7, account.Text8,
                                  account.Text10, account.Text11, account.Text12));
  });
}

void AndroidSignInLogger::OnNoResult() {
  OnMainThread([] { LogToServicesTestConsole("Signing in ended without a result"); });
}

void AchievementsLoadLogger::OnSuccess(const std::vector<AchievementRecord>& achievements) {
  OnMainThread([achievements] {
    std::string message = Line(std::string("Achievements loaded: ") + Shown(achievements.size()));
    Console::LoadedAchievementIds = {};
    for (const AchievementRecord& achievement : achievements) {
      message += Line(Fill("{0}: type {1}, {2}, {3}, steps {4} of {5}, state {6}", achievement.Id,
                           achievement.Int1, achievement.Text1, achievement.Text2, achievement.Int2,
                           achievement.Int3, achievement.Int4));
      Console::LoadedAchievementIds.push_back(achievement.Id);
    }
    LogToServicesTestConsole(message);
  });
}

void ScoreSubmitLogger::OnSuccess(const ScoreSubmissionRecord& submission) {
  OnMainThread([submission] {
    std::string message = std::string("Score submitted: ") +
                          Line(Fill("to {0} by {1}", submission.LeaderboardId, submission.Text1));
    if (submission.Results) {
      for (const auto& [key, result] : *submission.Results) {
        message += Line(Fill("{0}: {1} ({2}), tag {3}, new best {4}", key, result.Long1, result.Text1,
                             result.Text2, result.Flag1));
      }
    }
    LogToServicesTestConsole(message);
  });
}

void LeaderboardsLoadAllLogger::OnSuccess(const std::vector<LeaderboardRecord>& leaderboards) {
  OnMainThread([leaderboards] {
    std::string message = Line(std::string("Leaderboards loaded: ") + Shown(leaderboards.size()));
    for (const LeaderboardRecord& leaderboard : leaderboards) {
      message += Line(Fill("{0}: {1}, order {2}", leaderboard.Id, leaderboard.Text1, leaderboard.Int1));
      if (IsMissing(Console::CurrentLeaderboardId)) Console::CurrentLeaderboardId = leaderboard.Id;
    }
    LogToServicesTestConsole(message);
  });
}

void LeaderboardRecordLogger::OnSuccess(const LeaderboardRecord& leaderboard) {
  OnMainThread([leaderboard] {
    LogToServicesTestConsole(std::string("Leaderboard: ") + Fill("{0} ({1}), score order {2}", leaderboard.Id,
                                                                 leaderboard.Text1, leaderboard.Int1));
  });
}

void LeaderboardScoresLogger::OnSuccess(const LeaderboardScoresRecord& scores) {
  OnMainThread([scores] {
    std::string message("Scores of ");
    message += Line(scores.Leaderboard ? Fill("{0} ({1}):", scores.Leaderboard->Id, scores.Leaderboard->Text1)
                                       : std::string("a result without its leaderboard:"));
    if (!scores.Scores) message += Line(std::string("no score list"));
    for (const LeaderboardScoreRecord& score :
         scores.Scores.value_or(std::vector<LeaderboardScoreRecord>())) {
      message += Line(ScoreLine(score));
    }
    LogToServicesTestConsole(message);
  });
}

void LeaderboardScoreLogger::OnSuccess(const LeaderboardScoreRecord& score) {
  OnMainThread([score] { LogToServicesTestConsole(std::string("Score: ") + ScoreLine(score)); });
}

void EventsLoadLogger::OnSuccess(const std::vector<EventRecord>& events) {
  OnMainThread([events] {
    std::string message("Events: ");
    Console::LoadedEventIds.clear();
    for (const EventRecord& event : events) {
      message += Line(Fill("{0}: {1}, {2}, value {3}, visible {4}, player {5} ({6})", event.Id, event.Text1,
                           event.Text2, event.Long1, event.Flag1,
                           event.Player ? event.Player->Text1 : engine::JavaString(""),
                           event.Player ? event.Player->Text2 : engine::JavaString("")));
      Console::LoadedEventIds.push_back(event.Id);
    }
    LogToServicesTestConsole(message);
  });
}

void GameLoadLogger::OnSuccess(const GameRecord& game) {
  OnMainThread([game] {
    LogToServicesTestConsole(std::string(text::kGameSuccess) +
                             Fill("game with {0} achievements, {1}: {2} ({3}), {4} leaderboards, {5}, by {6}",
                                  game.Int1, game.Text1, game.Text2, game.Text3, game.Int2, game.Text4,
                                  game.Text5));
  });
}

void GamesGroupRecordLogger::OnSuccess(const GamesGroupRecord& record) {
  OnMainThread([record] {
    LogToServicesTestConsole(std::string(text::kGameSuccess) + Fill("stats {0}, {1}, {2}, {3}, {4}",
                                                                    record.Real1, record.Int1, record.Int2,
                                                                    record.Int3, record.Int4));
  });
}

void SnapshotsValueLogger::OnSuccess(const std::int32_t& value) {
  OnMainThread(
      [value] { LogToServicesTestConsole(Line(std::string("Snapshot size limit: ") + Shown(value))); });
}

void SnapshotCommitLogger::OnSuccess(const SnapshotMetadataRecord& metadata) {
  OnMainThread([metadata] {
    LogToServicesTestConsole(
        std::string(text::kSnapshotsHeader) +
        SnapshotLine("{0} committed ({1}), player {2}, modified {3}, played {4}, {5}, game {6}", metadata));
    Console::CurrentSnapshotName = metadata.Id;
    Console::CurrentSnapshotMetadata = metadata;
  });
}

void SnapshotsLoadLogger::OnSuccess(const std::vector<SnapshotMetadataRecord>& snapshots) {
  OnMainThread([snapshots] {
    std::string message(text::kSnapshotsHeader);
    for (const SnapshotMetadataRecord& metadata : snapshots) {
      message +=
          Line(SnapshotLine("{0} ({1}), player {2}, modified {3}, played {4}, {5}, game {6}", metadata));
      if (IsMissing(Console::CurrentSnapshotName)) {
        Console::CurrentSnapshotName = metadata.Id;
        Console::CurrentSnapshotMetadata = metadata;
      }
    }
    LogToServicesTestConsole(message);
  });
}

void SnapshotOpenLogger::OnSuccess(const SnapshotOpenResultRecord& opened) {
  OnMainThread([opened] {
    if (!opened.Snapshot) {
      LogToServicesTestConsole("The snapshot opened with a conflict");
    } else if (!opened.Snapshot->Metadata) {
      LogToServicesTestConsole("The opened snapshot has no metadata");
    } else {
      const SnapshotMetadataRecord& metadata = *opened.Snapshot->Metadata;
      LogToServicesTestConsole(std::string("Opened the snapshot ") +
                               Fill("{0}: {1}", metadata.Id, metadata.Text2));
    }
  });
}
