/*
 * Checks the manager that trades picture quality for frame rate. A level combines a resolution, a
 * shadow setting and the anti-aliasing effect; LowerLevel and RaiseLevel move by one and return
 * false at the ends. Left alone, the manager moves by itself according to the frame rate, which
 * Play simulates with frames of equal length. Loading a scene starts its timing afresh.
 */
#include "core/persistence/quality_settings_manager.h"

#include "engine/rendering/quality_settings.h"
#include "engine/rendering/screen.h"
#include "scene/camera_effects.h"
#include "scene/image_effects.h"
#include "tests/support/world_test.h"

namespace {

using engine::QualitySettings;
using engine::Screen;
using testing::ElementsAre;
using testing::FloatNear;

class QualityTest : public WorldTest {
 protected:
  /// Plays at a constant frame rate and returns the seconds from now at which the level changed.
  std::vector<float> Play(float frameRate, float seconds) {
    std::vector<float> changes;
    const float start = engine::Time::unscaledTime();
    while (engine::Time::unscaledTime() - start < seconds) {
      // The level is compared around each single frame, so a change is timed to within one frame.
      const std::int32_t level = quality->Level();
      Step(1, 1 / frameRate);
      if (quality->Level() != level) changes.push_back(engine::Time::unscaledTime() - start);
    }
    return changes;
  }

  engine::Ref<QualitySettingsManager> quality = Spawn<QualitySettingsManager>();
};

TEST_F(QualityTest, ResolutionTakesTheShapeOfTheDisplay) {
  // On the wide display the step fixes the height, and the width follows: 720 * 2436 / 1125 =
  // 1559.04 gives 1559. On the 4:3 displays the width is the bound, 1280 or the display's own
  // 1024, and the height follows from it.
  const struct {
    engine::Resolution display;
    std::int32_t step;
    engine::Resolution expected;
  } cases[] = {{{2048, 1536}, 4, {1280, 959}},
               {{2436, 1125}, 4, {1559, 720}},
               {{1920, 1080}, 6, {256, 144}},
               {{1024, 768}, 4, {1024, 767}},
               {{2436, 1125}, 1, {2435, 1125}}};
  for (const auto& [display, step, expected] : cases) {
    engine::Display::systemSize = display;
    QualitySettingsManager::SetResolutionStep(step);
    EXPECT_THAT(Screen::resolution(), testing::FieldsAre(expected.width, expected.height));
  }

  const engine::Resolution before = Screen::resolution();
  // Steps outside 1 to 6 leave the resolution as it is, and so does a display without a size.
  for (const std::int32_t unknownStep : {0, 7, -1}) QualitySettingsManager::SetResolutionStep(unknownStep);
  engine::Display::systemSize = {};
  QualitySettingsManager::SetResolutionStep(4);
  EXPECT_EQ(Screen::resolution(), before);
}

TEST_F(QualityTest, EachLevelSetsResolutionShadowsAndEffects) {
  // The glow brings the anti-aliasing with it.
  const auto antiAliasing = Spawn<CameraCommandBufferEffect>()->GetComponent<ScreenBlitEffect>();
  // Goes down to the lowest level from wherever the manager starts, so the list below begins at
  // the bottom.
  while (quality->LowerLevel()) {
  }
  std::vector<std::string> levels;
  // Recording before raising takes in the lowest level, and also the highest, after which
  // RaiseLevel returns false.
  do {
    levels.push_back(fmt::format("{} {} {}", Screen::resolution().height,
                                 static_cast<int>(QualitySettings::shadows), antiAliasing->enabled()));
  } while (quality->RaiseLevel());
  // From each level to the next exactly one of the three values changes.
  EXPECT_THAT(levels, ElementsAre("576 0 false", "720 0 false", "720 0 true", "720 1 true", "900 1 true",
                                  "900 2 true", "1080 2 true"));
}

TEST_F(QualityTest, ClimbsEveryFourSecondsThenMeasuresEverySeven) {
  LoadScene("Harbour");
  EXPECT_THAT(Play(30, 23), ElementsAre(FloatNear(7, 0.3f), FloatNear(11, 0.3f), FloatNear(15, 0.3f)));
  // No raise follows at 19 s, and measuring every seven seconds from there leads to 26 s. The slow
  // frames begin at 23 s, so the drop comes about 3.3 s into this call.
  EXPECT_THAT(Play(10, 4), ElementsAre(FloatNear(3.3f, 0.4f)));
}

TEST_F(QualityTest, KeepsItsLevelFrom22ToBelow27FramesASecond) {
  for (const auto& [frameRate, change] : {std::pair{27.01f, 1}, {26.99f, 0}, {22.01f, 0}, {21.99f, -1}}) {
    const std::int32_t before = quality->Level();
    LoadScene("Harbour");
    // Covers the measurement at 7 s but not the one at 11 s, so the level can move by one at most.
    Play(frameRate, 7.5f);
    EXPECT_EQ(quality->Level() - before, change) << frameRate;
  }
}

TEST_F(QualityTest, StandsStillInMenusAndWhilePaused) {
  LoadScene("MainMenu");
  EXPECT_THAT(Play(30, 10), testing::IsEmpty());
  LoadScene("Harbour");
  engine::Time::SetTimeScale(0);
  EXPECT_THAT(Play(30, 10), testing::IsEmpty());
}

TEST_F(QualityTest, SceneLoadForgetsRequestersAndSetsThePixelLights) {
  quality->Register(quality);
  quality->Register(quality);
  // One call undoes both registrations, so requesters are not counted.
  quality->Unregister(quality);
  EXPECT_FALSE(quality->HasRegistered());

  const std::int32_t usualLights = QualitySettings::pixelLightCount;
  quality->Register(quality);
  LoadScene("HarbourNight");
  // The load dropped the requester without a call to Unregister.
  EXPECT_FALSE(quality->HasRegistered());
  EXPECT_EQ(QualitySettings::pixelLightCount, 4);
  LoadScene("Harbour");
  EXPECT_EQ(QualitySettings::pixelLightCount, usualLights);
}

TEST_F(QualityTest, SwitchesOffOrRemovesEveryEffectOfAType) {
  const auto glow = Spawn<CameraCommandBufferEffect>();
  const auto antiAliasing = Spawn<ScreenBlitEffect>();
  QualitySettingsManager::DisableEvery<CameraCommandBufferEffect>();
  EXPECT_FALSE(glow->enabled());
  // Removes whole objects, so the glow goes too, though it was merely switched off before.
  QualitySettingsManager::DestroyObjectsWith<ScreenBlitEffect>();
  Step();
  EXPECT_FALSE(antiAliasing || glow) << "the glow's object has an anti-aliasing of its own";
}

}  // namespace
