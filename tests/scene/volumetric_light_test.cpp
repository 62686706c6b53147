/*
 * Checks the volumetric light renderer and its lights by reading what they record, without
 * comparing pictures. The fixture supplies the camera, materials, meshes and shared buffer; tests
 * that want drawing then enable the renderer, add lights and step a frame. In that frame the
 * renderer sizes its textures and records its depth and clear commands, and the lights add their
 * draws to the shared buffer or to their own. Lines turns the buffers into text for comparison,
 * while material values and the frame record cover the parameters and the final blits.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "engine/rendering/graphics.h"
#include "engine/rendering/quality_settings.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/screen.h"
#include "scene/config.h"
#include "scene/volumetric_light.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
namespace names = config::volumetric;

std::string Name(const RenderTarget& target) {
  switch (target.kind) {
    case RenderTarget::Kind::None: return "none";
    case RenderTarget::Kind::CurrentActive: return "active";
    // A texture target whose reference no longer holds reads as "dead", so a use after release
    // shows up as a failed comparison and not as a crash.
    case RenderTarget::Kind::Texture: return target.texture ? target.texture->name() : "dead";
    default: return "camera";
  }
}

/// One line a command, with the names of what it uses.
std::vector<std::string> Lines(const CommandBuffer& buffer) {
  std::vector<std::string> lines;
  for (const RenderCommand& command : buffer.commands()) {
    // Command types without a branch become "other" and are not dropped, so an unexpected command
    // still breaks an exact comparison. A new command type that a test must tell apart needs its
    // own branch above that one.
    lines.push_back(std::visit(
        [](const auto& c) -> std::string {
          using C = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<C, ClearCommand>) {
            return fmt::format("clear{}{} to {} {} {} {}", c.colour ? " colour" : "", c.depth ? " depth" : "",
                               c.background.r, c.background.g, c.background.b, c.background.a);
          } else if constexpr (std::is_same_v<C, SetRenderTargetCommand>) {
            return "target " + Name(c.colour);
          } else if constexpr (std::is_same_v<C, BlitCommand>) {
            return fmt::format("blit {} to {} pass {}", Name(c.source), Name(c.destination), c.pass);
          } else if constexpr (std::is_same_v<C, DrawMeshCommand>) {
            return fmt::format("draw {} pass {}", c.mesh->name(), c.pass);
          } else if constexpr (std::is_same_v<C, SetGlobalTextureCommand>) {
            return fmt::format("global {} = {}", Shader::PropertyName(c.property), Name(c.texture));
          } else {
            return "other";
          }
        },
        command));
  }
  return lines;
}

std::int32_t Id(std::string_view name) {
  return Shader::PropertyToId(name);
}

/// A camera with a renderer given everything that the game never gives it, and switched on.
class VolumetricTest : public WorldTest {
 protected:
  VolumetricTest() {
    // The odd width shows how halves are rounded: 201 gives 100 and then 50.
    Screen::SetResolution({201, 100});
    // The pass counts must cover the passes that the tests expect: 0 to 4 here, up to 11 for the
    // blur and 0 alone for the additive material.
    Shader::Create(std::string(config::kVolumetricShader), 5);
    cameraObject = GameObject::Create("Camera");
    camera = cameraObject->AddComponent<Camera>([](Camera& c) { c.farClipPlane = 50; });
    renderer = cameraObject->AddComponent<VolumetricLightRenderer>();
    renderer->camera = camera;
    renderer->sharedBuffer = CommandBuffer::Create("Shared");
    renderer->blurMaterial = Material::Create(Shader::Create("Blur", 12));
    renderer->additiveMaterial = Material::Create(Shader::Create("Additive", 1));
    // The volume meshes and the fallback cookie are static members, shared by all renderers, and
    // not fields of the one built here.
    VolumetricLightRenderer::pointVolumeMesh = CreateAsset<Mesh>("Sphere");
    VolumetricLightRenderer::spotVolumeMesh = VolumetricLightRenderer::BuildSpotMesh();
    VolumetricLightRenderer::fallbackSpotCookie = Texture2D::Create(4, 4, "Fallback cookie");
  }

  // The Light is fully set up before the VolumetricLight joins it on the same object. The range of
  // 4 comes back in many expected numbers, such as 1/16, the scale of 8 and the distance of 5 at
  // which the pass changes.
  Ref<VolumetricLight> AddLight(LightType type, LightShadows shadows, Vector3 position) {
    const auto light = Spawn<Light>("Lamp", [&](Light& l) {
      l.type = type;
      l.shadows = shadows;
      l.range = 4;
      l.spotAngle = 60;
      l.transform().SetPosition(position);
    });
    return light->gameObject().AddComponent<VolumetricLight>();
  }

  Ref<GameObject> cameraObject;
  Ref<Camera> camera;
  Ref<VolumetricLightRenderer> renderer;
};

TEST_F(VolumetricTest, TheGamesRendererSwitchesItselfOffAndNothingIsDrawn) {
  const auto light = AddLight(LightType::Point, LightShadows::None, {0, 0, 10});
  Step(3);
  // Nothing here calls SetEnabled(true), as the tests that draw do. Left alone, the renderer turns
  // itself off, makes no full-size texture and leaves both buffers empty.
  EXPECT_FALSE(renderer->enabled());
  EXPECT_FALSE(renderer->fullLight);
  EXPECT_TRUE(renderer->sharedBuffer->commands().empty());
  EXPECT_TRUE(light->lightBuffer()->commands().empty());
  for (const RenderEvent& event : Graphics::lastFrame().events) EXPECT_NE(event.name, "Shared");
}

TEST_F(VolumetricTest, BuffersFollowTheSettingAndTheCameraSize) {
  struct Case {
    VolumetricResolution setting;
    std::vector<std::string> live;
    std::int32_t halfWidth, quarterWidth;
  };
  // A width of 0 means that the texture must not exist. The last case steps back from quarter to
  // half, which shows that the quarter textures are released and not just left unused.
  const Case cases[] = {
      {VolumetricResolution::Full, {"full"}, 0, 0},
      {VolumetricResolution::Half, {"full", "half"}, 100, 0},
      {VolumetricResolution::Quarter, {"full", "half", "quarter"}, 100, 50},
      {VolumetricResolution::Half, {"full", "half"}, 100, 0},
  };
  renderer->SetEnabled(true);
  for (const auto& [setting, live, halfWidth, quarterWidth] : cases) {
    renderer->bufferResolution = setting;
    Step();
    EXPECT_EQ(renderer->fullLight->width, 201);
    EXPECT_EQ(renderer->fullLight->format, RenderTextureFormat::ARGBHalf);
    EXPECT_EQ(bool(renderer->halfLight), halfWidth > 0);
    EXPECT_EQ(bool(renderer->quarterDepth), quarterWidth > 0);
    if (halfWidth > 0) {
      EXPECT_EQ(renderer->halfDepth->width, halfWidth) << "halves round down";
      EXPECT_EQ(renderer->halfDepth->format, RenderTextureFormat::RFloat);
      EXPECT_EQ(renderer->halfDepth->filterMode, FilterMode::Point);
    }
    if (quarterWidth > 0) {
      EXPECT_EQ(renderer->quarterLight->height, 25);
    }
    EXPECT_EQ(renderer->CurrentDepthBuffer(), setting == VolumetricResolution::Full     ? nullptr
                                              : setting == VolumetricResolution::Half ? renderer->halfDepth
                                                                                      : renderer->quarterDepth);
    // Full resolution has a light texture alone; each further level adds a light and a depth
    // texture. That makes 1, 3 and 5 live textures, and a higher count means that a rebuild leaked
    // the old ones.
    EXPECT_EQ(RenderTexture::liveCount(), static_cast<std::int32_t>(1 + 2 * (live.size() - 1)))
        << "the old textures are gone";
  }
  const auto before = renderer->fullLight;
  Step();
  EXPECT_EQ(renderer->fullLight, before) << "no rebuild without a change";
  Screen::SetResolution({64, 32});
  Step();
  EXPECT_EQ(renderer->fullLight->width, 64);
  EXPECT_EQ(renderer->halfLight->height, 16);
}

TEST_F(VolumetricTest, PrepareFrameRecordsDepthDownsamplesAndClearsByResolutionAndShaderLevel) {
  struct Case {
    VolumetricResolution setting;
    std::int32_t shaderLevel;
    std::vector<std::string> commands;
  };
  const std::string clear = "clear colour to 0 0 0 1";
  // The shader level picks the downsample passes: above 40 they are 4 and 6, at 40 they are 10 and
  // 11. The cases with 41 and 40 stand on either side of that limit. Quarter depth always follows
  // a half depth pass, and the target is set before the clear so that the clear hits the light
  // texture.
  const Case cases[] = {
      {VolumetricResolution::Full, 50, {"target Volume light", clear}},
      {VolumetricResolution::Half, 50, {"blit none to Volume depth, half pass 4", "target Volume light, half", clear}},
      {VolumetricResolution::Half, 40, {"blit none to Volume depth, half pass 10", "target Volume light, half", clear}},
      {VolumetricResolution::Quarter, 41,
       {"blit none to Volume depth, half pass 4", "blit none to Volume depth, quarter pass 6",
        "target Volume light, quarter", clear}},
      {VolumetricResolution::Quarter, 40,
       {"blit none to Volume depth, half pass 10", "blit none to Volume depth, quarter pass 11",
        "target Volume light, quarter", clear}},
  };
  renderer->SetEnabled(true);
  for (const auto& [setting, shaderLevel, commands] : cases) {
    renderer->bufferResolution = setting;
    SystemInfo::graphicsShaderLevel = shaderLevel;
    Step();
    EXPECT_EQ(Lines(*renderer->sharedBuffer), commands) << shaderLevel;
    // Also holds at full resolution, where both sides are empty.
    EXPECT_EQ(renderer->blurMaterial->GetTexture(Id(names::kHalfDepth)), Ref<Texture>(renderer->halfDepth));
  }
}

TEST_F(VolumetricTest, FrameProjectionFollowsTheDevicesConventionAndReachesTheLights) {
  camera->transform().SetPosition({1, 2, 3});
  renderer->SetEnabled(true);
  const auto light = AddLight(LightType::Point, LightShadows::None, {0, 0, 10});
  std::vector<Ref<CommandBuffer>> recorded;
  // A listener for the light's event that keeps each buffer it is handed. The target vector
  // belongs to the test and is set in the Spawn callback, before the handler is added below.
  struct Recorder : Behaviour {
    static void Describe(TypeInfo&) {}
    void Heard(Ref<VolumetricLightRenderer>, Ref<VolumetricLight>, Ref<CommandBuffer> buffer, Matrix4x4) {
      into->push_back(buffer);
    }
    std::vector<Ref<CommandBuffer>>* into = nullptr;
  };
  const auto listener = Spawn<Recorder>("Recorder", [&](Recorder& r) { r.into = &recorded; });
  light->LightRecorded().Add({&*listener, &Recorder::Heard});

  // The aspect is written with 201.0f because 201 / 100 in integers would be 2. The far plane of
  // 50 is the one the fixture gives its camera.
  const Matrix4x4 projection = Perspective(60, 201.0f / 100, 0.01f, 50);
  struct Case {
    GraphicsDeviceType device;
    ProjectionConvention convention;
  };
  for (const auto& [device, convention] : {Case{GraphicsDeviceType::OpenGLCore, ProjectionConvention::kUnchanged},
                                           Case{GraphicsDeviceType::Metal, ProjectionConvention::kFlippedReversed}}) {
    SystemInfo::graphicsDeviceType = device;
    Step();
    EXPECT_EQ(renderer->frameViewProjection(), ProjectionForTexture(projection, convention) * camera->worldToCameraMatrix());
  }
  // One light and two steps give one call a frame. The light has no shadows, so its draw goes into
  // the shared buffer.
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0], renderer->sharedBuffer) << "listeners get the buffer that took the draw";
}

TEST_F(VolumetricTest, LightsAttachTheirBuffersByTypeAndKnowReversedDepth) {
  const auto directional = AddLight(LightType::Directional, LightShadows::Soft, {});
  const auto spot = AddLight(LightType::Spot, LightShadows::Soft, {});
  Step();
  const Light& sun = *directional->LightComponent();
  // A directional light has two buffers at two events: its draw waits for the screen-space mask,
  // while the cascade buffer publishes the shadow map as a global texture right after it is
  // rendered. A spot light attaches just one.
  EXPECT_EQ(sun.GetCommandBuffers(LightEvent::BeforeScreenspaceMask), std::vector{directional->lightBuffer()});
  EXPECT_EQ(sun.GetCommandBuffers(LightEvent::AfterShadowMap), std::vector{directional->cascadeBuffer()});
  EXPECT_EQ(Lines(*directional->cascadeBuffer()), std::vector<std::string>{"global _CascadeShadowMapTexture = active"});
  EXPECT_EQ(spot->LightComponent()->GetCommandBuffers(LightEvent::AfterShadowMap), std::vector{spot->lightBuffer()});
  EXPECT_EQ(spot->LightComponent()->commandBufferCount(), 1);

  for (const auto device : {GraphicsDeviceType::Direct3D11, GraphicsDeviceType::Direct3D12, GraphicsDeviceType::Metal,
                            GraphicsDeviceType::PlayStation4, GraphicsDeviceType::Vulkan, GraphicsDeviceType::XboxOne,
                            GraphicsDeviceType::OpenGLCore, GraphicsDeviceType::OpenGLES3, GraphicsDeviceType::Direct3D9}) {
    SystemInfo::graphicsDeviceType = device;
    const auto light = AddLight(LightType::Point, LightShadows::None, {});
    Step();
    const int type = static_cast<int>(device);
    // Compares the raw enumerator values, so the test also pins the numbering of the device enum.
    // Each device gets a new light, added after the device type is set.
    EXPECT_EQ(light->reversedDepth(), type == 2 || type == 18 || type == 16 || type == 13 || type == 21 || type == 14)
        << type;
  }
}

TEST_F(VolumetricTest, MissingShaderFailsTheStartButNotTheOtherLights) {
  // The shader must be gone before the light is added, since the light looks for it when it
  // starts.
  DestroyImmediate(Shader::Find(config::kVolumetricShader));
  // Subscribed first, so that a failure of its handler would end the raise for the other.
  const auto broken = AddLight(LightType::Point, LightShadows::None, {0, 0, 10});
  Step();
  const std::vector<std::string> errors = TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr(config::kVolumetricShaderMissing));
  EXPECT_FALSE(broken->VolumeMaterial());
  EXPECT_TRUE(broken->lightBuffer()) << "it keeps its buffers";

  Shader::Create(std::string(config::kVolumetricShader), 5);
  static_cast<void>(AddLight(LightType::Point, LightShadows::None, {0, 0, 10}));
  renderer->SetEnabled(true);
  Step();
  const std::vector<std::string> shared = Lines(*renderer->sharedBuffer);
  // Both lights stand at the same place and would record the same line, so a count of 1 shows that
  // the broken one draws nothing and does not stop the other.
  EXPECT_EQ(std::count(shared.begin(), shared.end(), "draw Sphere pass 2"), 1);
  EXPECT_TRUE(TakeUnhandledErrors().empty());
}

struct RecordCase {
  const char* what;
  LightType type;
  LightShadows shadows;
  VolumetricResolution setting;
  Vector3 position;
  std::vector<std::string> lightBuffer;
  /// After the renderer's own commands.
  std::vector<std::string> shared;
  // Checked on the light's material after the frame. A keyword in neither list is not checked, so
  // an empty list asserts nothing.
  std::vector<std::string_view> keywordsOn, keywordsOff;
};

// A light that casts shadows within the shadow distance records into its own buffer, which runs
// once its shadow map exists, and must set the render target there itself. Without usable shadows
// it adds just its draw to the shared buffer, where the renderer has already set the target.
// Distance does not end a directional light's shadows, and an area light records nothing.
TEST_F(VolumetricTest, EachLightTypeRecordsIntoTheBufferItsShadowsCallFor) {
  using K = std::vector<std::string_view>;
  const std::string shadowMap = "global _ShadowMapTexture = active";
  // The positions test the limits, with the camera at the origin. A point light of range 4 counts
  // as around the camera below a distance of 5: 4.9 gives pass 0, exactly 5 gives pass 2. The spot
  // light at z -1 faces +Z, so the camera lies inside its cone and pass 1 replaces pass 3.
  const RecordCase cases[] = {
      {"point, unshadowed, half", LightType::Point, LightShadows::None, VolumetricResolution::Half, {0, 0, 10},
       {}, {"draw Sphere pass 2"}, K{names::kPointKeyword}, K{names::kCubeShadowsKeyword, names::kPointCookieKeyword}},
      {"point, shadowed, full", LightType::Point, LightShadows::Hard, VolumetricResolution::Full, {0, 0, 10},
       {shadowMap, "target Volume light", "draw Sphere pass 2"}, {}, K{names::kCubeShadowsKeyword}, K{}},
      {"point, shadowed beyond the shadow distance", LightType::Point, LightShadows::Hard, VolumetricResolution::Half,
       {0, 0, 200}, {}, {"draw Sphere pass 2"}, K{}, K{names::kCubeShadowsKeyword}},
      {"point around the camera", LightType::Point, LightShadows::None, VolumetricResolution::Half, {0, 0, 4.9f},
       {}, {"draw Sphere pass 0"}, K{}, K{}},
      {"point exactly range + 1 away", LightType::Point, LightShadows::None, VolumetricResolution::Half, {0, 0, 5},
       {}, {"draw Sphere pass 2"}, K{}, K{}},
      {"spot, unshadowed, full", LightType::Spot, LightShadows::None, VolumetricResolution::Full, {0, 0, 10},
       {}, {"draw Volumetric spot pass 3"}, K{names::kSpotKeyword}, K{names::kDepthShadowsKeyword}},
      {"spot, shadowed, half", LightType::Spot, LightShadows::Soft, VolumetricResolution::Half, {0, 0, 10},
       {shadowMap, "target Volume light, half", "draw Volumetric spot pass 3"}, {}, K{names::kDepthShadowsKeyword}, K{}},
      {"spot, shadowed beyond the shadow distance", LightType::Spot, LightShadows::Soft, VolumetricResolution::Full,
       {0, 0, 151}, {}, {"draw Volumetric spot pass 3"}, K{}, K{names::kDepthShadowsKeyword}},
      {"spot around the camera", LightType::Spot, LightShadows::None, VolumetricResolution::Half, {0, 0, -1},
       {}, {"draw Volumetric spot pass 1"}, K{}, K{}},
      {"directional, unshadowed, half", LightType::Directional, LightShadows::None, VolumetricResolution::Half,
       {0, 0, 10}, {}, {"blit none to Volume light, half pass 4"}, K{names::kDirectionalKeyword},
       K{names::kDepthShadowsKeyword}},
      {"directional, shadowed, full, however far", LightType::Directional, LightShadows::Hard,
       VolumetricResolution::Full, {0, 0, 1000}, {"blit none to Volume light pass 4"}, {}, K{names::kDepthShadowsKeyword},
       K{}},
      {"area", LightType::Area, LightShadows::Hard, VolumetricResolution::Half, {0, 0, 10}, {}, {}, K{}, K{}},
  };
  renderer->SetEnabled(true);
  for (const RecordCase& c : cases) {
    renderer->bufferResolution = c.setting;
    const auto light = AddLight(c.type, c.shadows, c.position);
    Step();
    const std::vector<std::string> all = Lines(*renderer->sharedBuffer);
    // Skips the renderer's own commands: target and clear at full resolution, with one depth blit
    // more at half. A quarter resolution case would need 4, for its second blit.
    const std::size_t own = c.setting == VolumetricResolution::Full ? 2 : 3;
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(own), all.end()), c.shared) << c.what;
    EXPECT_EQ(Lines(*light->lightBuffer()), c.lightBuffer) << c.what;
    for (const auto keyword : c.keywordsOn) EXPECT_TRUE(light->VolumeMaterial()->IsKeywordEnabled(keyword)) << c.what;
    for (const auto keyword : c.keywordsOff) EXPECT_FALSE(light->VolumeMaterial()->IsKeywordEnabled(keyword)) << c.what;
    if (c.type == LightType::Point || c.type == LightType::Directional) {
      // Reads the pass from the last character of the last recorded line, which works only while
      // passes have one digit. Spot lights are left out because their pass is not made current,
      // and area lights because both lists are empty and back() needs an element.
      const std::int32_t pass = std::stoi(std::string(1, (c.lightBuffer.empty() ? c.shared : c.lightBuffer).back().back()));
      EXPECT_EQ(light->VolumeMaterial()->currentPass(), pass) << c.what << ": point and directional passes are made current";
    }
    // A light left alive would record into the shared buffer in the next case too.
    DestroyImmediate(&light->gameObject());
  }
}

TEST_F(VolumetricTest, ParametersTakeTheLightsValuesInTheirRoles) {
  renderer->SetEnabled(true);
  renderer->bufferResolution = VolumetricResolution::Full;
  const auto light = AddLight(LightType::Point, LightShadows::None, {0, 0, 10});
  light->phaseAsymmetry = 0;
  light->LightComponent()->color = {1, 0.5f, 0, 1};
  light->LightComponent()->intensity = 2;
  Step();
  // The reference is kept across the second Step, so the later checks also show that the light
  // updates its material and does not replace it.
  const Material& m = *light->VolumeMaterial();
  // For an asymmetry g the vector is 1 - g², 1 + g², 2g and 1 / 4π. With g 0 that is 1, 1, 0; with
  // the 0.5 set below it is 0.75, 1.25, 1.
  EXPECT_EQ(m.GetVector(Id(names::kPhase)), Vector4(1, 1, 0, 0.07957747f));
  EXPECT_EQ(m.GetFloat(Id(names::kDepthTest)), 8);
  EXPECT_FALSE(m.GetTexture(Id(names::kDepthTexture))) << "none at full resolution";
  // The fourth component is one over the squared range: 1 / (4 * 4).
  EXPECT_EQ(m.GetVector(Id(names::kLightPosition)), Vector4(0, 0, 10, 1.0f / 16));
  // The intensity of 2 multiplies all four channels, alpha included.
  EXPECT_EQ(m.GetColor(Id(names::kLightColour)), (Color{2, 1, 0, 2}));
  EXPECT_EQ(m.GetInt(Id(names::kSampleCount)), 8);
  // Written as 1 - 0.9f because in floats this differs slightly from 0.1f, and the comparison is
  // exact.
  EXPECT_EQ(m.GetVector(Id(names::kVolume)), Vector4(0.5f, 0.01f, 4, 1 - 0.9f));
  // The volume is scaled to twice the range, 8 for a range of 4, and centred on the light.
  EXPECT_EQ(m.GetMatrix(Id(names::kWorldViewProjection)),
            renderer->frameViewProjection() * TRS({0, 0, 10}, {}, {8, 8, 8}));

  renderer->bufferResolution = VolumetricResolution::Half;
  light->useHeightFog = true;
  light->phaseAsymmetry = 0.5f;
  Step();
  EXPECT_EQ(m.GetTexture(Id(names::kDepthTexture)), Ref<Texture>(renderer->halfDepth));
  EXPECT_EQ(m.GetVector(Id(names::kPhase)), Vector4(0.75f, 1.25f, 1, 0.07957747f));
  EXPECT_TRUE(m.IsKeywordEnabled(names::kHeightFogKeyword));
  EXPECT_EQ(m.GetVector(Id(names::kHeightFog)), Vector4(0, 0.1f, 0, 0));
}

TEST_F(VolumetricTest, DirectionalCornersComeFromTheViewportInTheirOrder) {
  renderer->SetEnabled(true);
  const auto light = AddLight(LightType::Directional, LightShadows::None, {});
  light->LightComponent()->cookie = Texture2D::Create(2, 2, "Clouds");
  Step();
  const std::vector<Vector4> corners = light->VolumeMaterial()->GetVectorArray(Id(names::kFrustumCorners));
  ASSERT_EQ(corners.size(), 4u);
  // The corners go bottom left, bottom right, top left, top right. The order matters because they
  // reach the shader as a plain array. Each lies on the far plane at 50, with 0 as its fourth
  // component.
  const Vector2 viewports[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(corners[i], Vector4(camera->ViewportToWorldPoint({viewports[i].x, viewports[i].y, 50}), 0)) << i;
  }
  EXPECT_TRUE(light->VolumeMaterial()->IsKeywordEnabled(names::kDirectionalCookieKeyword));
  EXPECT_FALSE(light->VolumeMaterial()->HasProperty(Id(names::kLightMatrix))) << "no light matrix for a cookie";
}

TEST_F(VolumetricTest, SpotShadowMatrixMapsNearAndFarByTheDepthConvention) {
  renderer->SetEnabled(true);
  for (const bool reversed : {false, true}) {
    // The device must be set before the light is added, as its depth convention decides which end
    // of the range maps to 1.
    SystemInfo::graphicsDeviceType = reversed ? GraphicsDeviceType::Vulkan : GraphicsDeviceType::OpenGLCore;
    const auto light = AddLight(LightType::Spot, LightShadows::Soft, {0, 0, 10});
    light->transform().SetRotation(Euler({0, 90, 0}));
    Step();
    const Matrix4x4 shadow = light->VolumeMaterial()->GetMatrix(Id(names::kWorldToShadow));
    // The light at (0, 0, 10) is turned to face +X, so a point at a given distance along its axis
    // is (distance, 0, 10). Such a point must land in the middle of the map, at 0.5 after the
    // division by w, which shows that the matrix already maps to the 0 to 1 texture range.
    const auto depthAt = [&](float distance) {
      const Vector4 clip = shadow * Vector4(Vector3(distance, 0, 10), 1);
      EXPECT_NEAR(clip.x / clip.w, 0.5f, 1e-5f);
      return clip.z / clip.w;
    };
    EXPECT_NEAR(depthAt(0.2f), reversed ? 1 : 0, 1e-4f) << "the shadow near plane";
    EXPECT_NEAR(depthAt(4), reversed ? 0 : 1, 1e-4f) << "the range";
    EXPECT_EQ(light->VolumeMaterial()->GetMatrix(Id(names::kWorldView)), shadow);
    DestroyImmediate(&light->gameObject());
  }
}

TEST_F(VolumetricTest, ComposeBlursWithOneTemporaryAndAddsTheFullTexture) {
  struct Case {
    VolumetricResolution setting;
    std::vector<std::string> blits;
  };
  // Each case blurs into a temporary and back, with a pair of passes chosen by resolution. The
  // smaller textures then need one more blit up to the full-size one, pass 5 from half and 7 from
  // quarter. The last blit always goes to the image with the additive material's only pass.
  const Case cases[] = {
      {VolumetricResolution::Full, {"Volume light>temp 0", "temp>Volume light 1", "Volume light>image 0"}},
      {VolumetricResolution::Half,
       {"Volume light, half>temp 2", "temp>Volume light, half 3", "Volume light, half>Volume light 5",
        "Volume light>image 0"}},
      {VolumetricResolution::Quarter,
       {"Volume light, quarter>temp 8", "temp>Volume light, quarter 9", "Volume light, quarter>Volume light 7",
        "Volume light>image 0"}},
  };
  renderer->SetEnabled(true);
  for (const auto& [setting, blits] : cases) {
    renderer->bufferResolution = setting;
    Step();
    const FrameRecord& frame = Graphics::lastFrame();
    const RenderEvent* effect = frame.Of(RenderEvent::Kind::ImageEffect).at(0);
    std::vector<std::string> seen;
    for (const RenderEvent* blit : frame.Of(RenderEvent::Kind::Blit)) {
      const auto name = [&](const RenderTarget& t) {
        // The effect's destination is tested first, because it may hold no texture whose name
        // could be read. Temporaries get a common name so that the expected lines do not depend on
        // what the pool calls them.
        if (t == effect->destination) return std::string("image");
        const auto* texture = dynamic_cast<const RenderTexture*>(t.texture.Get());
        return texture && texture->temporary ? std::string("temp") : t.texture->name();
      };
      seen.push_back(fmt::format("{}>{} {}", name(blit->source), name(blit->destination), blit->pass));
    }
    EXPECT_EQ(seen, blits);
    // The last blit adds light to the camera's picture, so its material must have been given the
    // effect's source; otherwise the scene itself would be missing from the result.
    EXPECT_EQ(frame.Of(RenderEvent::Kind::Blit).back()->material->GetTexture(Id(names::kSource)),
              Ref<Texture>(effect->source.texture));
    // A count other than 0 means that the blur's temporary was not released.
    EXPECT_EQ(frame.temporaries, 0);
  }
}

TEST_F(VolumetricTest, DitherSpotMeshAndNoiseHoldTheirExactContents) {
  renderer->BuildDitherTexture();
  const Ref<Texture2D> dither = renderer->ditherTexture;
  // Building again must keep the same texture and must not upload it a second time, so applied
  // stays at 1.
  renderer->BuildDitherTexture();
  EXPECT_EQ(renderer->ditherTexture, dither);
  EXPECT_EQ(dither->applied, 1);
  EXPECT_EQ(dither->filterMode, FilterMode::Point);
  // Samples in both directions: (1, 0) and (0, 1) hold different values, so a table written with
  // rows and columns swapped fails.
  const std::pair<Vector2, int> texels[] = {{{0, 0}, 3}, {{1, 0}, 192}, {{7, 0}, 251}, {{0, 1}, 129},
                                            {{3, 4}, 247}, {{7, 7}, 86}, {{0, 7}, 168}};
  for (const auto& [at, value] : texels) {
    const float v = static_cast<float>(value) / 255;
    EXPECT_EQ(dither->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)), (Color{v, v, v, v})) << value;
  }

  const Ref<Mesh> spot = VolumetricLightRenderer::BuildSpotMesh();
  // Two single vertices and three rings of 16: indices 2 to 17, 18 to 33 and 34 to 49. The 288
  // indices are 96 triangles: a fan of 16 at vertex 0, two bands of 32 between the rings and a fan
  // of 16 at vertex 1.
  ASSERT_EQ(spot->vertexCount(), 50);
  const std::vector<std::int32_t> indices = spot->GetIndices(0);
  ASSERT_EQ(indices.size(), 288u);
  const auto triangle = [&](std::size_t n) {
    return std::vector<std::int32_t>(indices.begin() + static_cast<std::ptrdiff_t>(3 * n),
                                     indices.begin() + static_cast<std::ptrdiff_t>(3 * n + 3));
  };
  EXPECT_EQ(triangle(0), (std::vector<std::int32_t>{0, 2, 3}));
  // The last triangle of a part has to wrap round to the start of its ring, here from 17 to 2.
  // Triangles 46, 47, 78, 79 and 95 check the same seam in the bands and the closing fan, where an
  // index running past its ring would show.
  EXPECT_EQ(triangle(15), (std::vector<std::int32_t>{0, 17, 2}));
  EXPECT_EQ(triangle(16), (std::vector<std::int32_t>{2, 18, 3}));
  EXPECT_EQ(triangle(17), (std::vector<std::int32_t>{3, 18, 19}));
  EXPECT_EQ(triangle(46), (std::vector<std::int32_t>{2, 17, 18}));
  EXPECT_EQ(triangle(47), (std::vector<std::int32_t>{18, 17, 33}));
  EXPECT_EQ(triangle(78), (std::vector<std::int32_t>{18, 33, 34}));
  EXPECT_EQ(triangle(79), (std::vector<std::int32_t>{34, 33, 49}));
  EXPECT_EQ(triangle(80), (std::vector<std::int32_t>{1, 35, 34}));
  EXPECT_EQ(triangle(95), (std::vector<std::int32_t>{1, 34, 49}));
  float theta = 0;
  // The angle is summed step by step and not multiplied, because rounding can differ in the last
  // bit and the vertices are compared exactly. One step is a sixteenth of a full turn.
  for (int i = 0; i < 5; ++i) theta += 0.3926991f;
  EXPECT_EQ(spot->vertices[2 + 5], Vector3(-0.9f * std::cos(theta), 0.9f * std::sin(theta), 0.9f));
  EXPECT_EQ(spot->vertices[18 + 5], Vector3(-std::cos(theta), std::sin(theta), 1));
  EXPECT_EQ(spot->vertices[1], Vector3(0, 0, 1));
  EXPECT_EQ(spot->colors[1], (Color{0, 0, 0, 0}));
  EXPECT_EQ(spot->colors[20], (Color{1, 1, 1, 0}));
  EXPECT_EQ(spot->colors[40], (Color{1, 1, 1, 1}));
  EXPECT_THAT(spot->bounds.center, IsAt(0, 0, 0.5f));

  std::string bytes(128, '\0');
  // Copies the four bytes of the number into the header at that offset; memcpy needs no alignment
  // of the string's data.
  const auto put = [&](std::size_t at, std::int32_t value) { std::memcpy(&bytes[at], &value, 4); };
  put(12, 1);
  put(16, 2);
  put(20, 4);
  put(24, 2);
  // The length of 8 is needed because the bytes contain zeros, at which a string built from the
  // pointer alone would end. Two bytes a texel give the four texels expected below, and red is the
  // first byte of each over 255: 0xff gives 1.
  bytes += std::string("\x10\x00\xff\x00\x80\x00\x20\x00", 8);  // 16-bit texels by a bit count of 0.
  const auto asset = CreateAsset<TextAsset>("Noise");
  asset->text = bytes;
  renderer->LoadNoiseVolumeFrom(asset);
  ASSERT_TRUE(renderer->noiseTexture);
  EXPECT_EQ(renderer->noiseTexture->depth, 2);
  std::vector<float> reds;
  for (const Color& c : renderer->noiseTexture->pixels) reds.push_back(c.r);
  EXPECT_EQ(reds, (std::vector<float>{16.0f / 255, 1, 128.0f / 255, 32.0f / 255}));
  EXPECT_EQ(renderer->noiseTexture->applied, 1);

  // A new renderer with no noise asset must come through the load with no texture and one log
  // line.
  const auto missing = Spawn<VolumetricLightRenderer>();
  missing->LoadNoiseVolume();
  EXPECT_FALSE(missing->noiseTexture);
  EXPECT_EQ(log.Count("no noise volume"), 1);
}

}  // namespace
