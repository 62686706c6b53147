/*
 * Exercises file replacement and appending in temporary folders on the real file system.
 * ReplaceFile writes a draft beside the target and renames it into place. FileFaults shows a
 * callback the file calls before they happen: a result of 0 lets the call go on, an error number
 * makes it fail. The tests count the folder's entries, so a leftover draft shows up whatever its
 * name.
 */
#include "engine/serialisation/files.h"

#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/world_test.h"

namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& file) {
  const engine::Bytes bytes = engine::ReadFile(file);
  return {bytes.begin(), bytes.end()};
}

engine::Bytes BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(ReplaceFile, EachWriteHasADraftOfItsOwnAndLeavesOthersAlone) {
  const TemporaryFolder folder;
  const fs::path file = folder.path() / "file";
  std::vector<fs::path> drafts;
  const engine::FileFaults faults([&](engine::FileCall call, const fs::path& path) {
    // Only the opening of drafts counts; the folder itself and the target are passed over.
    if (call != engine::FileCall::Open || path.parent_path() != folder.path() || path == file) return 0;
    drafts.push_back(path);
    // Another writer takes the first name this one tries.
    if (drafts.size() == 1) WriteFile(path, "theirs");
    return 0;
  });
  engine::ReplaceFile(file, BytesOf("one"));
  engine::ReplaceFile(file, BytesOf("two"));

  // Two writes need three names: the first is taken by the other writer, the second carries "one"
  // and the third "two". What stays in the folder is the target and the other writer's draft.
  ASSERT_EQ(drafts.size(), 3u);
  EXPECT_NE(drafts[1], drafts[2]);
  EXPECT_THAT(drafts[1].filename().string(), testing::HasSubstr(std::to_string(getpid())));
  EXPECT_EQ(Content(drafts[0]), "theirs");
  EXPECT_EQ(Content(file), "two");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(ReplaceFile, AFaultBeforeTheRenameLeavesTheOldContentAndNoDraft) {
  const TemporaryFolder folder;
  const fs::path file = folder.path() / "file";
  engine::ReplaceFile(file, BytesOf("old"));
  for (const engine::FileCall failing :
       {engine::FileCall::Open, engine::FileCall::Write, engine::FileCall::Sync, engine::FileCall::Rename}) {
    {
      // The faults end with the inner block, so the checks after it and the next round use the
      // real calls.
      const engine::FileFaults faults([&](engine::FileCall call, const fs::path& path) {
        // Calls on the folder itself go through, so the fault strikes the work on the draft or its
        // rename.
        return call == failing && path != folder.path() ? ENOSPC : 0;
      });
      EXPECT_THROW(engine::ReplaceFile(file, BytesOf("new")), std::system_error);
    }
    EXPECT_EQ(Content(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  }
}

/// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  // Leaves without running the exit handlers or flushing the stream buffers inherited from the
  // test program.
  if (child == 0) _exit(0);
  // Without the wait the child would stay a zombie and its id would still be in use.
  waitpid(child, nullptr, 0);
  return child;
}

TEST(ReplaceFile, TheFirstWriteIntoAFolderRemovesOnlyTheDraftsOfEndedWriters) {
  const TemporaryFolder folder;
  const std::string ended = std::to_string(EndedProcess());
  const std::string self = std::to_string(getpid());
  const std::string running = std::to_string(getppid());
  const std::string removed[] = {"store.dat." + ended + "-1.tmp", "Autosave.sav." + ended + "-12.tmp",
                                 "player_prefs.json." + ended + "-3.tmp"};
  // These stay: drafts of live writers, here this process and its parent, and names that miss the
  // form of file name, dot, process id, dash, number and .tmp. Ids 0 and -1 name no single
  // process, and the last id overflows pid_t.
  const std::string kept[] = {"store.dat." + self + "-900.tmp",
                              "store.dat." + running + "-1.tmp",
                              "store.dat",
                              "notes." + ended + ".tmp",
                              "store.dat." + ended + "-1.tmp.x",
                              "store.dat." + ended + "-.tmp",
                              "store.dat.0-1.tmp",
                              "store.dat.-1-1.tmp",
                              "." + ended + "-1.tmp",
                              "store.dat.99999999999999999999-1.tmp"};
  // Planted with WriteFile, because a ReplaceFile here would itself be the first write into the
  // folder.
  for (const std::string& name : removed) WriteFile(folder.path() / name, "cut short");
  for (const std::string& name : kept) WriteFile(folder.path() / name, "kept");

  engine::ReplaceFile(folder.path() / "other", BytesOf("new"));
  for (const std::string& name : removed) EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(Content(folder.path() / name), "kept") << name;
}

TEST(AppendToFile, CreatesTheFileThenAppends) {
  const TemporaryFolder folder;
  const fs::path file = folder.path() / "notes.txt";
  engine::AppendToFile(file, "one\n");
  engine::AppendToFile(file, "two\n");
  EXPECT_EQ(Content(file), "one\ntwo\n");
}

}  // namespace
