/*
 * Writes a small game folder, loads it and checks that the chosen quality level fills the static
 * settings. An index out of range is an error when it stands in the file, but is clamped when
 * passed to `SetQualityLevel`.
 */
#include "engine/rendering/quality_settings.h"

#include "engine/data/game_data.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class Quality : public WorldTest {};

TEST_F(Quality, QualityLevelsComeFromTheGameAndSetEverySetting) {
  WriteFile(folder.path() / "scenes/Hall.json", R"({"objects": []})");
  WriteFile(folder.path() / "game.json", R"({"scenes": ["Hall"], "qualityLevel": 1, "qualityLevels": [
    {"name": "Low", "shadows": 0, "pixelLightCount": 0, "textureLimit": 2, "antiAliasing": 0, "vSyncCount": 0},
    {"name": "High", "antiAliasing": 4}]})");
  GameData::Load(folder.path());
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "High"}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(QualitySettings::antiAliasing, 4);
  // High gives no vSyncCount, so the 1 is what an absent setting falls back to.
  EXPECT_EQ(QualitySettings::vSyncCount, 1);

  QualitySettings::SetQualityLevel(7);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "clamped";
  // Low differs from High in antiAliasing and vSyncCount, so values left over from High would show
  // here.
  QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::shadows, ShadowQuality::Off);
  EXPECT_EQ(QualitySettings::masterTextureLimit, 2);
  EXPECT_EQ(QualitySettings::antiAliasing, 0);
  EXPECT_EQ(QualitySettings::vSyncCount, 0);
  EXPECT_EQ(QualitySettings::pixelLightCount, 0);
}

TEST_F(Quality, BadQualityLevelsAreGameDataErrors) {
  WriteFile(folder.path() / "scenes/Hall.json", R"({"objects": []})");
  // The faults are an antiAliasing of 3, a textureLimit of 9, and index 1 where the single level
  // has index 0.
  for (const char* levels : {R"("qualityLevels": [{"name": "A", "antiAliasing": 3}])",
                             R"("qualityLevels": [{"name": "A", "textureLimit": 9}])",
                             R"("qualityLevels": [{"name": "A"}], "qualityLevel": 1)"}) {
    WriteFile(folder.path() / "game.json", std::string(R"({"scenes": ["Hall"], )") + levels + "}");
    EXPECT_THROW(GameData::Load(folder.path()), DataError) << levels;
  }
}

}  // namespace
