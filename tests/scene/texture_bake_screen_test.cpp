/*
 * Drives the texture bake demo through its own GUI and checks what it asks of the bakers. The
 * fixture spawns a texture baker with two objects, puts a mesh baker below it and points the
 * screen at the texture baker's object. A test steps one frame so that the captions exist, clicks
 * a button, then reads the bakers' call lists, the screen's result and the log.
 */
#include "scene/texture_bake_screen.h"

#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/rendering/screen.h"
#include "scene/config.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using testing::ElementsAre;

class TextureBakeScreenTest : public WorldTest {
 protected:
  TextureBakeScreenTest() {
    engine::Screen::SetResolution({800, 600});
    textureBaker->objectsToCombine = {engine::GameObject::Create("Crate"), engine::GameObject::Create("Barrel")};
    meshBaker = engine::GameObject::Create("Combined", &textureBaker->transform())->AddComponent<engine::MeshBaker>();
  }

  /// Clicks the GUI button with that caption: down in one frame, up in the next.
  void Press(std::string_view caption) {
    // The caption must already be drawn, so the tests step once before calling Press. A failed
    // ASSERT leaves only Press, not the test that called it.
    const auto found = std::ranges::find(engine::Gui::labels(), caption, &engine::GuiLabel::text);
    ASSERT_NE(found, engine::Gui::labels().end()) << caption;
    const engine::Rect rect = found->rect;
    // GUI y runs down from the top and mouse y up from the bottom. The 600 must match the height
    // set in the fixture: a rect at y 40 is clicked at 559, one pixel inside it.
    engine::InputDevice::MoveMouse({rect.x + 1, 600 - rect.y - 1});
    engine::InputDevice::Press(engine::Key::Mouse0);
    Step();
    engine::InputDevice::Release(engine::Key::Mouse0);
    Step();
  }

  // Member initialisers run before the constructor body and in declaration order, so the baker
  // must stay above the screen, whose callback reads it.
  Ref<engine::TextureBaker> textureBaker = Spawn<engine::TextureBaker>("Bakery");
  Ref<engine::MeshBaker> meshBaker;
  Ref<RuntimeTextureBakeDemo> screen =
      Spawn<RuntimeTextureBakeDemo>("Screen", [this](RuntimeTextureBakeDemo& s) { s.Target = &textureBaker->gameObject(); });
};

TEST_F(TextureBakeScreenTest, ImmediateBakeCombinesTheObjectsInOneFrame) {
  Step();
  EXPECT_EQ(engine::Gui::labels().at(0).text, fmt::format("{}0", config::kBakeLabel));
  Press(config::kBakeNowCaption);
  EXPECT_THAT(textureBaker->calls, ElementsAre("CreateAtlases"));
  EXPECT_THAT(meshBaker->calls, ElementsAre("ClearMesh", "AddDeleteGameObjects 2 0 true", "Apply"));
  EXPECT_EQ(meshBaker->textureBakeResults, textureBaker->textureBakeResults);
  EXPECT_TRUE(textureBaker->resultMaterial);
  EXPECT_EQ(screen->ElapsedTime, 0) << "real time stands still within a frame";
}

TEST_F(TextureBakeScreenTest, BakeOverFramesCallsBackWhetherOrNotItSucceeded) {
  for (const bool succeeds : {true, false}) {
    textureBaker->succeeds = succeeds;
    meshBaker->calls.clear();
    Step();
    Press(config::kBakeOverFramesCaption);
    EXPECT_EQ(textureBaker->calls.back(), std::string("CreateAtlasesCoroutine false 0.01"));
    // The log is not emptied between passes, so the failing second pass starts from the first
    // one's line: 1 before its callback, 2 after.
    EXPECT_EQ(log.Count(config::kAtlasesBuiltLine), succeeds ? 0 : 1);
    Step(textureBaker->framesToBake);
    EXPECT_EQ(log.Count(config::kAtlasesBuiltLine), succeeds ? 1 : 2);
    EXPECT_EQ(log.Count(config::kBakeDoneLine), succeeds ? 1 : 2);
    EXPECT_EQ(screen->result().success, succeeds);
    EXPECT_EQ(meshBaker->calls.size(), succeeds ? 3u : 0u) << "a failed bake builds no mesh";
  }
}

TEST_F(TextureBakeScreenTest, TargetWithoutBakersIsAnErrorNotACrash) {
  screen->Target = engine::GameObject::Create("Empty");
  Step();
  Press(config::kBakeNowCaption);
  EXPECT_EQ(log.Count(config::kBakersMissingLine), 1);
  EXPECT_TRUE(TakeUnhandledErrors().empty());
}

}  // namespace
