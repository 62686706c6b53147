/*
 * Jobs from posting threads gather in a list under a mutex, which the frame loop swaps out whole
 * and then runs.
 */
#include "engine/runtime/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/runtime/guard.h"
#include "engine/runtime/run_static.h"

namespace engine {
namespace {

std::mutex& QueueLock() {
  static std::mutex lock;
  return lock;
}

auto& posted = RunStatic<std::vector<std::function<void()>>>();

}  // namespace

void MainThread::Post(std::function<void()> job) {
  const std::scoped_lock hold(QueueLock());
  posted.push_back(std::move(job));
}

void MainThread::RunPosted() {
  std::vector<std::function<void()>> due;
  {
    // Held for the swap only: a job that calls `Post` takes this lock again, and would deadlock if
    // it were still held.
    const std::scoped_lock hold(QueueLock());
    due = std::exchange(posted, {});
  }
  for (const auto& job : due) Guard(nullptr, job);
}

}  // namespace engine
