#include "scene/blend_shape_fades.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

TEST_F(WorldTest, CustomBlendSystemIsReadyFromWakingWhereTheBaseNeverIs) {
  const Ref<BlendSystem> plain = Spawn<BlendSystem>();
  const Ref<CustomBlendSystem> custom = Spawn<CustomBlendSystem>();
  EXPECT_FALSE(plain->isReady());
  EXPECT_TRUE(custom->isReady());

  const Ref<LipSync> lips = Spawn<LipSync>();
  EXPECT_FALSE(lips->isReady());
  lips->blendSystem = plain;
  EXPECT_FALSE(lips->isReady());
  lips->blendSystem = custom;
  EXPECT_TRUE(lips->isReady());
}

}  // namespace
