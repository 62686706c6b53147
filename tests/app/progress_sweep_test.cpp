// Ends the demo at frames spread over the whole run and inside the waits of its scene changes, by a quit,
// by a pause that the end of the run follows, or by killing the runner; then continues the first slot on
// the same save folder, and checks that nothing of the game that was on disk is lost and that every file
// there can be read. The runs are processes of the `adventure` command, several at a time.

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "app/runner.h"
#include "app/temporary_folder.h"
#include "core/persistence/save_state_manager.h"
#include "core/persistence/store_file.h"
#include "engine/config.h"
#include "engine/serialisation/files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

enum class Ending { Quit, Pause, Kill };

struct Process {
  int status = -1;
  bool killed = false;
  /// The frame of the last line of the log.
  int lastFrame = 0;
  std::string lastLine;
  /// Only when asked for.
  std::string log;
};

std::mutex spawning;

/// Runs the `adventure` command. With `killAt`, kills it once its log has reached that frame: it writes
/// to a terminal, and so line by line, for the kill to land close to the frame.
Process RunRunner(const std::vector<std::string>& arguments, std::optional<int> killAt, bool keepLog) {
  std::string binary = ADVENTURE_BINARY;
  std::vector<std::string> words = arguments;
  std::vector<char*> argv{binary.data()};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int terminal = -1;
  pid_t pid = 0;
  {
    // Neither end of one run's terminal may leak into a process that another thread starts meanwhile.
    const std::lock_guard lock(spawning);
    int runnerSide = -1;
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&terminal, &runnerSide, nullptr, &raw, nullptr) != 0) {
      throw std::system_error(errno, std::generic_category(), "openpty");
    }
    fcntl(terminal, F_SETFD, FD_CLOEXEC);
    fcntl(runnerSide, F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, runnerSide, 1);
    posix_spawn_file_actions_adddup2(&actions, runnerSide, 2);
    const int failure = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(runnerSide);
    if (failure != 0) {
      close(terminal);
      throw std::system_error(failure, std::generic_category(), "cannot start " + binary);
    }
  }

  Process run;
  std::string pending;
  char buffer[8192];
  for (;;) {
    const ssize_t count = read(terminal, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;  // EIO once the runner has gone
    pending.append(buffer, static_cast<std::size_t>(count));
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      run.lastLine = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (keepLog) run.log += run.lastLine + '\n';
      int frame = 0;
      if (std::istringstream(run.lastLine) >> frame) run.lastFrame = std::max(run.lastFrame, frame);
      if (killAt && !run.killed && run.lastFrame >= *killAt) run.killed = kill(pid, SIGKILL) == 0;
    }
  }
  close(terminal);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = status;
  return run;
}

/// The frames of the reference run where a scene change is asked for and where scenes load.
struct SceneChanges {
  /// The first frame of a requested change and the frame of its load.
  std::vector<std::pair<int, int>> waits;
  /// Loads that no request announced.
  std::vector<int> otherLoads;
  int lastFrame = 0;
};

SceneChanges FindSceneChanges(const std::string& log) {
  SceneChanges changes;
  int requested = -1;  // none
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    int frame = 0;
    if (!(std::istringstream(line) >> frame)) continue;
    changes.lastFrame = std::max(changes.lastFrame, frame);
    if (line.find("info    > scene ") != std::string::npos && line.ends_with(" requested")) {
      if (requested < 0) requested = frame;
    } else if (line.find("info    Loaded scene ") != std::string::npos && frame > 0) {
      if (requested >= 0) {
        changes.waits.emplace_back(requested, frame);
      } else {
        changes.otherLoads.push_back(frame);
      }
      requested = -1;
    }
  }
  return changes;
}

/// Where the runs of an ending stop: inside each wait, just before other loads, and spread over the run.
std::vector<int> SampleFrames(Ending ending, const SceneChanges& changes) {
  std::set<int> frames;
  for (const auto& [first, loaded] : changes.waits) {
    const int middle = (first + loaded) / 2;
    switch (ending) {
      case Ending::Quit: frames.insert({first, first + 1, middle, loaded - 2, loaded - 1, loaded}); break;
      case Ending::Pause: frames.insert({first, middle, loaded - 1, loaded}); break;
      case Ending::Kill: frames.insert({first, middle}); break;
    }
  }
  for (const int loaded : changes.otherLoads) {
    if (ending == Ending::Quit) frames.insert({loaded - 1, loaded});
    if (ending == Ending::Pause) frames.insert(loaded);
  }
  const int spread = ending == Ending::Quit ? 1000 : ending == Ending::Pause ? 2500 : 1500;
  for (int frame = spread; frame < changes.lastFrame; frame += spread) frames.insert(frame);
  return {frames.begin(), frames.end()};
}

const std::string& DemoScript() {
  static const std::string script = [] {
    std::ifstream file(ADVENTURE_DEMO_DIR "/input.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }();
  return script;
}

/// One run ended at a frame, and the continue that follows it.
struct Outcome {
  int frame = 0;
  std::unique_ptr<TemporaryFolder> folder = std::make_unique<TemporaryFolder>();
  Process ended;
  /// The store file as the ended run left it.
  std::optional<engine::Bytes> store;
  Process continued;
};

void Play(Ending ending, Outcome& outcome, const fs::path& scripts) {
  const std::string folder = outcome.folder->path();
  std::vector<std::string> arguments{"--save-dir", folder};
  if (ending == Ending::Kill) {
    outcome.ended = RunRunner(arguments, outcome.frame, false);
  } else {
    const fs::path script = scripts / fmt::format("end-{}.txt", outcome.frame);
    std::ofstream(script) << DemoScript() << '\n'
                          << outcome.frame << (ending == Ending::Pause ? " app pause\n" : " app quit\n");
    arguments.insert(arguments.end(), {"--script", script});
    // The pause is the run's last frame.
    if (ending == Ending::Pause) arguments.insert(arguments.end(), {"--frames", std::to_string(outcome.frame)});
    outcome.ended = RunRunner(arguments, std::nullopt, false);
  }
  const fs::path store = outcome.folder->path() / "store.dat";
  if (fs::exists(store)) outcome.store = engine::ReadFile(store);
  outcome.continued =
      RunRunner({"--script", ADVENTURE_DEMO_DIR "/continue.txt", "--save-dir", folder}, std::nullopt, true);
}

using Slots = std::map<std::string, std::shared_ptr<SaveGameData>>;

/// Every slot of the store, decoded.
Slots SlotsOf(const engine::Bytes& storeFile) {
  Slots slots;
  const SaveStore store = FromStoreFile(engine::nrbf::StoredObject(storeFile));
  for (const auto& [key, bytes] : store.byteArrays()) {
    if (!key.ends_with(config::kSaveStateKeySuffix)) continue;
    slots[key] = SaveStateManager::DecodeState(engine::nrbf::StoredObject(*bytes).As<SaveGameData>());
  }
  return slots;
}

template <class T>
std::vector<T> Missing(const engine::SharedList<T>& before, const engine::SharedList<T>& after) {
  std::vector<T> missing;
  for (const T& entry : engine::ElementsOf(before)) {
    if (!after || std::ranges::find(*after, entry) == after->end()) missing.push_back(entry);
  }
  return missing;
}

/// What of the game the slot lost on the way from `before` to `after`; empty when nothing.
std::string LostGame(const SaveGameData& before, const SaveGameData& after) {
  std::string lost;
  std::vector<std::string> items;
  for (const InventoryRecord& record : engine::ElementsOf(before.inventory)) {
    const auto& kept = engine::ElementsOf(after.inventory);
    if (std::ranges::find(kept, record.itemName, &InventoryRecord::itemName) == kept.end()) {
      lost += fmt::format(" item {};", record.itemName.value_or("(none)"));
    }
  }
  for (const StoryFlagEntry& entry : Missing(before.storyFlagsA, after.storyFlagsA)) {
    lost += fmt::format(" flag A {}={};", entry.name, entry.flag);
  }
  for (const StoryFlagEntry& entry : Missing(before.storyFlagsB, after.storyFlagsB)) {
    lost += fmt::format(" flag B {}={};", entry.name, entry.flag);
  }
  for (const NamedIntEntry& entry : Missing(before.namedInts, after.namedInts)) {
    lost += fmt::format(" integer {}={};", entry.name, entry.value);
  }
  if (after.chapterIndex != before.chapterIndex) {
    lost += fmt::format(" chapter {} became {};", before.chapterIndex, after.chapterIndex);
  }
  if (after.playTime < before.playTime) lost += fmt::format(" play time {} became {};", before.playTime, after.playTime);
  return lost;
}

/// Why a file of the save folder cannot be read; empty when it can.
std::string Unreadable(const fs::path& file) try {
  const std::string name = file.filename();
  if (name.find(".bad") != std::string::npos) return "a file that the game set aside as damaged";
  if (name == "store.dat") {
    const SaveStore store = FromStoreFile(engine::nrbf::StoredObject(engine::ReadFile(file)));
    for (const auto& [key, bytes] : store.byteArrays()) (void)engine::nrbf::StoredObject(*bytes);
  } else if (file.extension() == ".sav") {
    if (!engine::nrbf::StoredObject(engine::ReadFile(file)).As<SaveGameData>()) return "no save game";
  } else if (name == engine::config::kPlayerPrefsFile) {
    std::ifstream text(file);
    const auto prefs = nlohmann::json::parse(text);
    if (!prefs.is_object()) return "no preferences";
  }
  return {};
} catch (const std::exception& error) {
  return error.what();
}

std::string Describe(Ending ending, const Outcome& outcome) {
  constexpr std::string_view kNames[] = {"quit at", "pause at", "kill from"};
  return fmt::format("{} frame {} (last log line at frame {})", kNames[static_cast<int>(ending)], outcome.frame,
                     outcome.ended.lastFrame);
}

void Check(Ending ending, const Outcome& outcome) {
  SCOPED_TRACE(Describe(ending, outcome));
  const int status = outcome.ended.status;
  if (ending == Ending::Kill) {
    EXPECT_TRUE(outcome.ended.killed) << "the run ended before the kill: " << outcome.ended.lastLine;
  } else {
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitSuccess) << outcome.ended.lastLine;
    EXPECT_THAT(outcome.ended.lastLine, testing::StartsWith(fmt::format("frames run: {},", outcome.frame)));
  }
  const Process& next = outcome.continued;
  ASSERT_TRUE(WIFEXITED(next.status) && WEXITSTATUS(next.status) == kExitSuccess) << next.log;
  EXPECT_THAT(next.log, testing::Not(testing::HasSubstr("Unhandled error"))) << next.log;

  for (const auto& entry : fs::directory_iterator(outcome.folder->path())) {
    // A draft that a killed writer left behind is gone once the next run has written the folder.
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path().filename();
    if (entry.path().extension() == ".tmp") continue;
    EXPECT_EQ(Unreadable(entry.path()), "") << entry.path().filename();
  }
  if (!outcome.store) return;
  const Slots before = SlotsOf(*outcome.store);
  const Slots after = SlotsOf(engine::ReadFile(outcome.folder->path() / "store.dat"));
  for (const auto& [key, state] : before) {
    if (!state) continue;
    const auto kept = after.find(key);
    ASSERT_TRUE(kept != after.end() && kept->second) << key << " is gone\n" << next.log;
    EXPECT_EQ(LostGame(*state, *kept->second), "") << key << "\n" << next.log;
  }
}

struct Sweep {
  Ending ending;
  int shard;
  int shards;
};

void PrintTo(const Sweep& sweep, std::ostream* out) {
  constexpr std::string_view kNames[] = {"Quit", "Pause", "Kill"};
  *out << kNames[static_cast<int>(sweep.ending)] << ' ' << sweep.shard + 1 << " of " << sweep.shards;
}

class ProgressSweep : public testing::TestWithParam<Sweep> {};

TEST_P(ProgressSweep, TheContinuedSlotKeepsWhatWasOnDisk) {
  const Ending ending = GetParam().ending;
  const int shard = GetParam().shard;
  const int shards = GetParam().shards;
  const TemporaryFolder reference;
  const Process demo = RunRunner({"--save-dir", reference.path()}, std::nullopt, true);
  ASSERT_TRUE(WIFEXITED(demo.status) && WEXITSTATUS(demo.status) == kExitSuccess) << demo.lastLine;
  const SceneChanges changes = FindSceneChanges(demo.log);
  ASSERT_GE(changes.waits.size(), 3u) << "the demo asks for scene changes";

  const std::vector<int> frames = SampleFrames(ending, changes);
  std::vector<Outcome> outcomes;
  for (std::size_t i = static_cast<std::size_t>(shard); i < frames.size(); i += static_cast<std::size_t>(shards)) {
    outcomes.emplace_back().frame = frames[i];
  }
  const TemporaryFolder scripts;
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> workers;
  for (int worker = 0; worker < 2; ++worker) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < outcomes.size(); i = next++) Play(ending, outcomes[i], scripts.path());
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (const Outcome& outcome : outcomes) Check(ending, outcome);
}

std::string SweepName(const testing::TestParamInfo<Sweep>& info) {
  std::string name = testing::PrintToString(info.param);
  std::erase(name, ' ');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Endings, ProgressSweep,
                         testing::Values(Sweep{Ending::Quit, 0, 3}, Sweep{Ending::Quit, 1, 3},
                                         Sweep{Ending::Quit, 2, 3}, Sweep{Ending::Pause, 0, 2},
                                         Sweep{Ending::Pause, 1, 2}, Sweep{Ending::Kill, 0, 2},
                                         Sweep{Ending::Kill, 1, 2}),
                         SweepName);

}  // namespace
