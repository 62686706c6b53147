#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "app/temporary_folder.h"
#include "engine/runtime/time.h"
#include "engine/serialisation/files.h"
#include "tests/support/run_adventure.h"

// The demo's last write of each file fails once, at each of its steps: the run goes on, and ends with
// the same files as a run on a sound disk.

namespace {

namespace fs = std::filesystem;
using engine::FileCall;

struct Played {
  std::string log;
  /// The printed form of each file at the end, without what depends on when it was written.
  std::string saveGame;
  std::string store;
};

/// The lines of the text that contain none of the words.
std::string Without(const std::string& text, std::initializer_list<std::string_view> words) {
  std::string kept;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (std::ranges::none_of(words,
                             [&](std::string_view word) { return line.find(word) != std::string::npos; }))
      kept += line + '\n';
  }
  return kept;
}

Played Play() {
  const TemporaryFolder folder;
  const RunResult run = Adventure({"--save-dir", folder.path()});
  EXPECT_EQ(run.status, kExitSuccess) << run.errors;
  const auto print = [&](std::string_view file) { return Adventure({"dump", folder.path() / file}).out; };
  // The store counts play time up to the moment it is written.
  return {run.out, print("Autosave.sav"), Without(print("store.dat"), {"PlayTime"})};
}

const Played& SoundDisk() {
  static const Played played = Play();
  return played;
}

/// The frame of the last line of the log that contains the text.
int LastFrameOf(const std::string& log, std::string_view text) {
  const std::size_t at = log.rfind(text);
  if (at == std::string::npos) return -1;
  return std::stoi(log.substr(log.rfind('\n', at) + 1));
}

/// Whether a line of the log at that frame contains the text.
bool LoggedAt(const std::string& log, int frame, std::string_view text) {
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    int at = 0;
    if (std::istringstream(line) >> at && at == frame && line.find(text) != std::string::npos) return true;
  }
  return false;
}

struct Fault {
  std::string_view name;
  /// The file whose last write fails.
  std::string_view file;
  /// What the demo logs when it writes that file.
  std::string_view written;
  FileCall call;
  /// What the run logs of the fault.
  std::string_view told;
  /// On the file itself rather than on its draft.
  bool onTheFile = false;
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

constexpr std::string_view kSaveGame = "Autosave.sav";
constexpr std::string_view kSavingGame = "Saving the game as Autosave";
constexpr std::string_view kSaveGameFailed = "Writing the save game Autosave failed";
constexpr std::string_view kStore = "store.dat";
constexpr std::string_view kStoreWritten = "Wrote the save file";
constexpr std::string_view kStoreFailed = "Writing the save file failed";

class LastSaveFaults : public testing::TestWithParam<Fault> {};

TEST_P(LastSaveFaults, EndWithTheSameFilesAsASoundDisk) {
  const Fault& fault = GetParam();
  const int frame = LastFrameOf(SoundDisk().log, fault.written);
  ASSERT_GT(frame, 0);

  bool failed = false;
  const engine::FileFaults faults([&](FileCall call, const fs::path& file) {
    const std::string name = file.filename().string();
    const bool target = fault.onTheFile
                            ? name == fault.file
                            : name.starts_with(std::string(fault.file) + ".") && name.ends_with(".tmp");
    if (call != fault.call || !target || engine::Time::frameCount() != frame || failed) return 0;
    failed = true;
    return EIO;
  });
  const Played played = Play();

  EXPECT_TRUE(failed);
  EXPECT_TRUE(LoggedAt(played.log, frame, fault.told)) << played.log;
  EXPECT_EQ(played.saveGame, SoundDisk().saveGame);
  EXPECT_EQ(played.store, SoundDisk().store);
}

INSTANTIATE_TEST_SUITE_P(
    , LastSaveFaults,
    testing::Values(Fault{"SaveGameOpen", kSaveGame, kSavingGame, FileCall::Open, kSaveGameFailed},
                    Fault{"SaveGameWrite", kSaveGame, kSavingGame, FileCall::Write, kSaveGameFailed},
                    Fault{"SaveGameSync", kSaveGame, kSavingGame, FileCall::Sync, kSaveGameFailed},
                    Fault{"SaveGameRename", kSaveGame, kSavingGame, FileCall::Rename, kSaveGameFailed},
                    Fault{"SaveGameRead", kSaveGame, kSavingGame, FileCall::Read, "cannot be read", true},
                    Fault{"StoreOpen", kStore, kStoreWritten, FileCall::Open, kStoreFailed},
                    Fault{"StoreWrite", kStore, kStoreWritten, FileCall::Write, kStoreFailed},
                    Fault{"StoreSync", kStore, kStoreWritten, FileCall::Sync, kStoreFailed},
                    Fault{"StoreRename", kStore, kStoreWritten, FileCall::Rename, kStoreFailed}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
