/*
 * One mutex guards the queue and both flags; `Post` wakes the worker, which signals `idle_` when
 * the queue empties. A job's slot stays at the front while it runs, so an empty queue also means
 * that nothing is running.
 */
#include "engine/runtime/worker_thread.h"

#include <stdexcept>
#include <utility>

#include "engine/runtime/guard.h"

namespace engine {

void WorkerThread::Post(std::function<void()> job) {
  const std::scoped_lock hold(lock_);
  jobs_.push_back(std::move(job));
  if (!running_) {
    running_ = true;
    thread_ = std::thread(&WorkerThread::Work, this);
  }
  wake_.notify_one();
}

void WorkerThread::Wait() {
  std::unique_lock hold(lock_);
  idle_.wait(hold, [&] { return jobs_.empty(); });
}

void WorkerThread::Stop() {
  {
    const std::scoped_lock hold(lock_);
    if (!running_) return;
    stopping_ = true;
    wake_.notify_one();
  }
  // Joined without the lock, which the worker needs in order to finish.
  thread_.join();
  const std::scoped_lock hold(lock_);
  running_ = false;
  stopping_ = false;
}

void WorkerThread::Work() {
  std::unique_lock hold(lock_);
  for (;;) {
    wake_.wait(hold, [&] { return stopping_ || !jobs_.empty(); });
    // An empty queue gets past the wait only when stopping, so jobs still queued run first.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    hold.unlock();
    try {
      job();
    } catch (const std::exception& error) {
      ReportUnhandled(nullptr, std::runtime_error(std::string("on a worker thread: ") + error.what()));
    }
    // Destroys what the job captured while unlocked, and before `Wait` can return.
    job = nullptr;
    hold.lock();
    jobs_.pop_front();
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
