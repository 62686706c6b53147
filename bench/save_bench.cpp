/*
 * Times the writing and reading of two kinds of save data: a keyed SaveStore, and a SaveGameData
 * tree that goes through the NRBF writer and reader. The input is built before each timed loop, so
 * only the conversion counts. The store is compared with a plain copy of itself, and the tree with
 * a peer program run under Mono on the same data.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/temporary_folder.h"
#include "core/persistence/save_records.h"
#include "core/persistence/save_store.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_writer.h"
#include "tests/peer/peer.h"

namespace {

using engine::nrbf::Writer;

// Makes 10,000 calls: one for each of five value types under each of 2,000 keys.
SaveStore LargeStore() {
  SaveStore store;
  for (int i = 0; i < 2000; ++i) {
    const std::string key = fmt::format("Entry{}", i);
    store.SetInt(key, i);
    store.SetBool(key, i % 2 == 0);
    store.SetString(key, "a line of some length");
    store.SetFloat(key, static_cast<float>(i));
    // A new buffer for each key, so that no two entries share one.
    store.SetBytes(key, std::make_shared<engine::Bytes>(64));
  }
  return store;
}

void StoreSerialize(benchmark::State& state) {
  const SaveStore store = LargeStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.Serialize());
}
BENCHMARK(StoreSerialize)->Unit(benchmark::kMicrosecond);

void StoreDeserialize(benchmark::State& state) {
  const engine::Bytes bytes = LargeStore().Serialize();
  // A fresh store each time, so no pass reads into what an earlier one left. Making and destroying
  // it is part of the time.
  for (auto _ : state) SaveStore().Deserialize(bytes);
}
BENCHMARK(StoreDeserialize)->Unit(benchmark::kMicrosecond);

void StoreBaselineCopy(benchmark::State& state) {
  const SaveStore store = LargeStore();
  for (auto _ : state) benchmark::DoNotOptimize(SaveStore(store));
}
BENCHMARK(StoreBaselineCopy)->Unit(benchmark::kMicrosecond);

// 50 scenes of 50 hotspots each, so 2,500 hotspot records. Members not named here keep their
// defaults.
SaveGameData LargeSave() {
  constexpr int kScenes = 50;
  constexpr int kHotspots = 50;
  SaveGameData save{.sceneStates = std::make_shared<std::vector<SceneStateRecord>>()};
  for (int scene = 0; scene < kScenes; ++scene) {
    const auto hotspots = std::make_shared<std::vector<HotspotStateRecord>>();
    for (int i = 0; i < kHotspots; ++i) hotspots->push_back({fmt::format("Hotspot{}_{}", scene, i), true});
    save.sceneStates->push_back({.sceneName = fmt::format("Scene{}", scene), .hotspotRecords = hotspots});
  }
  return save;
}

void SaveGameWrite(benchmark::State& state) {
  const SaveGameData save = LargeSave();
  for (auto _ : state) benchmark::DoNotOptimize(Writer::Write(save));
}
BENCHMARK(SaveGameWrite)->Unit(benchmark::kMicrosecond);

void SaveGameRead(benchmark::State& state) {
  const engine::Bytes bytes = Writer::Write(LargeSave());
  for (auto _ : state) benchmark::DoNotOptimize(engine::nrbf::StoredObject(bytes).As<SaveGameData>());
}
BENCHMARK(SaveGameRead)->Unit(benchmark::kMicrosecond);

/// The peer times itself, once it is warm.
void SaveGameBaselineMono(benchmark::State& state, const char* operation) {
  if (!HavePeer()) {
    // The loop has to run even when there is nothing to measure, as the library reports a case
    // that returns without it as an error.
    for (auto _ : state) state.SetIterationTime(0);
    state.SetLabel("skipped: Mono is not installed");
    return;
  }
  // Has to live until the last run of the peer, which reads the file in it.
  const TemporaryFolder folder;
  const std::string file = folder.path() / "save";
  engine::ReplaceFile(file, Writer::Write(LargeSave()));
  // The peer's output is taken as a number of seconds, the unit that SetIterationTime expects.
  // Starting the process is therefore not counted, and output that does not begin with a number
  // makes `stod` throw.
  for (auto _ : state) state.SetIterationTime(std::stod(RunPeer({"time", operation, file})));
}
// With manual time the reported figure is the one the peer gave, and one iteration means that the
// process is started once.
BENCHMARK_CAPTURE(SaveGameBaselineMono, Write, "write")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveGameBaselineMono, Read, "read")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
