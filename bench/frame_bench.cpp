/*
 * Compares a world step over 10,000 behaviours whose Update is empty with a bare loop of virtual
 * calls to the same method. Both sides create the world first and then the behaviours, outside the
 * timed loop. The difference is what the engine's frame costs beyond the calls.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "engine/world/world.h"

namespace {

constexpr int kBehaviours = 10'000;

struct Idler : engine::Behaviour {
  void Update() override {}
};

std::vector<engine::Behaviour*> MakeIdlers() {
  std::vector<engine::Behaviour*> idlers;
  for (int i = 0; i < kBehaviours; ++i)
    idlers.push_back(engine::GameObject::Create("Idler")->AddComponent<Idler>().Get());
  return idlers;
}

void FrameOfEmptyUpdates(benchmark::State& state) {
  engine::World world;
  MakeIdlers();
  for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(FrameOfEmptyUpdates);

void FrameBaselineVirtualCalls(benchmark::State& state) {
  const engine::World world;
  const std::vector<engine::Behaviour*> idlers = MakeIdlers();
  for (auto _ : state) {
    for (engine::Behaviour* idler : idlers) idler->Update();
  }
}
BENCHMARK(FrameBaselineVirtualCalls);

}  // namespace
