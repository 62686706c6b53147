/*
 * Runs the coroutines of behaviours from a list ordered by id. Start lists a routine and runs it
 * to its first wait; after that, the two resume passes ask its current wait whether it is ready
 * and, if so, advance the body to its next one. Stopping or finishing only sets ended, and
 * ReleaseEnded later frees the marked routines. An error that leaves a body is stored in its
 * promise and reported once the body has ended.
 */
#include "engine/runtime/coroutine.h"

#include <algorithm>
#include <vector>

#include "engine/objects/behaviour.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace engine {

struct CoroutineScheduler::Routine {
  CoroutineId id;
  /// Valid while the routine is listed: destroying the host ends it, and it is freed first.
  Behaviour* host;
  Coroutine body;
  std::int64_t suspendedInFrame = 0;
  bool ended = false;
};

namespace {

using Routine = CoroutineScheduler::Routine;

/// In order of starting, and so of id.
auto& routines = RunStatic<std::vector<std::unique_ptr<Routine>>>();
auto& lastId = RunStatic<std::uint64_t>();

Routine* FindRunning(CoroutineId id) {
  // Binary search works because ids only grow and new routines go at the end.
  const auto found = std::ranges::lower_bound(routines, id, {}, &Routine::id);
  return found != routines.end() && (*found)->id == id && !(*found)->ended ? found->get() : nullptr;
}

}  // namespace

Wait NextFrame() {
  return {};
}

Wait EndOfFrame() {
  return {true, nullptr};
}

Wait Seconds(float scaledSeconds) {
  // The end is fixed when the wait is made: at 10 s, a wait of 0.5 s is ready in the first frame
  // whose clock reads at least 10.5.
  return Until([end = detail::clock.scaled + scaledSeconds] { return detail::clock.scaled >= end; });
}

Wait RealSeconds(float seconds) {
  return Until([end = detail::clock.unscaled + seconds] { return detail::clock.unscaled >= end; });
}

Wait Until(std::function<bool()> predicate) {
  return {false, std::move(predicate)};
}

Wait Completion(std::shared_ptr<const AsyncOperation> operation) {
  return Until([operation = std::move(operation)] { return !operation || operation->isDone; });
}

Wait Completion(CoroutineId coroutine) {
  // An id whose routine has already been freed, or the default id, counts as finished too.
  return Until([coroutine] { return !FindRunning(coroutine); });
}

bool Coroutine::Advance() {
  const auto& inner = frame_.promise().inner;
  // The innermost coroutine runs first. When it ends, the outer one resumes in the same call, and
  // its await_resume drops inner and rethrows any error there.
  if (inner && !inner->Advance()) return false;
  frame_.resume();
  return frame_.done();
}

void Coroutine::RethrowError() const {
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

const Wait& Coroutine::CurrentWait() const {
  const promise_type& promise = frame_.promise();
  return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

CoroutineId CoroutineScheduler::Start(Behaviour& host, Coroutine coroutine) {
  if (host.isBeingDestroyed() || !host.gameObject().activeInHierarchy()) {
    Log::Error("{} cannot start a coroutine while it is inactive", host.ToString());
    return {};
  }
  const CoroutineId id{++lastId};
  // Held by pointer, as the body may start further coroutines while it runs, and the growing
  // vector would move a Routine held by value.
  routines.push_back(std::make_unique<Routine>(Routine{id, &host, std::move(coroutine)}));
  Resume(*routines.back());
  return id;
}

void CoroutineScheduler::Stop(CoroutineId id) {
  // Marked, not freed: a coroutine may stop itself, and its frame must not be destroyed while it
  // runs.
  if (Routine* routine = FindRunning(id)) routine->ended = true;
}

void CoroutineScheduler::StopAll(const Behaviour& host) {
  for (const auto& routine : routines) {
    if (routine->host == &host) routine->ended = true;
  }
}

void CoroutineScheduler::ReleaseEnded() {
  std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

void CoroutineScheduler::ResumeWaiting(bool atEndOfFrame) {
  // The count is taken first, so routines started during the pass are not visited in it.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    Routine& routine = *routines[i];
    if (routine.ended) continue;
    const Wait& wait = routine.body.CurrentWait();
    if (wait.atEndOfFrame != atEndOfFrame) continue;
    // A wait made in frame 10 is first asked in frame 11. The end-of-frame pass skips this check,
    // so EndOfFrame can resume in the frame that made it.
    if (!atEndOfFrame && routine.suspendedInFrame == Time::frameCount()) continue;

    try {
      if (wait.ready && !wait.ready()) continue;
    } catch (const std::exception& error) {
      // A condition that throws ends the routine without resuming its body.
      routine.ended = true;
      ReportUnhandled(routine.host, error);
    }
    if (!routine.ended) Resume(routine);
  }
}

void CoroutineScheduler::Resume(Routine& routine) {
  routine.suspendedInFrame = Time::frameCount();
  if (!routine.body.Advance()) return;
  routine.ended = true;
  Guard(routine.host, [&] { routine.body.RethrowError(); });
}

}  // namespace engine
