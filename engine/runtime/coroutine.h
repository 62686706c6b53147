#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/runtime/async_operation.h"

namespace engine {

class Behaviour;

/// Names a started coroutine. The default value names none.
enum class CoroutineId : std::uint64_t {};

/// What a suspended coroutine waits for; made by the functions below.
struct Wait {
  bool atEndOfFrame = false;
  /// Asked once a frame from the next frame on. Empty: ready at the first asking.
  std::function<bool()> ready;
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait EndOfFrame();
[[nodiscard]] Wait Seconds(float scaledSeconds);
[[nodiscard]] Wait RealSeconds(float seconds);
[[nodiscard]] Wait Until(std::function<bool()> predicate);
[[nodiscard]] Wait Completion(std::shared_ptr<const AsyncOperation> operation);
[[nodiscard]] Wait Completion(CoroutineId coroutine);

/// The result of a behaviour's coroutine member, to be passed to `Behaviour::StartCoroutine`. Its
/// body may `co_await` a `Wait`, or another `Coroutine`, which then runs as a part of it.
/// Take parameters by value: the caller's are gone after the first wait.
class [[nodiscard]] Coroutine {
 public:
  struct promise_type {
    Coroutine get_return_object() { return Coroutine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    auto await_transform(Coroutine next) {
      inner = std::make_unique<Coroutine>(std::move(next));
      return InnerAwaiter{*this};
    }

    Wait wait;
    std::unique_ptr<Coroutine> inner;
    std::exception_ptr error;
  };

  Coroutine(Coroutine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Coroutine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class CoroutineScheduler;
  using Frame = std::coroutine_handle<promise_type>;

  /// Starts the inner coroutine at once, and passes its error on to the outer one.
  struct InnerAwaiter {
    bool await_ready() const { return outer.inner->Advance(); }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const { std::exchange(outer.inner, nullptr)->RethrowError(); }

    promise_type& outer;
  };

  explicit Coroutine(Frame frame) : frame_(frame) {}

  /// Runs up to the next wait; true when the body has ended.
  bool Advance();
  void RethrowError() const;
  const Wait& CurrentWait() const;

  Frame frame_;
};

/// Runs the started coroutines. Game code reaches it through `Behaviour`.
class CoroutineScheduler {
 public:
  static CoroutineId Start(Behaviour& host, Coroutine coroutine);
  static void Stop(CoroutineId id);
  static void StopAll(const Behaviour& host);

  static void ResumeAfterUpdate() { ResumeWaiting(false); }
  static void ResumeAtEndOfFrame() { ResumeWaiting(true); }
  /// Frees ended coroutines. Runs before their hosts are released, while no coroutine is running.
  static void ReleaseEnded();

  struct Routine;

 private:
  static void ResumeWaiting(bool atEndOfFrame);
  static void Resume(Routine& routine);
};

}  // namespace engine
