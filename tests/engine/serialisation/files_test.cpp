#include "engine/serialisation/files.h"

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
    if (call != engine::FileCall::Open || path.parent_path() != folder.path() || path == file) return 0;
    drafts.push_back(path);
    // Another writer takes the first name this one tries.
    if (drafts.size() == 1) WriteFile(path, "theirs");
    return 0;
  });
  engine::ReplaceFile(file, BytesOf("one"));
  engine::ReplaceFile(file, BytesOf("two"));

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
      const engine::FileFaults faults([&](engine::FileCall call, const fs::path& path) {
        return call == failing && path != folder.path() ? ENOSPC : 0;
      });
      EXPECT_THROW(engine::ReplaceFile(file, BytesOf("new")), std::system_error);
    }
    EXPECT_EQ(Content(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  }
}

TEST(AppendToFile, CreatesTheFileThenAppends) {
  const TemporaryFolder folder;
  const fs::path file = folder.path() / "notes.txt";
  engine::AppendToFile(file, "one\n");
  engine::AppendToFile(file, "two\n");
  EXPECT_EQ(Content(file), "one\ntwo\n");
}

}  // namespace
