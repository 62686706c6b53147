/*
 * Small camera and scene helpers, most of which do their work once, at start. AspectLetterbox
 * narrows its camera's viewport and creates a shared backdrop object, on which OverlayCameraSetup
 * configures a camera that only clears to black. NarrowScreenLayoutFix reads the same screen
 * aspect to move a layout. SkyboxSwap waits for its operations to be called, and
 * RuntimeCameraRigBuilder builds its rig at start, then toggles the free-look camera from Update.
 */
#include "scene/camera_helpers.h"

#include <string>

#include "engine/rendering/render_settings.h"
#include "engine/rendering/screen.h"
#include "scene/config.h"

namespace {

const engine::Register<OverlayCameraSetup> registerOverlayCameraSetup;
const engine::Register<AspectLetterbox> registerAspectLetterbox;
const engine::Register<NarrowScreenLayoutFix> registerNarrowScreenLayoutFix;
const engine::Register<SkyboxSwap> registerSkyboxSwap;
const engine::Register<RuntimeCameraRigBuilder> registerRuntimeCameraRigBuilder;

constexpr float kWideAspect = 1.7777778f;
constexpr float kBackdropDepth = -200;

/// Width over height, in single precision as the screen gives them.
float ScreenAspect() {
  const engine::Resolution screen = engine::Screen::resolution();
  return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

}  // namespace

void OverlayCameraSetup::Describe(engine::TypeInfo& /*type*/) {}

void OverlayCameraSetup::Configure() {
  camera = GetComponent<engine::Camera>();
  if (!camera) return;
  // Cameras draw in order of depth, so this low value puts the black clear before cameras of
  // higher depth; it stays visible where their viewports do not reach.
  camera->depth = kBackdropDepth;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->cullingMask = 0;
  camera->backgroundColor = {0, 0, 0, 1};
  configured = true;
}

void AspectLetterbox::Describe(engine::TypeInfo& /*type*/) {}

void AspectLetterbox::Fit() {
  const auto camera = GetComponent<engine::Camera>();
  if (!camera) return;
  // Above 1 the screen is wider than 16:9 and gets bars at the sides, below 1 at top and bottom. A
  // 2560x1080 screen gives 1.333, so the width is 0.75 starting at 0.125; 1024x768 gives 0.75, so
  // the height is 0.75 starting at 0.125.
  const float r = ScreenAspect() / kWideAspect;
  if (r >= 1) {
    camera->rect = {(1 - 1 / r) * 0.5f, 0, 1 / r, 1};
  } else {
    camera->rect = {0, (1 - r) * 0.5f, 1, r};
  }
  if (!Backdrop) CreateBackdrop();
}

void AspectLetterbox::CreateBackdrop() {
  const auto backdrop = engine::GameObject::Create(std::string(config::kLetterboxBackdrop));
  // The camera has to be added first, because OverlayCameraSetup looks for one on its own object.
  backdrop->AddComponent<engine::Camera>();
  backdrop->AddComponent<OverlayCameraSetup>();
  Backdrop = backdrop;
}

void NarrowScreenLayoutFix::Describe(engine::TypeInfo& /*type*/) {}

void NarrowScreenLayoutFix::Apply() {
  // At 1920x1080 the aspect is about 1.78 and the layout stays put; at 1280x800 it is 1.6 and the
  // fixed pose applies.
  if (static_cast<double>(ScreenAspect()) >= config::kNarrowScreenAspect) return;
  engine::Transform& pose = transform();
  pose.localPosition = {-110, 331, -1};
  pose.SetLocalEulerAngles({0, 0, 4.18f});
  pose.localScale = {0.5f, 0.5f, 0.5f};
}

void SkyboxSwap::Describe(engine::TypeInfo& type) {
  type.Field("Replacement", &SkyboxSwap::Replacement);
  type.Operation("Swap", &SkyboxSwap::Swap);
  type.Operation("Restore", &SkyboxSwap::Restore);
}

void SkyboxSwap::Swap() {
  // A second swap keeps the scene's own skybox, not the replacement.
  if (!swapped_) saved_ = engine::RenderSettings::skybox;
  swapped_ = true;
  engine::RenderSettings::skybox = Replacement;
  // Only the skybox is remembered: the reflection intensity goes to a fixed 0 here and to a fixed
  // 1 in Restore.
  engine::RenderSettings::reflectionIntensity = 0;
}

void SkyboxSwap::Restore() {
  if (!swapped_) return;
  swapped_ = false;
  engine::RenderSettings::skybox = saved_;
  engine::RenderSettings::reflectionIntensity = 1;
}

void RuntimeCameraRigBuilder::Describe(engine::TypeInfo& /*type*/) {}

engine::Ref<engine::GameObject> RuntimeCameraRigBuilder::Named(std::string_view name) const {
  const auto object = engine::GameObject::Find(name);
  if (!object) engine::Log::Error("{} {} \"{}\"", ToString(), config::kRigMissingLine, name);
  return object;
}

void RuntimeCameraRigBuilder::Build() {
  const auto host = Named(config::kRigCameraHost);
  const auto lookTarget = Named(config::kRigLookTarget);
  const auto freeLookTarget = Named(config::kRigFreeLookTarget);
  const auto freeLookFollow = Named(config::kRigFreeLookFollow);
  // All four lookups have run by now, so each missing object has logged its own error, and nothing
  // is half built.
  if (!host || !lookTarget || !freeLookTarget || !freeLookFollow) return;

  const auto brain = host->AddComponent<engine::CameraBrain>();
  brain->showDebugText = true;
  brain->defaultBlendSeconds = 1;

  const auto virtualObject = engine::GameObject::Create(std::string(config::kRigVirtualCamera));
  virtualCamera = virtualObject->AddComponent<engine::VirtualCamera>();
  virtualCamera->lookAt = &lookTarget->transform();
  virtualCamera->priority = 10;
  virtualObject->transform().SetPosition({0, 1, 0});
  engine::Composer& composer = virtualCamera->AddComposer();
  composer.screenX = 0.3f;
  composer.screenY = 0.35f;

  const auto freeLookObject = engine::GameObject::Create(std::string(config::kRigFreeLook));
  freeLook = freeLookObject->AddComponent<engine::FreeLookCamera>();
  freeLook->lookAt = &freeLookTarget->transform();
  freeLook->follow = &freeLookFollow->transform();
  // One above the virtual camera's 10, so the free look leads while enabled, and disabling it
  // hands the view back to the virtual camera.
  freeLook->priority = 11;
  constexpr float kRigScreenY[] = {0.35f, 0.25f, 0.15f};
  for (std::int32_t rig = 0; rig < 3; ++rig) freeLook->GetRig(rig).screenY = kRigScreenY[rig];
}

void RuntimeCameraRigBuilder::ToggleFreeLook() {
  const float now = engine::Time::realtimeSinceStartup();
  // Does nothing when Build stopped early. After a switch at 10.5 seconds the next comes in the
  // first frame past 20.5, whatever the game's time scale.
  if (!freeLook || now - lastSwitchTime <= config::kFreeLookSwitchSeconds) return;
  freeLook->SetEnabled(!freeLook->enabled());
  lastSwitchTime = now;
}
