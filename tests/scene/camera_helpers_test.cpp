/*
 * Puts the scene's camera helpers through single cases in a small test world: letterbox and
 * backdrop, narrow-screen pose, skybox swap and runtime camera rig. A test prepares the screen,
 * the render settings or the named objects, spawns a helper and steps frames or calls it directly.
 * Resolution, render settings and backdrop are static state, so within a test one case starts from
 * what the last one left.
 */
#include "scene/camera_helpers.h"

#include "engine/rendering/render_settings.h"
#include "engine/rendering/screen.h"
#include "scene/config.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;

using CameraHelpersTest = WorldTest;

TEST_F(CameraHelpersTest, LetterboxFitsSixteenByNineInsideTheScreen) {
  struct Case {
    engine::Resolution screen;
    engine::ViewportRect rect;
  };
  // The expected rect is 16:9 as a centred share of the screen. 2048 × 1536 is 4:3, so the height
  // is (4/3) / (16/9) = 0.75 and half of the remaining 0.25 goes below: y = 0.125. 2436 × 1125 is
  // wider than 16:9, so the width shrinks instead: 1.7778 / 2.1653 ≈ 0.821, which leaves x ≈
  // 0.0895.
  const Case cases[] = {
      {{2048, 1536}, {0, 0.125f, 1, 0.75f}},
      {{2436, 1125}, {0.0895f, 0, 0.821f, 1}},
      {{1920, 1080}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.screen);
    const auto letterbox = Spawn<AspectLetterbox>("Camera");
    // The camera joins after the letterbox, but before the Step in which it has to be fitted.
    letterbox->gameObject().AddComponent<engine::Camera>();
    Step();
    const engine::ViewportRect rect = letterbox->GetComponent<engine::Camera>()->rect;
    EXPECT_NEAR(rect.x, c.rect.x, 1e-3f);
    EXPECT_NEAR(rect.y, c.rect.y, 1e-6f);
    EXPECT_NEAR(rect.width, c.rect.width, 1e-3f);
    EXPECT_NEAR(rect.height, c.rect.height, 1e-6f);
  }
  EXPECT_EQ(engine::FindObjectsOfType<OverlayCameraSetup>().size(), 1u) << "one backdrop for every fit";
}

TEST_F(CameraHelpersTest, BackdropIsABlackCameraThatDrawsNothingOncePerScene) {
  Spawn<AspectLetterbox>("Nothing to fit");
  Step();
  EXPECT_FALSE(AspectLetterbox::Backdrop) << "without a camera it does nothing";

  LoadScene("Room", [] { Spawn<engine::Camera>("Camera")->gameObject().AddComponent<AspectLetterbox>(); });
  Step(2);
  // Holds on to the first scene's backdrop, because the static reference points to another object
  // once Hall has made its own.
  const auto backdrop = AspectLetterbox::Backdrop;
  ASSERT_TRUE(backdrop);
  EXPECT_EQ(backdrop->name(), config::kLetterboxBackdrop);
  const auto camera = backdrop->GetComponent<engine::Camera>();
  EXPECT_EQ(camera->depth, -200);
  EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->cullingMask, 0);
  EXPECT_EQ(camera->backgroundColor, (engine::Color{0, 0, 0, 1}));
  EXPECT_TRUE(backdrop->GetComponent<OverlayCameraSetup>()->configured);

  LoadScene("Hall", [] { Spawn<engine::Camera>("Camera")->gameObject().AddComponent<AspectLetterbox>(); });
  Step(2);
  EXPECT_FALSE(backdrop);
  EXPECT_TRUE(AspectLetterbox::Backdrop) << "the next scene makes its own";
}

TEST_F(CameraHelpersTest, NarrowScreensGetTheFixedPose) {
  // The border is a width-to-height ratio of 1.7, which itself still counts as wide: 1700 / 1000
  // keeps its layout, 1699 / 1000 = 1.699 takes the fixed pose.
  const std::pair<engine::Resolution, bool> cases[] = {
      {{2560, 1600}, true}, {{1920, 1080}, false}, {{1700, 1000}, false}, {{1699, 1000}, true}};
  for (const auto& [screen, narrow] : cases) {
    engine::Screen::SetResolution(screen);
    const auto fix = Spawn<NarrowScreenLayoutFix>("Layout");
    Step();
    EXPECT_EQ(fix->transform().localPosition == engine::Vector3(-110, 331, -1), narrow) << screen.width;
    if (narrow) {
      EXPECT_EQ(fix->transform().localScale, engine::Vector3(0.5f));
      EXPECT_NEAR(fix->transform().localEulerAngles().z, 4.18f, 1e-3f);
    }
  }
}

TEST_F(CameraHelpersTest, SkyboxSwapRestoresOnlyWhatItSwapped) {
  const auto original = engine::CreateAsset<engine::Material>("Day");
  const auto night = engine::CreateAsset<engine::Material>("Night");
  engine::RenderSettings::skybox = original;
  const auto swap = Spawn<SkyboxSwap>("Sky", [&](SkyboxSwap& s) { s.Replacement = night; });
  engine::RenderSettings::reflectionIntensity = 0.5f;
  // Nothing is swapped yet, so this must leave both settings alone. The 0.5 shows it, as a restore
  // after a swap writes 1.
  swap->Restore();
  EXPECT_EQ(engine::RenderSettings::skybox, original);
  EXPECT_EQ(engine::RenderSettings::reflectionIntensity, 0.5f);
  swap->Swap();
  EXPECT_EQ(engine::RenderSettings::skybox, night);
  EXPECT_EQ(engine::RenderSettings::reflectionIntensity, 0);
  // Night is already in place here. If this call remembered it as the scene's skybox, the Restore
  // below would bring back Night instead of Day.
  swap->Swap();
  swap->Restore();
  EXPECT_EQ(engine::RenderSettings::skybox, original) << "a second swap keeps the scene's own skybox";
  EXPECT_EQ(engine::RenderSettings::reflectionIntensity, 1);

  // Once restored, the next swap remembers the skybox the scene has then.
  const auto dusk = engine::CreateAsset<engine::Material>("Dusk");
  engine::RenderSettings::skybox = dusk;
  swap->Swap();
  swap->Restore();
  EXPECT_EQ(engine::RenderSettings::skybox, dusk);
}

TEST_F(CameraHelpersTest, RigBuilderMakesBothCamerasAndSwitchesTheFreeLookAfterTenSeconds) {
  // The builder finds these objects by name, so they must exist before its first frame.
  for (const auto name : {config::kRigCameraHost, config::kRigLookTarget, config::kRigFreeLookTarget,
                          config::kRigFreeLookFollow}) {
    engine::GameObject::Create(std::string(name));
  }
  const auto builder = Spawn<RuntimeCameraRigBuilder>("Rig");
  Step();
  const auto brain = engine::GameObject::Find(config::kRigCameraHost)->GetComponent<engine::CameraBrain>();
  ASSERT_TRUE(brain);
  EXPECT_TRUE(brain->showDebugText);
  EXPECT_EQ(brain->defaultBlendSeconds, 1);
  const auto virtualCamera = builder->virtualCamera;
  EXPECT_EQ(virtualCamera->priority, 10);
  EXPECT_EQ(virtualCamera->lookAt->name(), config::kRigLookTarget);
  EXPECT_EQ(virtualCamera->transform().position(), engine::Vector3(0, 1, 0));
  EXPECT_EQ(virtualCamera->composer()->screenX, 0.3f);
  EXPECT_EQ(virtualCamera->composer()->screenY, 0.35f);
  const auto freeLook = builder->freeLook;
  EXPECT_EQ(freeLook->priority, 11);
  EXPECT_EQ(freeLook->follow->name(), config::kRigFreeLookFollow);
  EXPECT_EQ(freeLook->GetRig(0).screenY, 0.35f);
  EXPECT_EQ(freeLook->GetRig(1).screenY, 0.25f);
  EXPECT_EQ(freeLook->GetRig(2).screenY, 0.15f);

  // 10 s exactly is not enough; the first frame past it switches.
  while (engine::Time::realtimeSinceStartup() + kFrameTime <= 10) Step();
  EXPECT_TRUE(freeLook->enabled());
  Step();
  EXPECT_FALSE(freeLook->enabled());
  // The time counts anew from the switch with the same strict limit: ten seconds later the free
  // look is still off, and one more frame turns it on.
  StepSeconds(10);
  EXPECT_FALSE(freeLook->enabled());
  Step();
  EXPECT_TRUE(freeLook->enabled());
}

TEST_F(CameraHelpersTest, RigBuilderNamesTheObjectItLacks) {
  const auto builder = Spawn<RuntimeCameraRigBuilder>("Rig");
  Step(2);
  EXPECT_FALSE(builder->freeLook);
  // One line for each of the four objects the previous test creates by name, and no repeats in the
  // second frame.
  EXPECT_EQ(log.Count(config::kRigMissingLine), 4);
}

}  // namespace
