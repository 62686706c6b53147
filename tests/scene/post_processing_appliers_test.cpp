/*
 * Checks components that write a value into a colour grading profile or a text material as frames
 * pass. The grading tests share a camera whose profile starts with known values, so a write to the
 * contrast can be told from one that disturbs its neighbours. Each test sets a source value, steps
 * the world and reads the result back; a missing reference has to end in a single log line.
 */
#include "scene/post_processing_appliers.h"

#include <glm/gtc/quaternion.hpp>

#include "core/persistence/controls_options_settings.h"
#include "scene/config.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;

class PostProcessingAppliersTest : public WorldTest {
 protected:
  PostProcessingAppliersTest() {
    engine::ColorGradingSettings settings;
    settings.basic = {.postExposure = 0.5f, .temperature = 10, .tint = -5, .hueShift = 3, .saturation = 1.2f, .contrast = 1};
    profile->colorGrading.set_settings(settings);
    camera->profile = profile;
  }

  [[nodiscard]] engine::ColorGradingSettings::Basic Grading() const { return profile->colorGrading.settings().basic; }

  // Both members are initialised in this order, after the WorldTest base and before the
  // constructor body, which therefore can use them.
  Ref<engine::PostProcessingProfile> profile = engine::CreateAsset<engine::PostProcessingProfile>("Profile");
  Ref<engine::PostProcessingBehaviour> camera = Spawn<engine::PostProcessingBehaviour>("Camera");
};

TEST_F(PostProcessingAppliersTest, ApplierWritesTheBrightnessIntoTheContrastOnlyEveryFrame) {
  Spawn<PostProcessSettingApplier>("Applier", [&](PostProcessSettingApplier& a) { a.PostProcessTarget = camera; });
  ControlsOptionsSettings::Brightness = 1.0f;
  Step();
  // The contrast was 1 already, so this value alone does not show a write. The rebuild count below
  // does: 1 from the fixture + 2 frames = 3, so an unchanged value is written too.
  EXPECT_EQ(Grading().contrast, 1.0f);
  ControlsOptionsSettings::Brightness = 1.4f;
  Step();
  EXPECT_EQ(Grading(), (engine::ColorGradingSettings::Basic{0.5f, 10, -5, 3, 1.2f, 1.4f}));
  EXPECT_EQ(profile->colorGrading.rebuilds(), 3) << "the fixture's write and one a frame";
}

TEST_F(PostProcessingAppliersTest, ApplierWithoutAProfileSaysSoOnceAndRemovesItself) {
  camera->profile = nullptr;
  const auto applier =
      Spawn<PostProcessSettingApplier>("Applier", [&](PostProcessSettingApplier& a) { a.PostProcessTarget = camera; });
  Step(3);
  // The empty reference shows that the component is gone, not merely disabled.
  EXPECT_FALSE(applier);
  EXPECT_EQ(log.Count(config::kNoProfileLine), 1);
  EXPECT_TRUE(TakeUnhandledErrors().empty()) << "it stops there instead of writing";
}

TEST_F(PostProcessingAppliersTest, AnimatorFollowsItsSliderOrSwitchesOffOnce) {
  const auto slider = Spawn<engine::ui::Slider>("Slider");
  const auto animator = Spawn<PostProcessAnimator>("Animator", [&](PostProcessAnimator& a) {
    a.PostProcessTarget = camera;
    a.SourceSlider = slider;
  });
  slider->SetValue(0.7f);
  Step();
  EXPECT_EQ(Grading().contrast, 0.7f);
  EXPECT_EQ(animator->ContrastValue, 0.7f);
  EXPECT_EQ(Grading().saturation, 1.2f);

  const auto unset = Spawn<PostProcessAnimator>("Unset");
  Step(3);
  // Unlike the applier, the animator stays alive and is just switched off, so its reference can
  // still be read.
  EXPECT_FALSE(unset->enabled());
  EXPECT_EQ(log.Count(config::kAnimatorUnsetLine), 1);
}

TEST_F(PostProcessingAppliersTest, RotatorWritesTheRotationForTheGameTimeIntoTheTextsOwnMaterial) {
  const auto shared = engine::Material::Create(engine::Shader::Create("Text"));
  const auto text = Spawn<engine::ui::StyledText>("Title", [&](engine::ui::StyledText& t) { t.fontSharedMaterial = shared; });
  const auto still = text->gameObject().AddComponent<MaterialMatrixRotator>();
  const std::int32_t property = engine::Shader::PropertyToId(config::kTextRotationProperty);
  Step(2);
  EXPECT_EQ(still->material, text->fontMaterial());
  EXPECT_NE(still->material, shared);
  EXPECT_EQ(still->material->GetMatrix(property), engine::Matrix4x4(1)) << "identity at speed 0";
  // The zero matrix shows that the shared material was not written, so other texts that use it do
  // not turn along.
  EXPECT_EQ(shared->GetMatrix(property), engine::Matrix4x4(0));

  still->RotationSpeed = {0, 0, 90};
  StepSeconds(1);
  // The angle is the speed times the whole game time, so the frames already run at speed 0 count
  // as well.
  const engine::Matrix4x4 expected = glm::mat4_cast(engine::Euler({0, 0, 90 * engine::Time::time()}));
  const engine::Matrix4x4 written = still->material->GetMatrix(property);
  // One frame turns 90 / 64, about 1.4 degrees or 0.025 rad, so a tolerance of 0.05 allows for a
  // frame of difference.
  for (int column = 0; column < 4; ++column)
    EXPECT_THAT(engine::Vector3(written[column]), IsNear(engine::Vector3(expected[column]), 0.05f));
}

}  // namespace
