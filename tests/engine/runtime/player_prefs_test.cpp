#include "engine/runtime/player_prefs.h"

#include <filesystem>
#include <optional>

#include "app/temporary_folder.h"
#include "engine/runtime/application.h"
#include "engine/world/world.h"
#include "tests/support/world_test.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsRuns : public testing::Test {
 protected:
  /// One run of the game, with the persistent data folder of the test.
  template <class Play>
  void Run(Play play) {
    const engine::World world;
    engine::Application::persistentDataPath = folder.path();
    play();
  }

  [[nodiscard]] std::filesystem::path File() const { return folder.path() / "player_prefs.json"; }

  TemporaryFolder folder;
};

TEST_F(PlayerPrefsRuns, OutliveTheRunWhenSavedOrAtQuitAndKeepOneTypeAKey) {
  Run([] {
    PlayerPrefs::SetInt("volume", 7);
    PlayerPrefs::SetString("name", "Ada \"Lovelace\"\n");
    PlayerPrefs::SetFloat("gamma", 1.5f);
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
  for (const std::string content :
       {"{not json", R"({"ints": {"a": "text"}, "floats": {}, "strings": {}})", "[]"}) {
    WriteFile(File(), content);
    Run([&] {
      LogCapture log;
      EXPECT_FALSE(PlayerPrefs::HasKey("a")) << content;
      EXPECT_EQ(log.Count("cannot be read"), 1) << content;
      PlayerPrefs::SetInt("a", 1);
    });
    Run([] { EXPECT_EQ(PlayerPrefs::GetInt("a"), 1); });
    std::filesystem::remove(File());
  }
  for (const char* aside : {".bad1", ".bad2", ".bad3"}) {
    EXPECT_TRUE(std::filesystem::exists(File().string() + aside)) << aside;
  }
}

TEST_F(PlayerPrefsRuns, RunThatChangesNothingWritesNothing) {
  Run([] { EXPECT_EQ(PlayerPrefs::GetInt("x"), 0); });
  EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
