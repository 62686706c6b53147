/*
 * Measures 100 hotspots that each run a chain of 100 empty steps within one frame. The engine side
 * starts every chain and steps the world once; the baseline calls the same three methods on each
 * step straight from a list. MakeChains builds the linked steps and the lists together, so both
 * sides work on equal data.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/world/world.h"
#include "interaction/empty_step.h"
#include "interaction/hotspot.h"

namespace {

constexpr int kHotspots = 100;
constexpr int kStepsPerChain = 100;

struct Chain {
  Hotspot* hotspot;
  std::vector<InteractionStep*> steps;
};

std::vector<Chain> MakeChains() {
  std::vector<Chain> chains(kHotspots);
  for (auto& [hotspot, steps] : chains) {
    const auto object = engine::GameObject::Create("Hotspot");
    hotspot = object->AddComponent<Hotspot>().Get();
    // Points at the slot to fill next: first the hotspot's verb, then the `next` of the step just
    // added.
    engine::Ref<InteractionStep>* link = &hotspot->verb1;
    for (int i = 0; i < kStepsPerChain; ++i) {
      *link = object->AddComponent<EmptyStep>();
      // The slot lies in the step itself, not in the vector, so it stays valid when the vector
      // grows.
      link = &steps.emplace_back(link->Get())->next;
    }
  }
  return chains;
}

void FrameOfHotspotChains(benchmark::State& state) {
  engine::World world;
  const std::vector<Chain> chains = MakeChains();
  for (auto _ : state) {
    for (const Chain& chain : chains) chain.hotspot->RunVerb1();
    world.Step(1.0f / 60);
  }
  // Steps left over would mean that less work was timed than the baseline does. The last chain
  // stands for the rest.
  if (chains.back().hotspot->CurrentStep()) state.SkipWithError("a chain did not end within its frame");
}
BENCHMARK(FrameOfHotspotChains);

void HotspotBaselineDirectCalls(benchmark::State& state) {
  const engine::World world;
  const std::vector<Chain> chains = MakeChains();
  for (auto _ : state) {
    for (const auto& [hotspot, steps] : chains) {
      for (InteractionStep* step : steps) {
        step->Execute(hotspot);
        step->Tick();
        step->Finish();
      }
    }
  }
}
BENCHMARK(HotspotBaselineDirectCalls);

}  // namespace
