/*
 * Passes switching on and off to the lifecycle, and coroutines to the scheduler.
 */
#include "engine/objects/behaviour.h"

#include "engine/objects/lifecycle.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Lifecycle::Refresh(*this);
}

CoroutineId Behaviour::StartCoroutine(Coroutine coroutine) {
  hasHostedCoroutines_ = true;
  return CoroutineScheduler::Start(*this, std::move(coroutine));
}

void Behaviour::StopCoroutine(CoroutineId coroutine) {
  CoroutineScheduler::Stop(coroutine);
}

void Behaviour::StopAllCoroutines() {
  // The scheduler is asked only if a coroutine was started since the last such call.
  if (std::exchange(hasHostedCoroutines_, false)) CoroutineScheduler::StopAll(*this);
}

}  // namespace engine
