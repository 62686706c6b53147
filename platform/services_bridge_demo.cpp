/*
 * Sends requests to the Android services bridge and turns their answers into log lines. Each
 * callback object copies its answer into a closure for the main thread, where the answer is logged
 * and, for some operations, kept in the component. Later operations build on what is kept:
 * incrementing needs loaded achievements, submitting uses the current leaderboard, and opening or
 * deleting a snapshot uses the last one opened. An answer must have reached the main thread before
 * the next operation can use it.
 */
#include "platform/services_bridge_demo.h"

#include <fmt/format.h>

#include "engine/runtime/main_thread.h"
#include "platform/android_services_bridge.h"

namespace {

const engine::Register<ServicesBridgeDemo> registerServicesBridgeDemo;

using engine::JavaString;
using engine::Ref;

// An absent Java string is shown as "(none)", while an empty one stays empty, so the log tells the
// two apart.
std::string Text(const JavaString& text) {
  return text.value_or("(none)");
}

/// Hands an answer to the main thread, where `onSuccess` logs it and may remember what it says.
template <class Callback, class Result = typename Callback::ResultType>
class Reporter : public Callback {
 public:
  using OnSuccessFunction = std::function<void(ServicesBridgeDemo&, const Result&)>;

  Reporter(Ref<ServicesBridgeDemo> demo, std::string operation, OnSuccessFunction onSuccess)
      : demo_(demo), operation_(std::move(operation)), onSuccess_(std::move(onSuccess)) {}

  void OnSuccess(const Result& result) override {
    // Copies everything the closure needs instead of capturing `this`: the reporter and the
    // referenced result may both be gone when the main thread gets to it.
    engine::MainThread::Post([demo = demo_, onSuccess = onSuccess_, result] {
      // The demo is tested on the main thread, right before use. Without it the whole answer is
      // dropped, its log line included, since `onSuccess` does both jobs.
      if (demo) onSuccess(*demo, result);
    });
  }

  void OnFailure(std::int32_t code, const JavaString& message) override {
    // A failure needs no demo, so it is logged even when the component is gone. What earlier
    // answers left in the component stays unchanged.
    engine::MainThread::Post([operation = operation_, code, message] {
      engine::Log::Warning("{} failed: {} {}", operation, code, Text(message));
    });
  }

 protected:
  Ref<ServicesBridgeDemo> demo_;
  std::string operation_;
  OnSuccessFunction onSuccess_;
};

// Signing in can also end with neither success nor failure, which the general reporter does not
// cover.
class SignInReporter : public Reporter<AndroidSignInCallback> {
 public:
  using Reporter::Reporter;

  void OnNoResult() override {
    engine::MainThread::Post([] { engine::Log::Warning("Signing in gave no result"); });
  }
};

// Callers name only the callback type; the lambda's type is deduced here and becomes a
// `std::function` in the reporter's constructor.
template <class Callback, class Function>
std::shared_ptr<Callback> Report(ServicesBridgeDemo* demo, std::string operation, Function onSuccess) {
  return std::make_shared<Reporter<Callback>>(demo, std::move(operation), std::move(onSuccess));
}

}  // namespace

void ServicesBridgeDemo::Describe(engine::TypeInfo& type) {
  type.Operation("SignIn", &ServicesBridgeDemo::SignIn);
  type.Operation("LoadAchievements", &ServicesBridgeDemo::LoadAchievements);
  type.Operation("IncrementAchievement", &ServicesBridgeDemo::IncrementAchievement);
  type.Operation("LoadLeaderboards", &ServicesBridgeDemo::LoadLeaderboards);
  type.Operation("SubmitTaggedScore", &ServicesBridgeDemo::SubmitTaggedScore);
  type.Operation("OpenSnapshot", &ServicesBridgeDemo::OpenSnapshot);
  type.Operation("CommitSnapshot", &ServicesBridgeDemo::CommitSnapshot);
  type.Operation("DeleteSnapshot", &ServicesBridgeDemo::DeleteSnapshot);
  type.Operation("LoadPlayer", &ServicesBridgeDemo::LoadPlayer);
  type.Operation("SignOut", &ServicesBridgeDemo::SignOut);
}

void ServicesBridgeDemo::Start() {
  AndroidServicesBridge::Initialise();
  engine::Log::Info("The games services are started");
}

void ServicesBridgeDemo::SignIn() {
  // Built directly, not through `Report`, which would create a plain `Reporter` without
  // `OnNoResult`.
  AndroidServicesBridge::SignInWithCallbackA(std::make_shared<SignInReporter>(
      this, "Signing in", [](ServicesBridgeDemo&, const SignInAccountRecord& account) {
        engine::Log::Info("Signed in as {}", Text(account.Text1));
      }));
}

void ServicesBridgeDemo::LoadAchievements() {
  AndroidServicesBridge::LoadAchievements(
      false, Report<AchievementsLoadCallback>(
                 this, "Loading the achievements",
                 [](ServicesBridgeDemo& demo, const std::vector<AchievementRecord>& achievements) {
                   // Cleared first, so that a repeated load replaces the list and the entry
                   // numbers refer to the latest answer. A failed load never gets here and keeps
                   // the old list.
                   demo.loadedAchievementIds.clear();
                   std::vector<std::string> ids;
                   for (const AchievementRecord& achievement : achievements) {
                     demo.loadedAchievementIds.push_back(achievement.Id);
                     ids.push_back(Text(achievement.Id));
                   }
                   engine::Log::Info("Loaded {} achievements: {}", ids.size(),
                                     fmt::format("{}", fmt::join(ids, ", ")));
                 }));
}

void ServicesBridgeDemo::IncrementAchievement(std::int32_t entry) {
  // With three achievements loaded, entries 0 to 2 pass, while 3 and -1 end in the warning. Before
  // the first load the list is empty and every entry does.
  if (entry < 0 || static_cast<std::size_t>(entry) >= loadedAchievementIds.size()) {
    engine::Log::Warning("There is no loaded achievement {}; load the achievements first", entry);
    return;
  }
  const JavaString& id = loadedAchievementIds[static_cast<std::size_t>(entry)];
  // No callback goes along, so the next log line says that the call was made, not that the
  // platform accepted it.
  AndroidServicesBridge::IncrementAchievement(id, 1);
  engine::Log::Info("Incremented the achievement {}", Text(id));
}

void ServicesBridgeDemo::LoadLeaderboards() {
  AndroidServicesBridge::LoadLeaderboards(
      false, Report<LeaderboardsLoadAllCallback>(
                 this, "Loading the leaderboards",
                 [](ServicesBridgeDemo& demo, const std::vector<LeaderboardRecord>& leaderboards) {
                   // The first leaderboard becomes the target of `SubmitTaggedScore`. An empty
                   // answer keeps the earlier choice, and `front` must not be called on an empty
                   // vector.
                   if (!leaderboards.empty()) demo.currentLeaderboardId = leaderboards.front().Id;
                   engine::Log::Info("Loaded {} leaderboards; the current one is {}", leaderboards.size(),
                                     Text(demo.currentLeaderboardId));
                 }));
}

void ServicesBridgeDemo::SubmitTaggedScore(std::int32_t score, std::string tag) {
  AndroidServicesBridge::SubmitTaggedScoreWithCallback(
      currentLeaderboardId, score, tag,
      Report<ScoreSubmitCallback>(
          this, "Submitting a score", [](ServicesBridgeDemo&, const ScoreSubmissionRecord& submission) {
            std::vector<std::string> results;
            // An answer without results becomes an empty map and logs an empty list. The map
            // `value_or` returns is a temporary that the loop keeps alive until it ends. Entries
            // come in ascending key order; key 2 without a text gives "2 (none)".
            for (const auto& [key, result] :
                 submission.Results.value_or(std::map<std::int32_t, ScoreResultRecord>())) {
              results.push_back(fmt::format("{} {}", key, Text(result.Text1)));
            }
            engine::Log::Info("Submitted to {}: {}", Text(submission.LeaderboardId),
                              fmt::format("{}", fmt::join(results, ", ")));
          }));
}

void ServicesBridgeDemo::OpenSnapshot() {
  // Only a warning: the request still goes out, with the name the component holds at that time.
  if (!currentSnapshotMetadata)
    engine::Log::Warning("There is no snapshot yet; opening \"{}\"", Text(currentSnapshotName));
  AndroidServicesBridge::OpenSnapshot(
      currentSnapshotName, 1,
      Report<SnapshotOpenCallback>(
          this, "Opening a snapshot", [](ServicesBridgeDemo& demo, const SnapshotOpenResultRecord& opened) {
            // Both levels are optional and are tested before anything is stored, so an answer
            // without them leaves the remembered snapshot as it was.
            if (!opened.Snapshot || !opened.Snapshot->Metadata) {
              engine::Log::Warning("The snapshot opened with a conflict or no metadata");
              return;
            }
            // The metadata serves `DeleteSnapshot`, and the id serves as the name for the next
            // `OpenSnapshot`; they are set together so that both mean the same snapshot.
            demo.currentSnapshotMetadata = opened.Snapshot->Metadata;
            demo.currentSnapshotName = opened.Snapshot->Metadata->Id;
            // Contents may be absent even when the metadata is there; they then count as 0 bytes.
            const std::size_t size = opened.Snapshot->Contents ? opened.Snapshot->Contents->Bytes.size() : 0;
            engine::Log::Info("Opened the snapshot {} of {} bytes", Text(demo.currentSnapshotName), size);
          }));
}

void ServicesBridgeDemo::CommitSnapshot() {
  SnapshotContentsRecord contents;
  contents.Bytes = {1, 2, 3, 4};
  SnapshotChangeRecord change;
  // The change table in snapshot_records.cpp passes `Long1` to the played-time setter and `Long2`
  // to the progress setter, so 600 and 50 must not be swapped.
  change.Long1 = 600;
  change.Long2 = 50;
  AndroidServicesBridge::CommitSnapshot(
      contents, change, false,
      Report<SnapshotCommitCallback>(this, "Committing a snapshot",
                                     [](ServicesBridgeDemo&, const SnapshotMetadataRecord& metadata) {
                                       engine::Log::Info("Committed the snapshot {}", Text(metadata.Id));
                                     }));
}

void ServicesBridgeDemo::DeleteSnapshot() {
  AndroidServicesBridge::DeleteSnapshot(
      currentSnapshotMetadata, Report<SnapshotDeleteCallback>(this, "Deleting a snapshot",
                                                              [](ServicesBridgeDemo&, const JavaString& id) {
                                                                engine::Log::Info("Deleted the snapshot {}",
                                                                                  Text(id));
                                                              }));
}

void ServicesBridgeDemo::LoadPlayer() {
  AndroidServicesBridge::LoadPlayer(Report<PlayerLoadCallback>(
      this, "Loading the player", [](ServicesBridgeDemo&, const PlayerRecord& player) {
        engine::Log::Info("The player is {}", Text(player.Text1));
      }));
}

void ServicesBridgeDemo::SignOut() {
  // No callback is passed, so no answer is logged, and the remembered ids and snapshot stay.
  AndroidServicesBridge::CallGamesC();
}
