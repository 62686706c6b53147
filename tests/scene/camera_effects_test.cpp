/*
 * Renders frames through the camera effects and checks the commands and blits recorded for the
 * last frame. The glow draws tagged hotspot parts as silhouettes into a texture through a command
 * buffer, then blurs that texture and composites it over the image. It does so only while
 * something is registered with the quality manager; otherwise it copies the image. Anti-aliasing
 * is a separate effect on the same camera, which the manager can switch off. Shaders and the
 * rendering path have to be set up before an effect is spawned, because it reads them when it is
 * enabled.
 */
#include "scene/camera_effects.h"

#include "core/persistence/quality_settings_manager.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "interaction/config.h"
#include "interaction/hotspot.h"
#include "scene/config.h"
#include "scene/image_effects.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using engine::RenderEvent;
using testing::ElementsAre;

/// A camera with the glow, both of its shaders and a quality manager with the anti-aliasing's shader.
class CameraEffectsTest : public WorldTest {
 protected:
  // The quality manager is a member with an initialiser, so it already exists when its shader is
  // set here. Both glow shaders must exist before MakeGlow; without them the effect turns itself
  // inactive.
  CameraEffectsTest() {
    engine::Screen::SetResolution({2048, 1536});
    engine::Shader::Create(std::string(config::kHighlightBlurShader), 2);
    engine::Shader::Create(std::string(config::kHighlightCompositeShader), 4);
    quality->shader = engine::Shader::Create("Hidden/FXAA");
  }

  Ref<CameraCommandBufferEffect> MakeGlow(int iterations = 2) {
    auto glow = Spawn<CameraCommandBufferEffect>("Main Camera", [&](CameraCommandBufferEffect& g) {
      g.BlurIterations = iterations;
    });
    return glow;
  }

  /// A hotspot whose child is drawn with the materials, by a mesh of that many sub-meshes; tagged and
  /// registered as a highlighted hotspot is, at highlight level 0.
  Ref<engine::MeshRenderer> MakeHighlighted(std::vector<Ref<engine::Material>> materials, int subMeshes) {
    const auto hotspot = Spawn<Hotspot>("Gardener");
    const auto part = engine::GameObject::Create("Body", &hotspot->transform());
    const auto mesh = engine::CreateAsset<engine::Mesh>("Body");
    // One triangle for each sub-mesh is enough, since the tests look at the number of draws and
    // not at the picture.
    for (int i = 0; i < subMeshes; ++i) mesh->SetIndices(i, {0, 1, 2});
    part->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    const auto renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials = std::move(materials);
    // The tag marks the child for drawing, the Hotspot above it supplies the highlight level, and
    // the registration lets the glow compose at all.
    part->tag = std::string(config::kHighlightTag);
    quality->Register(hotspot);
    return renderer;
  }

  // The texture decides the keyword in the silhouette pass: a material with one is drawn with it
  // on, one without with it off.
  static Ref<engine::Material> Textured(bool withTexture) {
    const auto material = engine::Material::Create(engine::Shader::Create("Lit"));
    if (withTexture) material->mainTexture = engine::Texture2D::Create(4, 4, "Leaves");
    return material;
  }

  /// Each command that the glow's buffer ran in the last frame, in a word.
  static std::vector<std::string> BufferCommands() {
    std::vector<std::string> words;
    for (const RenderEvent* event : engine::Graphics::lastFrame().Of(RenderEvent::Kind::Command)) {
      // Takes only commands of the glow's own buffer, which carries the tag as its name.
      if (event->name != config::kHighlightTag) continue;
      words.push_back(std::visit(
          [](const auto& c) -> std::string {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, engine::SetRenderTargetCommand>) return "target";
            if constexpr (std::is_same_v<T, engine::ClearCommand>) return "clear";
            if constexpr (std::is_same_v<T, engine::SetGlobalTextureCommand>) return "texture";
            if constexpr (std::is_same_v<T, engine::SetKeywordCommand>) return c.enabled ? "on" : "off";
            if constexpr (std::is_same_v<T, engine::SetGlobalFloatCommand>) return fmt::format("level {:g}", c.value);
            if constexpr (std::is_same_v<T, engine::DrawRendererCommand>) return fmt::format("draw {}", c.subMesh);
            return "other";
          },
          *event->command));
    }
    return words;
  }

  /// The blits of the last frame: pass, material and the blur offsets' x where the material has them.
  static std::vector<std::string> Blits() {
    std::vector<std::string> blits;
    const std::int32_t offsets = engine::Shader::PropertyToId(config::kBlurOffsetsProperty);
    for (const RenderEvent* blit : engine::Graphics::lastFrame().Of(RenderEvent::Kind::Blit)) {
      // A blit without a material is a plain copy of the image.
      if (!blit->material) {
        blits.emplace_back("copy");
      } else if (blit->material->name == config::kHighlightBlurShader) {
        // The offset tells the blur rounds apart, since all of them use the same two passes.
        blits.push_back(fmt::format("blur {} at {:g}", blit->pass, blit->material->GetVector(offsets).x));
      } else {
        blits.push_back(fmt::format("{} {}", blit->material->name, blit->pass));
      }
    }
    return blits;
  }

  // Part of the fixture, so its initialiser runs before the constructor's body and each test
  // starts with a manager.
  Ref<QualitySettingsManager> quality = Spawn<QualitySettingsManager>("Quality");
};

TEST_F(CameraEffectsTest, EnablePreparesTheCameraAndBringsTheAntiAliasing) {
  // Set before the spawn, because the camera's depth mode is chosen when the effect is enabled.
  // The second glow, made after the switch to forward, is the one that asks for a depth texture.
  engine::Camera::playerRenderingPath = engine::RenderingPath::DeferredShading;
  const auto deferred = MakeGlow();
  EXPECT_EQ(deferred->GetComponent<engine::Camera>()->depthTextureMode, engine::kDepthTextureNone);
  engine::Camera::playerRenderingPath = engine::RenderingPath::Forward;
  const auto glow = MakeGlow();
  const auto camera = glow->GetComponent<engine::Camera>();
  EXPECT_EQ(camera->depthTextureMode, engine::kDepthTexture) << "only on the forward path";
  EXPECT_FALSE(camera->allowHDR || camera->allowMSAA);
  EXPECT_THAT(camera->GetCommandBuffers(engine::CameraEvent::BeforeImageEffectsOpaque), ElementsAre(glow->buffer()));
  EXPECT_EQ(glow->buffer()->name(), config::kHighlightTag);
  EXPECT_EQ(glow->silhouettes()->width, 2048);
  EXPECT_EQ(glow->silhouettes()->depthBits, 0);
  // Nothing here added this component: the glow brings it along on its own object.
  ASSERT_TRUE(glow->GetComponent<ScreenBlitEffect>());

  // Turns off the anti-aliasing alone; the glow stays enabled.
  quality->SetEffects(false);
  EXPECT_FALSE(glow->GetComponent<ScreenBlitEffect>()->enabled()) << "the switch follows the manager";
  EXPECT_TRUE(glow->enabled());

  // Held from before the effect is disabled, so that the references can show that the texture and
  // the material were destroyed and not just let go.
  const auto silhouettes = glow->silhouettes();
  const auto blur = glow->blurMaterial();
  glow->SetEnabled(false);
  EXPECT_EQ(camera->commandBufferCount(), 0);
  EXPECT_FALSE(silhouettes || blur);
}

TEST_F(CameraEffectsTest, SilhouettesDrawEverySubMeshWithTheLastMaterialForTheRest) {
  const auto glow = MakeGlow();
  // Two materials for three sub-meshes: sub-mesh 2 takes the last material again, so it is drawn
  // with the keyword off like sub-mesh 1.
  MakeHighlighted({Textured(true), Textured(false)}, 3);
  Step();
  // Level 0 is drawn all the same.
  EXPECT_THAT(BufferCommands(), ElementsAre("target", "clear",                       //
                                            "texture", "on", "level 0", "draw 0",  //
                                            "off", "level 0", "draw 1",            //
                                            "off", "level 0", "draw 2"));
  // The last command is the draw of sub-mesh 2. It uses the glow's composite material with pass 0,
  // not a material of the object itself.
  const auto draw = engine::Graphics::lastFrame().Of(RenderEvent::Kind::Command).back();
  const auto& command = std::get<engine::DrawRendererCommand>(*draw->command);
  EXPECT_EQ(command.material, glow->compositeMaterial());
  EXPECT_EQ(command.pass, 0);
}

TEST_F(CameraEffectsTest, SkipsTaggedObjectsWithoutMeshRendererMaterialsOrHotspot) {
  MakeGlow();
  // This one has a hotspot and is registered, but has no materials to draw with.
  MakeHighlighted({}, 2);
  // Has a mesh, a material and the tag, so the lack of a hotspot above it is what keeps it out.
  const auto stray = Spawn<engine::SkinnedMeshRenderer>("Stray");
  stray->sharedMesh = engine::CreateAsset<engine::Mesh>();
  // Gives the mesh one sub-mesh, though without indices, so the object is not passed over for
  // having none.
  stray->sharedMesh->SetIndices(0, {});
  stray->sharedMaterials = {Textured(false)};
  stray->gameObject().tag = std::string(config::kHighlightTag);
  // A mesh renderer gets its mesh from a filter, and here there is none.
  Spawn<engine::MeshRenderer>("No filter")->gameObject().tag = std::string(config::kHighlightTag);
  Step();
  // The buffer still sets and clears its target when there is nothing to draw, which leaves no old
  // silhouettes in the texture.
  EXPECT_THAT(BufferCommands(), ElementsAre("target", "clear"));
}

TEST_F(CameraEffectsTest, ComposeBlursBySpreadTimesRoundThenComposites) {
  struct Case {
    int iterations;
    std::vector<std::string> blits;
  };
  const std::string composite(config::kHighlightCompositeShader);
  // The first blur pair has offset 1 and is followed by composite pass 2. Each further round uses
  // 2 times its number, so two rounds give 2 and 4, and composite pass 3 ends the frame. With no
  // rounds the two composites follow each other directly.
  const Case cases[] = {
      {0, {"blur 0 at 1", "blur 1 at 1", composite + " 2", composite + " 3"}},
      {2,
       {"blur 0 at 1", "blur 1 at 1", composite + " 2", "blur 0 at 2", "blur 1 at 2", "blur 0 at 4", "blur 1 at 4",
        composite + " 3"}},
  };
  for (const Case& c : cases) {
    const auto glow = MakeGlow(c.iterations);
    // Any registered object opens the gate, so no hotspot is needed to test the blits.
    quality->Register(glow);
    // Keeps the anti-aliasing's own blit out of the list.
    quality->SetEffects(false);
    Step();
    EXPECT_THAT(Blits(), testing::ElementsAreArray(c.blits)) << c.iterations;
    const RenderEvent* last = engine::Graphics::lastFrame().Of(RenderEvent::Kind::Blit).back();
    EXPECT_EQ(last->material->GetColor(engine::Shader::PropertyToId(config::kHighlightTintProperty)),
              (engine::Color{0.6f, 1, 0.9f, 1}));
    EXPECT_EQ(last->material->GetFloat(engine::Shader::PropertyToId(config::kCompositeValueProperty)), 5);
    EXPECT_EQ(last->source.texture->filterMode, engine::FilterMode::Bilinear);
    // The blur's temporary textures have all been given back by the end of the frame.
    EXPECT_EQ(engine::Graphics::lastFrame().temporaries, 0);
    EXPECT_GT(glow->silhouettes()->discards, 0);
    // Leaves one camera for the next case, as a second glow would add its blits to the same frame.
    engine::DestroyImmediate(&glow->gameObject());
  }
}

TEST_F(CameraEffectsTest, GatedOffCopiesTheImageAndKeepsRunningTheLastBuffer) {
  MakeGlow();
  const auto renderer = MakeHighlighted({Textured(false)}, 1);
  quality->SetEffects(false);
  // This frame records the draw into the buffer. After the hotspot is unregistered the buffer is
  // no longer rebuilt, so the next frame runs these same commands again.
  Step();
  quality->Unregister(renderer->gameObject().transform().parent()->gameObject().GetComponent<Hotspot>());
  engine::DestroyImmediate(&renderer->gameObject());
  Step();
  EXPECT_THAT(Blits(), ElementsAre("copy"));
  // "draw 0" is gone because the recorded renderer was destroyed: the engine reports that draw as
  // skipped, while the keyword and the level before it still run.
  EXPECT_THAT(BufferCommands(), ElementsAre("target", "clear", "off", "level 0"));
  EXPECT_EQ(engine::Graphics::lastFrame().Of(RenderEvent::Kind::Skipped).size(), 1u) << "the dead renderer";
}

TEST_F(CameraEffectsTest, ResizeReplacesTheSilhouetteTextureWithoutLeavingTheOld) {
  const auto glow = MakeGlow();
  quality->Register(glow);
  Step();
  // Keeps a reference to the old texture to show that it is destroyed by the resize.
  const auto first = glow->silhouettes();
  const std::int32_t live = engine::Graphics::lastFrame().liveRenderTextures;
  engine::Screen::SetResolution({1024, 768});
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(glow->silhouettes()->width, 1024);
  // The same number as before: a new texture was made and the old one released, so repeated
  // resizes do not pile up.
  EXPECT_EQ(engine::Graphics::lastFrame().liveRenderTextures, live);
}

TEST_F(CameraEffectsTest, MissingShaderSaysSoOnceAndCopiesTheImageForGood) {
  // Done before the glow is spawned, so the lookup fails when it is enabled.
  engine::DestroyImmediate(engine::Shader::Find(config::kHighlightCompositeShader));
  const auto glow = MakeGlow();
  quality->Register(glow);
  quality->SetEffects(false);
  // Two frames, so that a line logged in each frame would be counted twice.
  Step(2);
  EXPECT_EQ(log.Count(config::kHighlightShaderMissingLine), 1);
  EXPECT_FALSE(glow->isActive());
  // The component stays enabled and goes on passing the image through; only its active flag is
  // cleared.
  EXPECT_TRUE(glow->enabled());
  EXPECT_THAT(Blits(), ElementsAre("copy"));

  engine::Shader::Create(std::string(config::kHighlightCompositeShader));
  glow->SetEnabled(false);
  // The shader exists again by now, yet enabling the effect a second time does not set the flag.
  glow->SetEnabled(true);
  Step();
  EXPECT_FALSE(glow->isActive()) << "a cleared flag stays cleared";
}

TEST_F(CameraEffectsTest, AntiAliasingPassesTheScreensTexelSizes) {
  struct Case {
    engine::Resolution screen;
    engine::Vector4 texel, scaled;
  };
  // The first vector is 1/width and 1/height; the scaled one is twice that, followed by half of
  // it. For 1000 by 500 that is 0.001 and 0.002, then 0.002, 0.004, 0.0005 and 0.001.
  const Case cases[] = {
      {{2048, 1536}, {1 / 2048.f, 1 / 1536.f, 0, 0}, {2 / 2048.f, 2 / 1536.f, 0.5f / 2048, 0.5f / 1536}},
      {{1000, 500}, {0.001f, 0.002f, 0, 0}, {0.002f, 0.004f, 0.0005f, 0.001f}},
  };
  // The camera covers three quarters of the height, but the sizes come from the whole screen: 500
  // rows give 0.002, where the camera's 375 would give about 0.0027.
  const auto camera = Spawn<engine::Camera>("Camera", [](engine::Camera& c) { c.rect = {0, 0.125f, 1, 0.75f}; });
  camera->gameObject().AddComponent<ScreenBlitEffect>();
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.screen);
    Step();
    const auto blits = engine::Graphics::lastFrame().Of(RenderEvent::Kind::Blit);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0]->pass, -1);
    EXPECT_EQ(blits[0]->material->GetVector(engine::Shader::PropertyToId(config::kTexelSizeProperty)), c.texel);
    EXPECT_EQ(blits[0]->material->GetVector(engine::Shader::PropertyToId(config::kScaledTexelSizeProperty)), c.scaled);
  }
}

TEST_F(CameraEffectsTest, AntiAliasingWithoutAUsableShaderSwitchesOffAndPassesTheImage) {
  // No shader, a shader that cannot be used, and no manager at all. The last must stay last, since
  // the other two write to the manager.
  const std::function<void()> breaks[] = {
      [&] { quality->shader = nullptr; },
      [&] { quality->shader = engine::Shader::Create("Hidden/Old", 1, false); },
      [&] { engine::DestroyImmediate(quality); },
  };
  for (const auto& brake : breaks) {
    brake();
    const auto effect = Spawn<ScreenBlitEffect>();
    Step(2);
    EXPECT_FALSE(effect->enabled());
    // A disabled effect takes no part in the frame, so the image goes on without a blit from it.
    EXPECT_TRUE(engine::Graphics::lastFrame().Of(RenderEvent::Kind::ImageEffect).empty());
    engine::DestroyImmediate(&effect->gameObject());
  }
  // One line for each of the three cases, although each ran for two frames.
  EXPECT_EQ(log.Count(config::kAntiAliasingOffLine), 3);
}

TEST_F(CameraEffectsTest, ScreenShaderPassesItsFourValuesOrSwitchesOff) {
  // Spawned before its shader exists, so it is off at once, without a frame.
  const auto off = Spawn<ScreenShaderEffect>();
  EXPECT_FALSE(off->enabled());
  EXPECT_EQ(log.Count(config::kScreenShaderOffLine), 1);

  engine::Shader::Create(std::string(config::kScreenShader));
  // Only the third value is changed, so a mix-up in the order of the names would show in the list
  // below.
  Spawn<ScreenShaderEffect>("Camera", [](ScreenShaderEffect& e) { e.Value3 = 7; });
  Step();
  const auto blits = engine::Graphics::lastFrame().Of(RenderEvent::Kind::Blit);
  // The first effect stays off even though the shader exists now, so only the second one blits.
  ASSERT_EQ(blits.size(), 1u);
  std::vector<float> values;
  for (const auto name : config::kScreenShaderValues)
    values.push_back(blits[0]->material->GetFloat(engine::Shader::PropertyToId(name)));
  EXPECT_THAT(values, ElementsAre(0.01f, 1, 7, 1));
}

}  // namespace
