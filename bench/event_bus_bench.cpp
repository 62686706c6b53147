#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/events.h"
#include "engine/world/world.h"

namespace {

struct Counter : engine::Object {
  void Add(std::int32_t amount) { total += amount; }

  std::int64_t total = 0;
};

void EventBusRaise(benchmark::State& state) {
  const engine::World world;
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  for (Counter& counter : counters) EventBus<OnInventoryNavigate>::AddListener({&counter, &Counter::Add});
  for (auto _ : state) {
    EventBus<OnInventoryNavigate>::Raise(1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(EventBusRaise)->Arg(1)->Arg(10);

void EventBusBaselineFunctionLoop(benchmark::State& state) {
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  std::vector<std::function<void(std::int32_t)>> listeners;
  for (Counter& counter : counters) listeners.emplace_back(std::bind_front(&Counter::Add, &counter));
  for (auto _ : state) {
    for (const auto& listener : listeners) listener(1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(EventBusBaselineFunctionLoop)->Arg(1)->Arg(10);

}  // namespace
