/*
 * Follows records from SaveStorage through the SaveFileBackend to the store file and back. Records
 * are kept in memory first; they reach the disk by Save, by a request that waits on scaled time,
 * or at once when the game quits, pauses or loses focus. A load decides whether the file may be
 * written at all, and failed reads and writes are tried again later. The tests provoke failures
 * with a file size limit or a FileFault, and judge by the file's content and by counting log
 * lines.
 */
#include "core/persistence/save_file_backend.h"

#include <sys/resource.h>

#include <csignal>

#include "core/persistence/save_storage.h"
#include "core/persistence/singleton_slot.h"
#include "core/persistence/store_file.h"
#include "engine/runtime/application.h"
#include "engine/config.h"
#include "engine/serialisation/files.h"
#include "tests/support/world_test.h"

namespace {

namespace fs = std::filesystem;

/// While it lives, a write fails where a file would pass that size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t size) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // The soft limit alone is lowered, because a process without privileges could not raise a
    // lowered hard limit again.
    const rlimit limit{size, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    // The limit goes back before the handler: under the default action, a write past the limit
    // would end the process.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
  // This initialiser runs before the constructor's body, so it is in place when the limit drops.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveFileBackendTest : public WorldTest {
 protected:
  /// A new backend, as at the next start of the game.
  void Restart() {
    engine::DestroyImmediate(&backend->gameObject());
    backend = Spawn<SaveFileBackend>();
  }
  static void SaveProgress(std::int32_t progress) {
    const ProgressRecord record{.progress = progress};
    SaveStorage::Save("progress", &record);
  }
  static std::int32_t Progress() {
    const auto record = SaveStorage::Load("progress").As<ProgressRecord>();
    // Here -1 means that no record of this type could be read; the tests store positive values.
    return record ? record->progress : -1;
  }
  // Decodes the file itself, so it shows what was written and not what the backend holds in
  // memory.
  SaveStore StoreOnDisk() const { return FromStoreFile(engine::nrbf::StoredObject(engine::ReadFile(file))); }
  // Counts log lines, so it depends on the wording of the message.
  int Writes() const { return log.Count("Wrote the save file"); }

  const fs::path file = folder.path() / "store.dat";
  // Spawned but not loaded, since each test decides when and from what the store is loaded.
  engine::Ref<SaveFileBackend> backend = Spawn<SaveFileBackend>("SaveFileBackend");
};

TEST_F(SaveFileBackendTest, RecordsOutliveScenesAndRestarts) {
  backend->Load(false);
  SaveProgress(3);
  // Saving null leaves the earlier record in place, as the 3 after the restart shows.
  SaveStorage::Save<ProgressRecord>("progress", nullptr);
  LoadScene("Next");
  StepSeconds(1);
  // Storing a record requests no write by itself, so a second later there is still no file.
  EXPECT_FALSE(fs::exists(file));
  backend->Save();

  Restart();
  backend->Load(false);
  EXPECT_EQ(Progress(), 3);
  // Reading a record as another type gives null, not an exception.
  EXPECT_EQ(SaveStorage::Load("progress").As<SaveGameData>(), nullptr);
  // The save writes the play time as a float, which does not count as a record here.
  EXPECT_FALSE(SaveStorage::Exists(config::kPlayTimeKey));
  EXPECT_FALSE(SaveStorage::Load("missing"));
  // A missing key gives an empty array and not a null pointer.
  EXPECT_THAT(backend->GetBytes("missing"), testing::Pointee(testing::IsEmpty()));

  // Unlike storing, deleting gets written without a further call.
  SaveStorage::Delete("progress");
  StepSeconds(0.25f);
  EXPECT_FALSE(StoreOnDisk().HasBytes("progress"));
}

TEST_F(SaveFileBackendTest, RequestsMakeOneWriteAfterTheFirstOnScaledTime) {
  backend->Load(false);
  SaveStorage::Flush();
  Step(6);
  // The second request must not restart the wait: after it, six frames and the single one at the
  // end are enough for the write.
  SaveStorage::Flush();
  Step(6);
  engine::Time::SetTimeScale(0);
  StepSeconds(1);
  EXPECT_EQ(Writes(), 0);
  engine::Time::SetTimeScale(1);
  Step();
  EXPECT_EQ(Writes(), 1);
  StepSeconds(1);
  EXPECT_EQ(Writes(), 1);
}

TEST_F(SaveFileBackendTest, PlayTimeIsRealTimeSinceTheLoad) {
  engine::Time::SetTimeScale(0);
  StepSeconds(5);
  // The five seconds before this load do not count.
  backend->Load(false);
  StepSeconds(2);
  backend->Save();
  StepSeconds(1);
  // The second save stores the total since the load, 2 + 1 = 3, and does not add it to the 2 saved
  // before.
  backend->Save();
  EXPECT_EQ(StoreOnDisk().GetFloat(config::kPlayTimeKey), 3);
}

TEST_F(SaveFileBackendTest, NothingIsWrittenUntilALoadMakesItSafe) {
  backend->Save();
  // Three bytes cannot be read as a store. The failed load leaves writing disabled, so no file
  // appears afterwards.
  EXPECT_THROW(backend->Load(true, engine::Bytes(3)), engine::FormatError);
  StepSeconds(1);
  EXPECT_FALSE(fs::exists(file));

  WriteFile(file, "not looked at");
  SaveStore given;
  given.SetInt("given", 1);
  // With bytes given, the file is not read: its content neither throws nor is set aside, and the
  // next frame writes the given store over it.
  backend->Load(true, given.Serialize());
  Step();
  EXPECT_EQ(StoreOnDisk().GetInt("given"), 1);
}

TEST_F(SaveFileBackendTest, EveryBadFileIsKeptAsideAndTheStoreStays) {
  SaveProgress(3);
  // Three ways to be bad: no valid stream, a valid stream holding another class, and a byte array
  // whose content is no store.
  const engine::Bytes badFiles[] = {{1, 2, 3},
                                    engine::nrbf::Writer::Write(ProgressRecord()),
                                    engine::nrbf::Writer::WriteByteArray(engine::Bytes(20))};
  for (const engine::Bytes& bad : badFiles) {
    engine::ReplaceFile(file, bad);
    EXPECT_THROW(backend->Load(false), engine::FormatError);
    // With the bad file out of the way its name is free again, and the entries still in memory are
    // written there.
    backend->Save();
    EXPECT_TRUE(StoreOnDisk().HasBytes("progress"));
  }
  for (int i = 0; i < 3; ++i) {
    // Each bad file takes the next number, so an earlier one is not replaced.
    const std::string name = fmt::format("store.dat.bad{}", i + 1);
    EXPECT_EQ(engine::ReadFile(folder.path() / name), badFiles[i]);
    EXPECT_EQ(log.Count(name), 1);
  }
}

TEST_F(SaveFileBackendTest, AFileLongerThanAnyStoreIsKeptAside) {
  WriteFile(file, "");
  // One byte over the limit; resizing reaches that length without building the content in memory.
  fs::resize_file(file, engine::config::kMaxSaveBytes + 1);
  EXPECT_THROW(backend->Load(false), engine::FormatError);
  EXPECT_EQ(fs::file_size(file.string() + ".bad1"), engine::config::kMaxSaveBytes + 1);
  backend->Save();
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(SaveFileBackendTest, WriteThatFailsPartWayLeavesTheLastGoodFileAndIsTriedAgainLater) {
  backend->Load(false);
  SaveProgress(1);
  backend->Save();
  const engine::Bytes good = engine::ReadFile(file);

  SaveProgress(2);
  SaveStorage::Flush();
  // Twelve frames are still within the wait, so the first attempt falls inside the loop, under a
  // size limit.
  Step(12);
  const auto failures = [this] { return log.Count("Writing the save file failed"); };
  int attempt = 0;
  // Each attempt is logged once, and the wait before the next one doubles.
  for (const rlim_t size : {rlim_t{0}, good.size() / 2, good.size() - 1}) {
    const float before = engine::Time::time();
    {
      const FullDisk disk(size);
      ASSERT_TRUE(StepUntil([&] { return failures() > attempt; }, 10));
    }
    ++attempt;
    EXPECT_EQ(failures(), attempt);
    // The announced waits are 1 << 0 = 1 s, then 2 s, then 4 s.
    EXPECT_EQ(log.Count(fmt::format("trying again in {} s", 1 << (attempt - 1))), 1);
    if (attempt > 1) {
      // Attempt 2 follows a wait of 1 s and attempt 3 one of 2 s; 0.1 s is allowed for timing.
      EXPECT_GE(engine::Time::time() - before, static_cast<float>(1 << (attempt - 2)) - 0.1f);
    }
    EXPECT_EQ(engine::ReadFile(file), good);
  }

  // What a crash would leave behind does not get in the way of the save, which is still pending.
  WriteFile(file.string() + ".tmp", std::string(1000, 'x'));
  // No new request is made: the retry left over from the last failure does the write.
  ASSERT_TRUE(StepUntil([this] { return Writes() == 2; }, 10));
  EXPECT_EQ(failures(), attempt);
  // None of the leftover's 1000 bytes ended up in the save.
  EXPECT_EQ(fs::file_size(file), good.size());
  Restart();
  backend->Load(false);
  EXPECT_EQ(Progress(), 2);
}

TEST_F(SaveFileBackendTest, QuitPauseAndFocusLossWriteWhatIsPendingAtOnce) {
  backend->Load(false);
  engine::Time::SetTimeScale(0);
  // Returns the number of writes made during the call itself. No frame is stepped in between, so a
  // delayed write would not count.
  const auto write = [this](auto send) {
    const int before = Writes();
    send();
    return Writes() - before;
  };
  // Nothing is pending yet, and a save requested while time stands still would wait for it.
  EXPECT_EQ(write([] { engine::World::SendApplicationPause(true); }), 0);
  SaveProgress(1);
  EXPECT_EQ(write([] { engine::World::SendApplicationFocus(true); }), 0);
  // The record was stored without a request, yet losing focus writes it.
  EXPECT_EQ(write([] { engine::World::SendApplicationFocus(false); }), 1);
  SaveStorage::Flush();
  Step(100);
  EXPECT_EQ(Writes(), 1);
  EXPECT_EQ(write([] { engine::World::SendApplicationPause(false); }), 0);
  EXPECT_EQ(write([] { engine::World::SendApplicationPause(true); }), 1);
  // The pause before has written everything, so a second one finds nothing pending.
  EXPECT_EQ(write([] { engine::World::SendApplicationPause(true); }), 0);

}

TEST(SaveFileBackendQuit, WritesWhatChangedSinceTheLastWrite) {
  // Declared outside the runs, so the file written by the first world is there for the second.
  const TemporaryFolder folder;
  const auto run = [&](auto play) {
    // Destroyed when the lambda returns, which serves as the quit. The fixture is not used because
    // two worlds have to end within one test.
    const engine::World world;
    engine::Application::persistentDataPath = folder.path();
    const auto backend = engine::GameObject::Create("SaveFileBackend")->AddComponent<SaveFileBackend>();
    backend->Load(false);
    play();
  };
  const ProgressRecord record{.progress = 4};
  // Stored, with no write requested: the quit writes it, even with time standing still.
  run([&] {
    engine::Time::SetTimeScale(0);
    SaveStorage::Save("progress", &record);
  });
  run([] { EXPECT_EQ(SaveStorage::Load("progress").As<ProgressRecord>()->progress, 4); });
}

/// While it lives, the calls of that kind on the file fail with the error.
class FileFault {
 public:
  FileFault(engine::FileCall call, fs::path file, int error)
      : faults_([=](engine::FileCall made, const fs::path& on) {
          // An error of 0 lets the call go ahead. Paths are compared as written, without resolving
          // them, so the file must be named in the form the call uses.
          return made == call && on == file ? error : 0;
        }) {}

 private:
  engine::FileFaults faults_;
};

TEST_F(SaveFileBackendTest, AnIoErrorKeepsAGoodFileWhichLoadsOnALaterTry) {
  using engine::FileCall;
  // None of these errors says anything about the content, so the file must be neither set aside
  // nor replaced.
  const std::pair<FileCall, int> faults[] = {{FileCall::Open, EIO},    {FileCall::Open, EMFILE},
                                             {FileCall::Open, EACCES}, {FileCall::Read, EIO},
                                             {FileCall::Exists, EIO},  {FileCall::Exists, EACCES}};
  for (const auto& [call, error] : faults) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(call) << " " << error);
    fs::remove(file);
    Restart();
    backend->Load(false);
    SaveProgress(3);
    backend->Save();
    const engine::Bytes good = engine::ReadFile(file);

    Restart();
    {
      const FileFault fault(call, file, error);
      // Does not throw, unlike a load of bad content; the store is simply without the file's
      // entries for now.
      backend->Load(false);
      EXPECT_EQ(Progress(), -1);
      backend->SetBytes("new", std::make_shared<engine::Bytes>(2, 1));
      // A write carried out now would replace the good file with a store lacking its entries, so
      // the request has to wait for a successful load.
      SaveStorage::Flush();
      // Time for two retries, at one and two delays. With the first load that makes the three log
      // lines counted below; the third retry comes after the fault has ended.
      StepSeconds(config::kStoreLoadRetryDelay * 2.5f);
    }
    EXPECT_EQ(engine::ReadFile(file), good);
    EXPECT_EQ(Progress(), -1);
    StepSeconds(config::kStoreLoadRetryDelay);
    // The entries of the file and those made since are both kept, and written.
    EXPECT_EQ(Progress(), 3);
    EXPECT_TRUE(StoreOnDisk().HasBytes("new"));
    EXPECT_FALSE(fs::exists(file.string() + ".bad1"));
    EXPECT_EQ(log.Count("is tried again later"), 3);
    // The count above is for one fault, so each pass has to start with an empty log.
    log.lines.clear();
    log.errors.clear();
  }
}

TEST_F(SaveFileBackendTest, ABadFileThatCannotBeSetAsideIsNeverWrittenOver) {
  const std::string bad = "not a store";
  WriteFile(file, bad);
  SaveProgress(3);
  {
    const FileFault fault(engine::FileCall::Rename, file, EIO);
    EXPECT_THROW(backend->Load(false), engine::FormatError);
    SaveStorage::Flush();
    // One retry fits into 1.5 delays, which makes two failures with the load itself.
    StepSeconds(config::kStoreLoadRetryDelay * 1.5f);
    EXPECT_EQ(log.Count("cannot be set aside"), 2);
  }
  const engine::Bytes unchanged = engine::ReadFile(file);
  EXPECT_EQ(std::string(unchanged.begin(), unchanged.end()), bad);
  // The retry at two delays finds the rename working, sets the file aside and writes the pending
  // record.
  StepSeconds(config::kStoreLoadRetryDelay);
  EXPECT_EQ(engine::ReadFile(file.string() + ".bad1"), unchanged);
  EXPECT_EQ(StoreOnDisk().HasBytes("progress"), true);
}

TEST_F(SaveFileBackendTest, AFolderThatCannotBeFlushedAfterTheRenameStillCountsAsWritten) {
  backend->Load(false);
  // The fault is on the folder, not the file: by the time it is flushed, the rename has already
  // put the new file in place.
  const FileFault fault(engine::FileCall::Sync, fs::absolute(folder.path()), EIO);
  for (const int progress : {1, 2}) {
    SaveProgress(progress);
    SaveStorage::Flush();
    StepSeconds(1);
    EXPECT_EQ(Progress(), progress);
  }
  // Counting the flush error as a failed write would cause retries and more than two writes.
  EXPECT_EQ(Writes(), 2);
  // Both writes meet the error, but it is logged once.
  EXPECT_EQ(log.Count("cannot be flushed"), 1);
  Restart();
  backend->Load(false);
  EXPECT_EQ(Progress(), 2);
}

TEST_F(SaveFileBackendTest, NewestIsTheInstanceThenTheNamedOneThenNone) {
  const auto second = Spawn<SaveFileBackend>();
  EXPECT_EQ(SaveFileBackend::Instance(), second);
  engine::DestroyImmediate(second);
  // The first backend is found again by its object's name, which is why the fixture spawns it
  // under that one.
  EXPECT_EQ(SaveFileBackend::Instance(), backend);
  engine::DestroyImmediate(backend);
  SaveProgress(1);
  EXPECT_EQ(Progress(), -1);
  // One line from the save and one from the load; neither throws without a backend.
  EXPECT_EQ(log.Count("no save file backend"), 2);
}

TEST_F(SaveFileBackendTest, SixBuiltInStates) {
  for (std::int32_t index = 0; index < 6; ++index)
    EXPECT_EQ(SaveStorage::LoadBuiltInSave(index)->chapterIndex, index);
  EXPECT_THAT(SaveStorage::BuiltInSaveText(0), testing::StartsWith("0001000000FFFFFFFF"));
  // An index on either side of 0 to 5 gives null and logs one error, hence the two below.
  EXPECT_EQ(SaveStorage::LoadBuiltInSave(-1), nullptr);
  EXPECT_EQ(SaveStorage::LoadBuiltInSave(6), nullptr);
  EXPECT_EQ(log.errors.size(), 2u);
}

using SingletonSlotTest = WorldTest;

TEST_F(SingletonSlotTest, NewestDestroysTheObjectOfTheOneBefore) {
  // Refers to the object and not the component, since removing the component alone would leave the
  // object alive.
  const engine::Ref<engine::GameObject> first = &Spawn<SingletonSlot>()->gameObject();
  const auto second = Spawn<SingletonSlot>();
  Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

}  // namespace
