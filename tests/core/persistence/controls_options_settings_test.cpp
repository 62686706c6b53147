/*
 * Runs the static controls options against a spawned overlay and save backend, first with no
 * stored record and then with one. Each case loads, then compares the static fields with what
 * reached the overlay, where a step such as textSize 2 has become the size 2.2.
 */
#include "core/persistence/controls_options_settings.h"

#include "control/controls_overlay_manager.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_game_writer.h"
#include "interaction/config.h"
#include "tests/support/world_test.h"

namespace {

class ControlsOptionsTest : public WorldTest {
 protected:
  // Members are initialised before this body runs, so the backend exists when its store is loaded.
  ControlsOptionsTest() { backend->Load(false); }

  engine::Ref<SaveFileBackend> backend = Spawn<SaveFileBackend>("SaveFileBackend");
  engine::Ref<ControlsOverlayManager> overlay =
      Spawn<ControlsOverlayManager>(std::string(config::kControlsOverlayObjectName));
};

TEST_F(ControlsOptionsTest, WithoutARecordDefaultsAreAppliedButNotStored) {
  // Differs from the default, so the 1 below shows that the load overwrote it.
  ControlsOptionsSettings::Brightness = 3;
  ControlsOptionsSettings::LoadAndApply();
  EXPECT_EQ(ControlsOptionsSettings::Brightness, 1);
  EXPECT_EQ(ControlsOptionsSettings::textSize, 0);
  EXPECT_EQ(ControlsOptionsSettings::scaleMode, 0);
  EXPECT_TRUE(ControlsOptionsSettings::overlayFlag);
  EXPECT_TRUE(ControlsOptionsSettings::FirstRun);
  EXPECT_FALSE(ControlsOptionsSettings::Current->fullScreen);
  EXPECT_EQ(overlay->menuScale, 0.7f);
  EXPECT_FALSE(overlay->DarkControls);
  EXPECT_FALSE(backend->HasBytes("Controls.options"));
}

TEST_F(ControlsOptionsTest, ARecordIsAppliedAndAResetStoresTheDefaults) {
  SaveGameWriter::SaveControlsOptions("Controls", {.fullScreen = false, .brightness = 1.3f, .textSize = 2,
                                                   .scaleMode = 1, .overlayFlag = false});
  ControlsOptionsSettings::LoadAndApply();
  EXPECT_EQ(ControlsOptionsSettings::Brightness, 1.3f);
  EXPECT_FALSE(ControlsOptionsSettings::FirstRun);
  EXPECT_TRUE(ControlsOptionsSettings::fullScreen) << "not taken from the record";
  EXPECT_EQ(overlay->menuScale, 0.9f);
  EXPECT_EQ(overlay->textSize, 2.2f);
  // The overlay takes the flag inverted: overlayFlag false gives DarkControls true, and the
  // default true gives false.
  EXPECT_TRUE(overlay->DarkControls);

  ControlsOptionsSettings::scaleMode = 1;
  ControlsOptionsSettings::ResetToDefaults();
  EXPECT_EQ(ControlsOptionsSettings::scaleMode, 0);
  EXPECT_EQ(overlay->menuScale, 0.7f);
  // Loading again shows that the reset stored a record, because FirstRun stays false where a load
  // without one sets it to true.
  ControlsOptionsSettings::LoadAndApply();
  EXPECT_EQ(ControlsOptionsSettings::Brightness, 1);
  EXPECT_EQ(ControlsOptionsSettings::textSize, 0);
  EXPECT_FALSE(ControlsOptionsSettings::FirstRun);

  // Options out of range leave the overlay's values.
  overlay->ApplyOptions(5, 7, true);
  EXPECT_EQ(overlay->menuScale, 0.7f);
  EXPECT_EQ(overlay->textSize, 1.0f);
  EXPECT_FALSE(overlay->DarkControls);
}

}  // namespace
