/*
 * Compares the engine's audio phase with a hand-written loop that does the same kind of work. Both
 * keep 1,000 looping instances of a four-second event at different positions and move them on by a
 * sixtieth of a second per iteration. Each marker or beat passed on the way calls Count. Setting
 * up the instances and cues happens before the timed loops, so only the advancing is measured.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/world/world.h"

namespace {

namespace audio = engine::audio;

constexpr int kInstances = 1'000;
constexpr float kFrame = 1.0f / 60;
constexpr double kLengthMs = 4000;
constexpr double kMarkersMs[] = {1000, 3000};
constexpr double kBeatMs = 500;  // 120 a minute

// Shared by both benchmarks and never reset; it gives the callback an effect that can be kept from
// being optimised away.
std::int64_t heard = 0;

audio::Result Count(audio::CallbackType /*type*/, audio::EventInstance /*instance*/, const void* /*parameters*/) {
  ++heard;
  return {};
}

/// One audio phase of 1,000 looping instances, spread over their timeline, with two markers and eight
/// beats each and a callback for both.
void AudioPhaseOf1000Instances(benchmark::State& state) {
  const engine::World world;
  const auto bank = engine::CreateAsset<audio::Bank>();
  bank->events = {{.path = "event:/Loop",
                   .lengthMs = static_cast<std::int32_t>(kLengthMs),
                   .loop = true,
                   .markers = {{"A", 1000}, {"B", 3000}},
                   .tempo = 120}};
  audio::Runtime::LoadBank(bank);
  for (int i = 0; i < kInstances; ++i) {
    audio::EventInstance instance;
    (void)audio::Runtime::CreateInstance("event:/Loop", instance);
    (void)instance.SetCallback(&Count, audio::kTimelineCallbacks);
    (void)instance.Start();
    // Each call moves on by 4 ms every instance started so far, so neighbours end up 4 ms apart
    // over the 4,000 ms.
    audio::Runtime::Advance(static_cast<float>(kLengthMs / 1000 / kInstances));
  }
  for (auto _ : state) audio::Runtime::Advance(kFrame);
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(AudioPhaseOf1000Instances);

/// The same positions advanced over the same cues in a plain loop, calling the same callback.
void AudioPhaseBaselinePlainLoop(benchmark::State& state) {
  struct Cue {
    double at;
    audio::CallbackType type;
  };
  std::vector<Cue> cues;
  // Builds ten cues in time order. At 1,000 and 3,000 ms the marker goes in before the beat.
  // Comparing doubles for equality works because multiples of 500 are exact.
  for (double at = 0; at < kLengthMs; at += kBeatMs) {
    for (const double marker : kMarkersMs) {
      if (marker == at) cues.push_back({marker, audio::CallbackType::TimelineMarker});
    }
    cues.push_back({at, audio::CallbackType::TimelineBeat});
  }
  struct Playing {
    double position;
    std::size_t next;
  };
  std::vector<Playing> playing;
  for (int i = 0; i < kInstances; ++i) {
    // The first instance starts at 3,996 ms and the last at 0.
    const double position = kLengthMs * (kInstances - 1 - i) / kInstances;
    // Moves to the first cue strictly after the position, so a cue exactly at the start counts as
    // already heard.
    std::size_t next = 0;
    while (next < cues.size() && cues[next].at <= position) ++next;
    playing.push_back({position, next});
  }
  const audio::EventCallback callback = &Count;
  const audio::TimelineBeatProperties beat{1, 1, 0, 120, 4, 4};
  for (auto _ : state) {
    for (Playing& p : playing) {
      double position = p.position + kFrame * 1000.0;
      // Calls the cues up to the new position, then wraps and goes round again if the end was
      // passed. From 3,996 ms a frame leads to about 4,012.7, which wraps to 12.7 and calls the
      // beat at 0.
      for (;;) {
        for (; p.next < cues.size() && cues[p.next].at <= position; ++p.next)
          (void)callback(cues[p.next].type, {}, &beat);
        if (position < kLengthMs) break;
        position -= kLengthMs;
        // Without this the cues of the next round would be skipped.
        p.next = 0;
      }
      p.position = position;
    }
    benchmark::DoNotOptimize(playing.data());
  }
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(AudioPhaseBaselinePlainLoop);

}  // namespace
