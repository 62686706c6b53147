/*
 * Runs the dump command on files built in memory and checks its exit status, output and error
 * text. Content is serialised with Writer or ToStoreFile, written to a temporary file and read
 * back by the command. A bad record inside a store is reported in place and the run still
 * succeeds, whereas a file that can't be read as a whole ends with kExitBadInput.
 */
#include "core/persistence/save_state_manager.h"
#include "core/persistence/store_file.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_printer.h"
#include "engine/serialisation/nrbf_writer.h"
#include "tests/support/run_adventure.h"
#include "tests/support/sample_save.h"
#include "tests/support/world_test.h"

namespace {

using engine::Bytes;
using engine::nrbf::Writer;
using testing::HasSubstr;

// The file's fixed name matters: the cut-data case expects its error to contain "file: at byte".
RunResult Dump(const Bytes& content) {
  const TemporaryFolder folder;
  engine::ReplaceFile(folder.path() / "file", content);
  return Adventure({"dump", folder.path() / "file"});
}

TEST(Dump, PrintsAStoreWithItsRecords) {
  SaveStore store;
  store.SetInt("coins", 3);
  store.SetBytes("junk", std::make_shared<Bytes>(1, 7));
  store.SetBytes("other", std::make_shared<Bytes>(Writer::Write(Vector3Data())));
  store.SetBytes("progress", std::make_shared<Bytes>(Writer::Write(ProgressRecord())));
  const RunResult run = Dump(ToStoreFile(store));
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_EQ(run.out, store.Dump() + R"(
junk: not a readable record: at byte 0: there is no serialisation header

other: not a known record: class "Vector3Data"

progress: ProgressRecord
  label: null
  progress: -1
)");
}

TEST(Dump, EscapesStoredTextSoThatItCannotFakeALineOrReachTheTerminal) {
  SaveStore store;
  store.SetInt("fake\nPlayTime (float) = 9", 1);
  // The last three bytes hold U+009B twice, as the raw byte 9b and as its UTF-8 form c2 9b; both
  // must print as \x9b.
  store.SetString("title", "\x1b]0;owned\x07\x1b[2J\x9b\xc2\x9b");
  store.SetBytes("bytes\r", std::make_shared<Bytes>(1, 7));
  const RunResult run = Dump(ToStoreFile(store));
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_THAT(run.out, HasSubstr(R"(fake\nPlayTime (float) = 9 (integer) = 1)"));
  EXPECT_THAT(run.out, HasSubstr(R"(title (string) = \x1b]0;owned\x07\x1b[2J\x9b\x9b)"));
  EXPECT_THAT(run.out, HasSubstr(R"(bytes\r: not a readable record)"));
  const auto isControl = [](unsigned char c) { return (c < 0x20 && c != '\n') || c == 0x7f || c >= 0x80; };
  EXPECT_EQ(std::count_if(run.out.begin(), run.out.end(), isControl), 0);
}

TEST(Dump, PrintsASaveGameWithPlainNames) {
  // The expected text comes from the save before EncodeState, so the dump has to undo that
  // encoding.
  const auto encoded = SaveStateManager::EncodeState(std::make_shared<SaveGameData>(SampleSave()));
  EXPECT_EQ(Dump(Writer::Write(*encoded)).out, engine::nrbf::Printer::Print(SampleSave()));
}

TEST(Dump, ExitsWithTwoOnWhatItCannotRead) {
  Bytes cut = Writer::Write(SampleSave());
  // With 100 bytes cut to 99, the error must name byte 99, just past the last one left.
  cut.pop_back();
  const std::pair<RunResult, std::string> cases[] = {
      {Dump(cut), fmt::format("file: at byte {}: the data ends early", cut.size())},
      {Dump(Writer::Write(Vector3Data())), "found class \"Vector3Data\""},
      {Adventure({"dump", "/no/such/file"}), "/no/such/file: No such file"},
      {Adventure({"dump", "/dev/zero"}), "/dev/zero: "},
      {Adventure({"dump"}), "FILE is required"},
  };
  for (const auto& [run, message] : cases) {
    EXPECT_EQ(run.status, kExitBadInput);
    // Even the save that lacks only its final byte must print nothing, so output can't start
    // before reading has succeeded.
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.errors, HasSubstr(message));
  }
}

}  // namespace
