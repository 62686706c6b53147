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
std::string SnapshotLine(std::string_view format, const SnapshotMetadataRecord& metadata) {
  return Fill(format, metadata.Id, metadata.Text1,
              metadata.Player ? metadata.Player->Text1 : engine::JavaString(""), metadata.Long1,
              metadata.Long2, metadata.Text2, metadata.Game ? metadata.Game->Text3 : engine::JavaString(""));
}

std::string ScoreLine(const LeaderboardScoreRecord& score) {
  return Fill(text::kScoreLine, score.Text1, score.Long2, score.Int1, score.Long1, score.Text3);
}

}  // namespace

void AndroidSignInLogger::OnSuccess(const SignInAccountRecord& account) {
  OnMainThread([account] {
    LogToServicesTestConsole(std::string(text::kSignInSuccess) +
                             Fill(text::kSignInLine, account.Text1, account.Text5, account.Text6,
                                  account.Text7, account.Text8, account.Text10, account.Text11,
                                  account.Text12));
  });
}

void AndroidSignInLogger::OnNoResult() {
  OnMainThread([] { LogToServicesTestConsole(text::kSignInNoResult); });
}

void AchievementsLoadLogger::OnSuccess(const std::vector<AchievementRecord>& achievements) {
  OnMainThread([achievements] {
    std::string message = Line(std::string(text::kAchievementsLoadSuccess) + Shown(achievements.size()));
    Console::LoadedAchievementIds = {};
    for (const AchievementRecord& achievement : achievements) {
      message += Line(Fill(text::kAchievementLine, achievement.Id, achievement.Int1, achievement.Text1,
                           achievement.Text2, achievement.Int2, achievement.Int3, achievement.Int4));
      Console::LoadedAchievementIds.push_back(achievement.Id);
    }
    LogToServicesTestConsole(message);
  });
}

void ScoreSubmitLogger::OnSuccess(const ScoreSubmissionRecord& submission) {
  OnMainThread([submission] {
    std::string message = std::string(text::kScoreSubmitSuccess) +
                          Line(Fill(text::kSubmissionLine, submission.LeaderboardId, submission.Text1));
    if (submission.Results) {
      for (const auto& [key, result] : *submission.Results) {
        message +=
            Line(Fill(text::kScoreResultLine, key, result.Long1, result.Text1, result.Text2, result.Flag1));
      }
    }
    LogToServicesTestConsole(message);
  });
}

void LeaderboardsLoadAllLogger::OnSuccess(const std::vector<LeaderboardRecord>& leaderboards) {
  OnMainThread([leaderboards] {
    std::string message = Line(std::string(text::kLeaderboardsLoadAllSuccess) + Shown(leaderboards.size()));
    for (const LeaderboardRecord& leaderboard : leaderboards) {
      message += Line(Fill(text::kLeaderboardLine, leaderboard.Id, leaderboard.Text1, leaderboard.Int1));
      if (IsMissing(Console::CurrentLeaderboardId)) Console::CurrentLeaderboardId = leaderboard.Id;
    }
    LogToServicesTestConsole(message);
  });
}

void LeaderboardRecordLogger::OnSuccess(const LeaderboardRecord& leaderboard) {
  OnMainThread([leaderboard] {
    LogToServicesTestConsole(
        std::string(text::kLeaderboardRecordSuccess) +
        Fill(text::kLeaderboardRecordLine, leaderboard.Id, leaderboard.Text1, leaderboard.Int1));
  });
}

void LeaderboardScoresLogger::OnSuccess(const LeaderboardScoresRecord& scores) {
  OnMainThread([scores] {
    std::string message(text::kLeaderboardScoresSuccess);
    message += Line(scores.Leaderboard ? Fill(text::kLeaderboardScoresHead, scores.Leaderboard->Id,
                                              scores.Leaderboard->Text1)
                                       : std::string(text::kScoresWithoutLeaderboard));
    if (!scores.Scores) message += Line(std::string(text::kScoresWithoutList));
    for (const LeaderboardScoreRecord& score :
         scores.Scores.value_or(std::vector<LeaderboardScoreRecord>())) {
      message += Line(ScoreLine(score));
    }
    LogToServicesTestConsole(message);
  });
}

void LeaderboardScoreLogger::OnSuccess(const LeaderboardScoreRecord& score) {
  OnMainThread(
      [score] { LogToServicesTestConsole(std::string(text::kLeaderboardScoreSuccess) + ScoreLine(score)); });
}

void EventsLoadLogger::OnSuccess(const std::vector<EventRecord>& events) {
  OnMainThread([events] {
    std::string message(text::kEventsLoadHeader);
    Console::LoadedEventIds.clear();
    for (const EventRecord& event : events) {
      message += Line(Fill(text::kEventLine, event.Id, event.Text1, event.Text2, event.Long1, event.Flag1,
                           event.Player ? event.Player->Text1 : engine::JavaString(""),
                           event.Player ? event.Player->Text2 : engine::JavaString("")));
      Console::LoadedEventIds.push_back(event.Id);
    }
    LogToServicesTestConsole(message);
  });
}

void GameLoadLogger::OnSuccess(const GameRecord& game) {
  OnMainThread([game] {
    LogToServicesTestConsole(std::string(text::kGameSuccess) + Fill(text::kGameLine, game.Int1, game.Text1,
                                                                    game.Text2, game.Text3, game.Int2,
                                                                    game.Text4, game.Text5));
  });
}

void GamesGroupRecordLogger::OnSuccess(const GamesGroupRecord& record) {
  OnMainThread([record] {
    LogToServicesTestConsole(std::string(text::kGameSuccess) + Fill(text::kGamesGroupLine, record.Real1,
                                                                    record.Int1, record.Int2, record.Int3,
                                                                    record.Int4));
  });
}

void SnapshotsValueLogger::OnSuccess(const std::int32_t& value) {
  OnMainThread(
      [value] { LogToServicesTestConsole(Line(std::string(text::kSnapshotsValueSuccess) + Shown(value))); });
}

void SnapshotCommitLogger::OnSuccess(const SnapshotMetadataRecord& metadata) {
  OnMainThread([metadata] {
    LogToServicesTestConsole(std::string(text::kSnapshotsHeader) +
                             SnapshotLine(text::kSnapshotCommitLine, metadata));
    Console::CurrentSnapshotName = metadata.Id;
    Console::CurrentSnapshotMetadata = metadata;
  });
}

void SnapshotsLoadLogger::OnSuccess(const std::vector<SnapshotMetadataRecord>& snapshots) {
  OnMainThread([snapshots] {
    std::string message(text::kSnapshotsHeader);
    for (const SnapshotMetadataRecord& metadata : snapshots) {
      message += Line(SnapshotLine(text::kSnapshotsLoadLine, metadata));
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
      LogToServicesTestConsole(text::kSnapshotOpenConflict);
    } else if (!opened.Snapshot->Metadata) {
      LogToServicesTestConsole(text::kSnapshotOpenNoMetadata);
    } else {
      const SnapshotMetadataRecord& metadata = *opened.Snapshot->Metadata;
      LogToServicesTestConsole(std::string(text::kSnapshotOpenSuccess) +
                               Fill(text::kSnapshotOpenLine, metadata.Id, metadata.Text2));
    }
  });
}
