/*
 * Plays the part of a platform's social service: requests are logged or counted, and their
 * callbacks wait in `pending_` until `Advance` finds their frame reached. Nothing is delivered
 * unless `Advance` is called.
 */
#include "engine/social/social.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/guard.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace engine {

// A delay below 1 counts as 1, so a request made in frame 10 is answered in frame 11 at the
// earliest, never within the call itself.
void Social::Later(std::int64_t frames, std::function<void()> deliver) {
  pending_.push_back({Time::frameCount() + std::max<std::int64_t>(frames, 1), std::move(deliver)});
}

void Social::Authenticate(std::function<void(bool)> done) {
  ++authenticateCount_;
  Log::Info("The platform is asked to sign the local user in");
  // Taken now, so a later change of `answer` does not affect this request. For `None` the callback
  // is never called.
  const Answer given = answer;
  if (given == Answer::None) return;
  Later(answerFrames, [given, done = std::move(done)] {
    const bool success = given == Answer::Success;
    if (success) authenticated_ = true;
    if (done) done(success);
  });
}

void Social::ReportProgress(std::string id, double progress, std::function<void(bool)> done) {
  progressReports_.emplace_back(id, progress);
  const bool completed = authenticated_ && progress >= 100;
  if (completed) {
    reported_.push_back({id, true});
    Log::Info("The platform records the achievement {}", id);
  }
  Later(1, [completed, done = std::move(done)] {
    if (done) done(completed);
  });
}

void Social::LoadAchievements(std::function<void(std::vector<Achievement>)> done) {
  // The list is put together on delivery, so it includes what was reported while the request
  // waited.
  Later(1, [done = std::move(done)] {
    std::vector<Achievement> list = achievements;
    list.insert(list.end(), reported_.begin(), reported_.end());
    if (done) done(std::move(list));
  });
}

void Social::ShowAchievementsUI() {
  ++achievementsShown_;
  Log::Info("The platform shows its achievements");
}

void Social::Advance() {
  const std::int64_t now = Time::frameCount();
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& pending) {
    if (pending.dueFrame > now) return false;
    due.push_back(std::move(pending));
    return true;
  });
  // Run only after `pending_` has been sorted out, because a callback may make a new request and
  // so add to it.
  for (const Pending& pending : due) Guard(nullptr, pending.deliver);
}

}  // namespace engine
