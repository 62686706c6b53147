/*
 * Exercises materials, shaders, meshes, render textures and whole frames through what the engine
 * reports about them, without looking at pixels. Work asked for through command buffers, image
 * effects and blits takes effect in `Step`, after which `Graphics::lastFrame` holds the events in
 * the order they ran. The frame test compares that record with the calls ProbeEffect logged
 * itself. Copies are tested by changing one side afterwards and checking that the other side stays
 * as it was.
 */
#include "engine/rendering/graphics.h"

#include <limits>

#include "engine/rendering/camera.h"
#include "engine/rendering/light.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "tests/support/world_test.h"

namespace {

using engine::RenderEvent;
using engine::RenderTarget;
using RenderResourcesTest = WorldTest;

TEST_F(RenderResourcesTest, MaterialsKeepEachKindOfPropertyAndCopyThemWithKeywords) {
  const auto shader = engine::Shader::Create("Glow", 4);
  const auto material = engine::Material::Create(shader);
  const std::int32_t id = engine::Shader::PropertyToId("_Value");
  material->SetFloat(id, 2);
  // A property id holds one value of one kind. The float 2 is not converted to the int 2.
  EXPECT_EQ(material->GetInt(id), 0) << "another kind reads as zero";
  material->SetVector(id, {1, 2, 3, 4});
  EXPECT_EQ(material->GetFloat(id), 0) << "a set replaces the value whatever its kind";
  material->SetVectorArray(engine::Shader::PropertyToId("_Corners"), {{1, 0, 0, 0}, {0, 1, 0, 0}});
  material->EnableKeyword("GLOW");
  // Enabling twice must still leave one entry, as the copy's keyword list shows below.
  material->EnableKeyword("GLOW");
  EXPECT_TRUE(material->SetPass(3));
  // Four passes are numbered 0 to 3. A refused pass leaves the current one alone, so the copy
  // still reports 3.
  EXPECT_FALSE(material->SetPass(4));

  const auto copy = engine::Material::CreateCopy(*material);
  // Done after the copy was made, so a keyword list shared by the two would lose GLOW in the copy
  // as well.
  material->DisableKeyword("GLOW");
  EXPECT_EQ(copy->GetVector(id), engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(copy->GetVectorArray(engine::Shader::PropertyToId("_Corners")).size(), 2u);
  EXPECT_EQ(copy->shaderKeywords, std::vector<std::string>{"GLOW"});
  EXPECT_EQ(copy->currentPass(), 3);
  EXPECT_EQ(copy->shader, shader);
}

TEST_F(RenderResourcesTest, ShadersAreFoundByNameUntilDestroyed) {
  const auto shader = engine::Shader::Create("Hidden/Blur", 2, false);
  EXPECT_EQ(engine::Shader::Find("Hidden/Blur"), shader);
  EXPECT_FALSE(engine::Shader::Find("Hidden/Missing"));
  // The lookup must forget the shader at once, as no frame is stepped before the next search.
  engine::DestroyImmediate(shader);
  EXPECT_FALSE(engine::Shader::Find("Hidden/Blur"));
}

TEST_F(RenderResourcesTest, FilterCopiesItsMeshOnFirstAccess) {
  const auto shared = engine::CreateAsset<engine::Mesh>("Quad");
  shared->vertices = {{-1, 0, 2}, {1, 3, 0}};
  shared->RecalculateBounds();
  const auto filter = Spawn<engine::MeshFilter>("Quad", [&](engine::MeshFilter& f) { f.sharedMesh = shared; });
  // The first call makes the copy and also puts it in `sharedMesh`, so later calls return that
  // same mesh instead of copying again.
  const auto own = filter->mesh();
  own->vertices.clear();
  EXPECT_EQ(filter->mesh(), own);
  EXPECT_EQ(filter->sharedMesh, own);
  EXPECT_EQ(shared->vertices.size(), 2u);
  // The centre is halfway between the two vertices: (-1+1)/2 = 0, (0+3)/2 = 1.5, (2+0)/2 = 1.
  EXPECT_EQ(shared->bounds.center, engine::Vector3(0, 1.5f, 1));
}

TEST_F(RenderResourcesTest, CameraPixelSizeRoundsTheViewportOfTheScreen) {
  struct Case {
    engine::Resolution screen;
    engine::ViewportRect rect;
    int width, height;
  };
  // Sizes are rounded to the nearest pixel, with halves going up: 2436 * 0.821 = 1999.96 gives
  // 2000, 101 * 0.5 = 50.5 gives 51. The result is kept between 1 and 1 << 24, so an empty
  // viewport still has one pixel, a huge one cannot overflow an int, and NaN gives 1.
  const Case cases[] = {
      {{2048, 1536}, {0, 0.125f, 1, 0.75f}, 2048, 1152},
      {{2436, 1125}, {0.0895f, 0, 0.821f, 1}, 2000, 1125},
      {{101, 51}, {0, 0, 0.5f, 0.5f}, 51, 26},
      {{100, 100}, {0, 0, 0, 0}, 1, 1},
      {{100, 100}, {0, 0, 1e30f, std::numeric_limits<float>::quiet_NaN()}, 1 << 24, 1},
  };
  const auto camera = Spawn<engine::Camera>();
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.screen);
    camera->rect = c.rect;
    EXPECT_EQ(camera->pixelWidth(), c.width);
    EXPECT_EQ(camera->pixelHeight(), c.height);
  }
}

TEST_F(RenderResourcesTest, TemporariesAreReusedAndCountedApartFromLiveTextures) {
  const auto kept = engine::RenderTexture::Create(64, 64, 0);
  const auto first = engine::RenderTexture::GetTemporary(32, 32);
  engine::RenderTexture::ReleaseTemporary(first);
  // The size matches the texture just released, so that one is handed out again. The 16 by 32
  // request below cannot use it.
  const auto second = engine::RenderTexture::GetTemporary(32, 32);
  const auto other = engine::RenderTexture::GetTemporary(16, 32);
  EXPECT_EQ(second, first);
  EXPECT_NE(other, first);
  // These are `second` and `other`. Only `kept` counts as live, and it stops counting on `Release`
  // although the reference to it is still held.
  EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 2);
  EXPECT_EQ(engine::RenderTexture::liveCount(), 1);
  kept->Release();
  EXPECT_EQ(engine::RenderTexture::liveCount(), 0);
}

/// Records what its image step gets.
class ProbeEffect : public engine::Behaviour {
 public:
  ImageEffect imageEffect() const override { return opaque ? ImageEffect::Opaque : ImageEffect::Final; }
  void OnPreRender() override { log->push_back(name() + " pre-render"); }
  void OnRenderImage(engine::Ref<engine::RenderTexture> source, engine::Ref<engine::RenderTexture> destination) override {
    log->push_back(name() + (opaque ? " opaque" : " final"));
    // An effect has to pass the image on itself, since the destination is what follows in the
    // chain.
    engine::Graphics::Blit(source, destination);
  }

  bool opaque = false;
  // Not owned. It has to be set in the initialiser given to `AddComponent`, because the callbacks
  // use it unchecked.
  std::vector<std::string>* log = nullptr;
};

TEST_F(RenderResourcesTest, FrameRunsCamerasByDepthWithBuffersAndEffectsInOrder) {
  std::vector<std::string> calls;
  const auto front = engine::GameObject::Create("Front");
  const auto frontCamera = front->AddComponent<engine::Camera>([](engine::Camera& c) { c.depth = 5; });
  front->AddComponent<ProbeEffect>([&](ProbeEffect& e) { e.log = &calls; });
  // Added after the final effect, yet its image step must run first: the stage decides, not the
  // order of the components. The pre-render calls have no such stages.
  front->AddComponent<ProbeEffect>([&](ProbeEffect& e) { e.log = &calls; e.opaque = true; });
  const auto back = engine::GameObject::Create("Back");
  back->AddComponent<engine::Camera>([](engine::Camera& c) { c.depth = -1; });
  engine::GameObject::Create("Off")->AddComponent<engine::Camera>()->SetEnabled(false);

  const auto renderer = Spawn<engine::MeshRenderer>("Box");
  const auto material = engine::Material::Create(engine::Shader::Create("Flat"));
  const auto late = engine::CommandBuffer::Create("Late");
  late->SetGlobalFloat(engine::Shader::PropertyToId("_Level"), 0.5f);
  const auto early = engine::CommandBuffer::Create("Early");
  early->DrawRenderer(renderer, material, 1, 0);
  frontCamera->AddCommandBuffer(engine::CameraEvent::AfterEverything, late);
  // Added after Late but expected before it, because the camera event decides when a buffer runs.
  frontCamera->AddCommandBuffer(engine::CameraEvent::BeforeImageEffectsOpaque, early);

  const auto light = Spawn<engine::Light>("Sun", [](engine::Light& l) { l.shadows = engine::LightShadows::Hard; });
  const auto shadowBuffer = engine::CommandBuffer::Create("Shadows");
  // At AfterShadowMap the active target is the light's shadow map, so this publishes that map
  // under a global name, as checked below.
  shadowBuffer->SetGlobalTexture(engine::Shader::PropertyToId("_ShadowMap"), RenderTarget::Kind::CurrentActive);
  light->AddCommandBuffer(engine::LightEvent::AfterShadowMap, shadowBuffer);

  Step();
  const engine::FrameRecord& record = engine::Graphics::lastFrame();
  std::vector<std::string> seen;
  for (const RenderEvent& event : record.events) {
    // Only camera starts and commands are kept, so the list shows which camera each buffer ran
    // under. The disabled camera must not appear in it.
    if (event.kind == RenderEvent::Kind::BeginCamera || event.kind == RenderEvent::Kind::Command) seen.push_back(event.name);
  }
  // A shadowed light runs its buffers in every camera's render.
  EXPECT_THAT(seen, testing::ElementsAre("Back", "Shadows", "Front", "Shadows", "Early", "Late"));
  EXPECT_THAT(calls, testing::ElementsAre("Front pre-render", "Front pre-render", "Front opaque", "Front final"));
  EXPECT_EQ(engine::Shader::GetGlobalTexture(engine::Shader::PropertyToId("_ShadowMap")), light->shadowMap());
  EXPECT_EQ(engine::Shader::GetGlobalFloat(engine::Shader::PropertyToId("_Level")), 0.5f);
  EXPECT_EQ(record.Of(RenderEvent::Kind::ImageEffect).size(), 2u);
  EXPECT_EQ(record.temporaries, 0) << "the engine gives its images back";
  EXPECT_FALSE(engine::Camera::current());

  // A destroyed renderer is left out, and said so, frame after frame.
  engine::DestroyImmediate(&renderer->gameObject());
  Step();
  const auto skipped = engine::Graphics::lastFrame().Of(RenderEvent::Kind::Skipped);
  ASSERT_EQ(skipped.size(), 1u);
  // The event bears the name of the buffer that held the command, not that of the renderer.
  EXPECT_EQ(skipped.front()->name, "Early");
  EXPECT_EQ(log.Count("left out a command whose renderer is gone"), 1);
}

TEST_F(RenderResourcesTest, ImmediateBlitKeepsTheMaterialAsItWasThen) {
  const auto material = engine::Material::Create(engine::Shader::Create("Blur", 2));
  const std::int32_t offsets = engine::Shader::PropertyToId("_Offsets");
  material->SetVector(offsets, {1, -1, 0, 0});
  engine::Graphics::Blit(nullptr, nullptr, material, 0);
  // Both blits run in the `Step` below. Had the first kept a mere reference to the material, it
  // would show 2, -2 too.
  material->SetVector(offsets, {2, -2, 0, 0});
  engine::Graphics::Blit(nullptr, nullptr, material, 1);
  Step();
  const auto blits = engine::Graphics::lastFrame().Of(RenderEvent::Kind::Blit);
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_EQ(blits[0]->material->GetVector(offsets), engine::Vector4(1, -1, 0, 0));
  EXPECT_EQ(blits[1]->material->GetVector(offsets), engine::Vector4(2, -2, 0, 0));
  // A null destination stands for the camera's target.
  EXPECT_EQ(blits[1]->destination.kind, RenderTarget::Kind::CameraTarget);
}

}  // namespace
