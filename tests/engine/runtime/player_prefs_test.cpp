/*
 * Plays several runs of a game against one folder and checks what the preferences keep from run to
 * run. `Run` builds a world, points the persistent path at the folder and lets the world end,
 * which writes unsaved changes. Damaged content is set aside under a .bad name, whereas a file
 * that merely cannot be read now must stay as it is. `LogCapture` and `FileFaults` act for as long
 * as they are in scope, so the braces around them matter.
 */
#include "engine/runtime/player_prefs.h"

#include <filesystem>
#include <limits>
#include <optional>

#include "app/temporary_folder.h"
#include "engine/config.h"
#include "engine/runtime/application.h"
#include "engine/serialisation/files.h"
#include "engine/world/world.h"
#include "tests/support/world_test.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsRuns : public testing::Test {
 protected:
  /// One run of the game, with the persistent data folder of the test.
  template <class Play>
  void Run(Play play) {
    engine::World world;
    engine::Application::persistentDataPath = folder.path();
    // A test that has to step time takes the world as a parameter; the others take nothing.
    if constexpr (std::is_invocable_v<Play, engine::World&>) {
      play(world);
    } else {
      play();
    }
  }

  [[nodiscard]] std::string Content() const {
    const engine::Bytes bytes = engine::ReadFile(File());
    return {bytes.begin(), bytes.end()};
  }

  [[nodiscard]] std::filesystem::path File() const { return folder.path() / "player_prefs.json"; }

  // Lives as long as the test, so successive runs find the same file.
  TemporaryFolder folder;
};

TEST_F(PlayerPrefsRuns, OutliveTheRunWhenSavedOrAtQuitAndKeepOneTypeAKey) {
  Run([] {
    PlayerPrefs::SetInt("volume", 7);
    PlayerPrefs::SetString("name", "Ada \"Lovelace\"\n");
    PlayerPrefs::SetFloat("gamma", 1.5f);
    // Replaces the float under this key, so the next run finds the int alone.
    PlayerPrefs::SetInt("gamma", 2);
    PlayerPrefs::Save();
  });
  EXPECT_TRUE(std::filesystem::exists(File()));
  Run([] {
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada \"Lovelace\"\n");
    EXPECT_EQ(PlayerPrefs::GetInt("gamma"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("gamma", -1), -1) << "a key of another type reads as the default";
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    PlayerPrefs::DeleteKey("volume");
    PlayerPrefs::SetFloat("ratio", 0.25f);
    // No save: the end of the world writes.
  });
  Run([] {
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.25f);
  });
}

TEST_F(PlayerPrefsRuns, DamagedFileIsLoggedSetAsideAndReadAsEmpty) {
  // Broken in three ways: not JSON, a text where an int belongs, and JSON whose top level is not
  // an object.
  for (const std::string content :
       {"{not json", R"({"ints": {"a": "text"}, "floats": {}, "strings": {}})", "[]"}) {
    WriteFile(File(), content);
    Run([&] {
      LogCapture log;
      EXPECT_FALSE(PlayerPrefs::HasKey("a")) << content;
      EXPECT_EQ(log.Count("cannot be read"), 1) << content;
      // The damaged file is out of the way, so this is written to a new one and the next run can
      // read it.
      PlayerPrefs::SetInt("a", 1);
    });
    Run([] { EXPECT_EQ(PlayerPrefs::GetInt("a"), 1); });
    // Each round starts without a file, but the set-aside ones stay and take the numbers 1 to 3.
    std::filesystem::remove(File());
  }
  for (const char* aside : {".bad1", ".bad2", ".bad3"}) {
    EXPECT_TRUE(std::filesystem::exists(File().string() + aside)) << aside;
  }
}

TEST_F(PlayerPrefsRuns, AGoodFileThatCannotBeReadNowStaysAndIsReadAgainLater) {
  using engine::FileCall;
  const std::string good = R"({"ints": {"volume": 7, "gone": 1, "kept": 5}, "floats": {}, "strings": {}})";
  const std::pair<FileCall, int> faults[] = {
      {FileCall::Exists, EIO}, {FileCall::Open, EIO}, {FileCall::Open, EMFILE}, {FileCall::Read, EIO}};
  for (const auto& [call, errorNumber] : faults) {
    // Named again, as clang 14 does not capture structured bindings.
    const FileCall failing = call;
    const int error = errorNumber;
    SCOPED_TRACE(testing::Message() << static_cast<int>(failing) << " " << error);
    WriteFile(File(), good);
    // Gives the error number for the chosen call on the preferences file. 0 lets other calls
    // through, so nothing else in the run fails.
    const auto faultOnTheFile = [&, failing, error](FileCall call, const std::filesystem::path& file) {
      return call == failing && file == File() ? error : 0;
    };
    {
      // The fault lasts the whole run: what was set is not written over the file, even at the end.
      const engine::FileFaults fault(faultOnTheFile);
      Run([&] {
        EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
        PlayerPrefs::SetInt("new", 1);
        PlayerPrefs::Save();
      });
    }
    // Read after the fault has gone out of scope, as it would hit this read too.
    EXPECT_EQ(Content(), good);
    // It passes: the file is read again, and what was set or deleted meanwhile wins.
    Run([&](engine::World& world) {
      {
        const engine::FileFaults fault(faultOnTheFile);
        EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
        PlayerPrefs::SetInt("volume", 8);
        PlayerPrefs::DeleteKey("gone");
        // The wait is over but the fault is not, so another read fails and the wait starts anew.
        world.Step(engine::config::kPlayerPrefsReadRetryDelay);
        EXPECT_EQ(PlayerPrefs::GetInt("volume"), 8);
      }
      // The fault is gone by now, yet the file is left alone until the delay has passed again.
      EXPECT_FALSE(PlayerPrefs::HasKey("kept")) << "not read again before the wait is over";
      world.Step(engine::config::kPlayerPrefsReadRetryDelay);
      // The file's values are merged under the changes: kept comes from the file, volume stays at
      // the 8 set here, and gone stays deleted.
      EXPECT_EQ(PlayerPrefs::GetInt("kept"), 5);
      EXPECT_EQ(PlayerPrefs::GetInt("volume"), 8);
      EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    });
    // The merged state was written when the last run ended. The key new, set while the file was
    // unreadable, was not carried over.
    Run([] {
      EXPECT_EQ(PlayerPrefs::GetInt("kept"), 5);
      EXPECT_EQ(PlayerPrefs::GetInt("volume"), 8);
      EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
      EXPECT_FALSE(PlayerPrefs::HasKey("new"));
    });
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".bad1"));
    std::filesystem::remove(File());
  }
}

TEST_F(PlayerPrefsRuns, ANumberItsTypeCannotHoldIsAbsentAndTheRestIsRead) {
  WriteFile(File(), R"({"ints": {"huge": 1e300, "low": -1e300, "long": 10000000000, "half": 2.5,
                                 "below": -2147483649, "min": -2147483648, "max": 2147483647, "whole": 3.0},
                        "floats": {"huge": 1e300, "low": -1e300, "tiny": 1e-300, "half": 0.5},
                        "strings": {"name": "Ada"}})");
  // An empty optional means that the key must read as absent for that type.
  struct Expected {
    std::string_view key;
    std::optional<std::int32_t> integer;
    std::optional<float> real;
  };
  // 2.5 is no int, but 3.0 is whole and reads as 3. The ints just outside the 32-bit range are
  // dropped while its two ends are kept. 1e-300 is too small for a float and becomes 0, which
  // still counts as present.
  const Expected table[] = {{"huge", {}, {}},       {"low", {}, {}},   {"long", {}, {}},
                            {"half", {}, 0.5f},     {"below", {}, {}}, {"min", INT32_MIN, {}},
                            {"max", INT32_MAX, {}}, {"whole", 3, {}},  {"tiny", {}, 0.0f}};
  Run([&] {
    LogCapture log;
    for (const Expected& expected : table) {
      SCOPED_TRACE(expected.key);
      EXPECT_EQ(PlayerPrefs::HasKey(expected.key), expected.integer || expected.real);
      // No value in the table is -1, so getting -1 means that the default was used.
      EXPECT_EQ(PlayerPrefs::GetInt(expected.key, -1), expected.integer.value_or(-1));
      EXPECT_EQ(PlayerPrefs::GetFloat(expected.key, -1), expected.real.value_or(-1));
    }
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    // Five ints (huge, low, long, half, below) and two floats (huge, low). Reading a key
    // repeatedly adds no further messages.
    EXPECT_EQ(log.Count("it is read as absent"), 7);
  });
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".bad1"));
}

TEST_F(PlayerPrefsRuns, AKeyWithValuesOfSeveralTypesKeepsThemAllUntilItIsSet) {
  WriteFile(File(), R"({"ints": {"k": 1}, "floats": {"k": 1.5}, "strings": {"k": "one"}})");
  const auto expectAll = [] {
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "one");
  };
  Run([&] {
    expectAll();
    // Changing another key makes this run write the file, so the next one checks that all three
    // values of k survive being rewritten.
    PlayerPrefs::SetInt("other", 2);
  });
  Run([&] {
    expectAll();
    // Setting the key in one type drops its values in the other two.
    PlayerPrefs::SetFloat("k", 2);
  });
  Run([] {
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
  });
}

TEST_F(PlayerPrefsRuns, AFloatThatIsNoNumberCostsOnlyItselfInTheNextRun) {
  Run([] {
    // JSON has no number for NaN or infinity, so neither can come back as a float. The file must
    // still be readable for the int beside them.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetInt("kept", 7);
  });
  Run([] {
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("nan"));
    EXPECT_FALSE(PlayerPrefs::HasKey("inf"));
    EXPECT_EQ(log.Count("it is read as absent"), 2);
  });
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".bad1"));
}

TEST_F(PlayerPrefsRuns, RunThatChangesNothingWritesNothing) {
  // Asking for a missing key gives the default without creating the key, so the end of the world
  // has nothing to write.
  Run([] { EXPECT_EQ(PlayerPrefs::GetInt("x"), 0); });
  EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
