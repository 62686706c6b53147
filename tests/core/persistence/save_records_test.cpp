/*
 * Writes save records to files, reads them back and compares them as printed trees, so a lost,
 * swapped or altered field shows as a difference in text. The files also pass through a Mono peer
 * that prints, copies or produces them on command, and the tests that need it are skipped where it
 * is absent. The last two tests use SaveGameFile alone, for its handling of contents and names.
 */
#include "core/persistence/save_records.h"

#include "core/persistence/save_game_file.h"
#include "core/persistence/store_file.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_printer.h"
#include "engine/serialisation/nrbf_writer.h"
#include "tests/peer/peer.h"
#include "tests/support/sample_save.h"
#include "tests/support/world_test.h"

namespace {

using engine::nrbf::Printer;
using engine::nrbf::StoredObject;
using engine::nrbf::Writer;

class SaveRecords : public WorldTest {
 protected:
  /// Ours reads ours, Mono reads ours, and ours reads Mono's.
  template <class T>
  void ExpectRoundTrips(const T& record) {
    // Printed from the object in memory, before any file exists, so all three readings are held
    // against the same reference.
    const std::string tree = Printer::Print(record);
    engine::ReplaceFile(ours, Writer::Write(record));
    EXPECT_EQ(TreeIn<T>(ours), tree);
    EXPECT_EQ(RunPeer({"print", ours}), tree);
    RunPeer({"copy", ours, theirs});
    EXPECT_EQ(TreeIn<T>(theirs), tree);
  }

  template <class T>
  static std::string TreeIn(const std::string& file) {
    // A file of another class gives a fixed text and not an exception, so it can be compared like
    // any tree.
    const auto record = StoredObject(engine::ReadFile(file)).As<T>();
    return record ? Printer::Print(*record) : "another type";
  }

  // The folder belongs to the base class and is thus ready when these members are initialised.
  const std::string ours = folder.path() / "ours";
  const std::string theirs = folder.path() / "theirs";
};

TEST_F(SaveRecords, MeanTheSameToUsAndToMono) {
  SKIP_WITHOUT_PEER();
  ExpectRoundTrips(SampleSave());
  ExpectRoundTrips(SaveGameData());
  ExpectRoundTrips(ProgressRecord{"Far", 4});
  // A different volume for each channel, so that a change of the order shows.
  ExpectRoundTrips(AudioSettingsRecord{.channel1Volume = 0.25f, .channel2Volume = 0.5f, .channel0Volume = 0.75f});
  ExpectRoundTrips(GameSettingsRecord{false, true, false, 11, 0});
  ExpectRoundTrips(ControlsOptionsRecord{true, 1.3f, 2, 1, false});
}

TEST_F(SaveRecords, MonoWritesTheStoreFileByteForByte) {
  SKIP_WITHOUT_PEER();
  SaveStore store;
  store.SetString("a", "b");
  engine::ReplaceFile(ours, ToStoreFile(store));
  RunPeer({"copy", ours, theirs});
  // Stricter than comparing trees: the order and layout of the stored bytes must match too.
  EXPECT_EQ(engine::ReadFile(theirs), engine::ReadFile(ours));
}

TEST_F(SaveRecords, ReadsMonosSharedObjectsNullRunsAndForeignClasses) {
  SKIP_WITHOUT_PEER();
  RunPeer({"shared", theirs});
  EXPECT_EQ(TreeIn<SaveGameData>(theirs), RunPeer({"print", theirs}));
  RunPeer({"foreign", theirs});
  EXPECT_EQ(TreeIn<SaveGameData>(theirs), "another type");
}

TEST_F(SaveRecords, SaveGameFileIsWrittenReadAndDeleted) {
  const SaveGameFile file("Autosave");
  EXPECT_EQ(file.path(), folder.path() / "Autosave.sav");
  EXPECT_EQ(file.Read(), nullptr);
  // Deleting a file that does not exist must not throw.
  file.Delete();

  file.Write(SampleSave());
  EXPECT_EQ(file.Read()->playerPosition->ToVector3(), engine::Vector3(1, -2.5f, 3));
  // A readable file of another class gives null, the same as no file, while damaged bytes throw.
  // Callers have to deal with both.
  engine::ReplaceFile(file.path(), Writer::Write(ProgressRecord()));
  EXPECT_EQ(file.Read(), nullptr);
  WriteFile(file.path(), "damaged");
  EXPECT_THROW(static_cast<void>(file.Read()), engine::FormatError);

  file.Delete();
  // An empty folder also shows that writing left no draft behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(SaveRecords, SaveNameCannotLeadOutOfTheFolder) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte in the last name, which is 10 characters long. A plain
  // literal would end before it and pass as an ordinary name.
  for (const std::string_view name : {"../up"sv, "/etc/x"sv, "..\\up"sv, "store.dat\0"sv}) {
    EXPECT_THROW(SaveGameFile{name}, std::invalid_argument) << name;
  }
  // Two dots are accepted, because the extension turns them into the plain file name "...sav"
  // inside the folder.
  EXPECT_EQ(SaveGameFile("..").path().lexically_normal().parent_path(), folder.path());
}

}  // namespace
