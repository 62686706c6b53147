/*
 * Measures the event bus against plain alternatives in two pairs of benchmarks. The first pair
 * raises one event to 1 or 10 listeners and sets that against a loop over std::function objects.
 * The second pair adds and removes six listeners, once through a Subscription and once by direct
 * calls to each channel. Counter is the receiver throughout, and its methods do next to nothing,
 * so the time is mostly that of delivery and bookkeeping.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/events.h"
#include "engine/world/world.h"

namespace {

struct Counter : engine::Object {
  // Fits the channel that carries a number; Tick fits those that carry nothing.
  void Add(std::int32_t amount) { total += amount; }
  void Tick() { ++total; }

  std::int64_t total = 0;
};

void EventBusRaise(benchmark::State& state) {
  const engine::World world;
  // Sized once and never grown, because the listeners hold the addresses of its elements.
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  for (Counter& counter : counters) EventBus<OnInventoryNavigate>::AddListener({&counter, &Counter::Add});
  for (auto _ : state) {
    EventBus<OnInventoryNavigate>::Raise(1);
    // Makes the compiler treat the totals as read, so that it cannot merge or drop the additions
    // of successive iterations.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(EventBusRaise)->Arg(1)->Arg(10);

void EventBusBaselineFunctionLoop(benchmark::State& state) {
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  std::vector<std::function<void(std::int32_t)>> listeners;
  // The bound pointer refers to the counter in the vector, not to a copy, and std::function adds
  // one indirect call per listener.
  for (Counter& counter : counters) listeners.emplace_back(std::bind_front(&Counter::Add, &counter));
  for (auto _ : state) {
    for (const auto& listener : listeners) listener(1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(EventBusBaselineFunctionLoop)->Arg(1)->Arg(10);

/// A component's enable and disable: six listeners on six channels held by a subscription...
void EventBusSubscribeAndReset(benchmark::State& state) {
  const engine::World world;
  Counter counter;
  Subscription listening;
  for (auto _ : state) {
    // One Subscription serves all iterations, so its construction is not timed, only the listening
    // and the reset.
    listening.Listen<OnInventoryNavigate>({&counter, &Counter::Add})
        .Listen<OnSpareInput>({&counter, &Counter::Tick})
        .Listen<OnShortcutQ>({&counter, &Counter::Tick})
        .Listen<OnShortcutM>({&counter, &Counter::Tick})
        .Listen<OnOverlayClosed>({&counter, &Counter::Tick})
        .Listen<OnInventoryClose>({&counter, &Counter::Tick});
    // Has to come within the iteration, or the next one would add to listeners that are still
    // there.
    listening.Reset();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(EventBusSubscribeAndReset);

/// ...and the same six added and removed by hand.
void EventBusBaselineAddAndRemove(benchmark::State& state) {
  const engine::World world;
  Counter counter;
  for (auto _ : state) {
    EventBus<OnInventoryNavigate>::AddListener({&counter, &Counter::Add});
    EventBus<OnSpareInput>::AddListener({&counter, &Counter::Tick});
    EventBus<OnShortcutQ>::AddListener({&counter, &Counter::Tick});
    EventBus<OnShortcutM>::AddListener({&counter, &Counter::Tick});
    EventBus<OnOverlayClosed>::AddListener({&counter, &Counter::Tick});
    EventBus<OnInventoryClose>::AddListener({&counter, &Counter::Tick});
    // No handle was kept from the adding, so each removal names the same object and method again.
    // The order is that of the adding, first in, first out.
    EventBus<OnInventoryNavigate>::RemoveListener({&counter, &Counter::Add});
    EventBus<OnSpareInput>::RemoveListener({&counter, &Counter::Tick});
    EventBus<OnShortcutQ>::RemoveListener({&counter, &Counter::Tick});
    EventBus<OnShortcutM>::RemoveListener({&counter, &Counter::Tick});
    EventBus<OnOverlayClosed>::RemoveListener({&counter, &Counter::Tick});
    EventBus<OnInventoryClose>::RemoveListener({&counter, &Counter::Tick});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(EventBusBaselineAddAndRemove);

}  // namespace
