/*
 * Checks that `materials` gives a renderer its own copies, made once, with empty slots left empty.
 * The copies die with the renderer, while the shared material they came from lives on.
 */
#include "engine/rendering/renderer.h"

#include "tests/support/world_test.h"

namespace {

using RendererTest = WorldTest;

TEST_F(RendererTest, OwnMaterialsAreCopiedOnceAndGoWithTheRenderer) {
  const auto shared = engine::CreateAsset<engine::Material>();
  shared->shader = engine::CreateAsset<engine::Shader>("Lit");
  const auto renderer = Spawn<engine::Renderer>();
  renderer->sharedMaterials = {shared, nullptr};

  const auto own = renderer->materials().at(0);
  own->color.a = 0;
  EXPECT_EQ(own->shader->name(), "Lit");
  EXPECT_EQ(shared->color.a, 1);
  EXPECT_THAT(renderer->materials(), testing::ElementsAre(own, nullptr));

  engine::Destroy(renderer);
  // `Destroy` takes effect during the step.
  Step();
  EXPECT_FALSE(own);
  EXPECT_TRUE(shared);
}

}  // namespace
