#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread of its own that runs posted jobs in order, started with the first one. An error that a job
/// throws is reported as unhandled and the thread goes on. Ending it finishes the posted jobs first.
class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread() { Stop(); }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> job);
  /// Returns once every job posted so far has run. Never from a job.
  void Wait();
  /// Finishes the posted jobs and joins the thread; a later `Post` starts it again.
  void Stop();

 private:
  void Work();

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  std::thread thread_;
  bool running_ = false;
  bool stopping_ = false;
};

}  // namespace engine
