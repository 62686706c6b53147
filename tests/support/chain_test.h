#pragma once

#include <string>

#include "core/global_game_state.h"
#include "interaction/hotspot.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

/// Adds a hotspot to run steps on to the world of a fixture.
template <class Fixture>
class ChainTestIn : public Fixture {
 protected:
  /// A new step of a type, followed by `next`.
  template <class T>
  static engine::Ref<T> MakeStep(engine::Ref<InteractionStep> next = {}) {
    return Fixture::template Spawn<T>("Step", [&](T& step) { step.next = next; });
  }

  /// Starts a chain and runs one frame.
  void RunChain(engine::Ref<InteractionStep> first) {
    hotspot->RunHotspotSlot(first);
    this->Step();
  }

  /// The busy events since the last call: "+" for busy, "-" for not busy.
  std::string TakeBusy() {
    std::string signs;
    for (const InteractionBusyEvent& event : std::exchange(busy_.payloads, {}))
      signs += event.busy ? '+' : '-';
    return signs;
  }

  /// Runs a chain to its end and tells how many frames that took.
  int FramesToRun(engine::Ref<InteractionStep> first) {
    const std::int64_t start = engine::Time::frameCount();
    hotspot->RunHotspotSlot(first);
    EXPECT_TRUE(this->StepUntil([this] { return !hotspot->CurrentStep(); })) << "the chain never ends";
    return static_cast<int>(engine::Time::frameCount() - start);
  }

  engine::Ref<Hotspot> hotspot = Fixture::template Spawn<Hotspot>("Hotspot");

 private:
  EventRecorder<OnInteractionBusy> busy_;
};
using ChainTest = ChainTestIn<WorldTest>;

/// Is never done by itself, so a chain that reaches it shows where it went.
class HoldStep : public InteractionStep {
 public:
  void Tick() override {}
};
