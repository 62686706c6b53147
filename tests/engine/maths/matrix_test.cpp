#include <limits>

#include "engine/maths/matrix.h"
#include "engine/maths/noise.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

/// Where a clip-space point lands: x, y and depth after the division by w.
Vector3 Project(const Matrix4x4& projection, Vector3 view) {
  const Vector4 clip = projection * Vector4(view, 1);
  return Vector3(clip) / clip.w;
}

TEST(Matrix, TrsScalesThenTurnsThenMovesAndInvertsBack) {
  const Matrix4x4 m = TRS({1, 2, 3}, Euler({0, 90, 0}), {2, 3, 4});
  // X scaled by 2, then a quarter turn about Y takes it to -Z.
  EXPECT_THAT(MultiplyPoint3x4(m, {1, 0, 0}), IsNear(Vector3{1, 2, 1}, 1e-5f));
  EXPECT_THAT(MultiplyPoint3x4(m, {0, 1, 0}), IsNear(Vector3{1, 5, 3}, 1e-5f));
  EXPECT_THAT(MultiplyVector(m, {0, 0, 1}), IsNear(Vector3{4, 0, 0}, 1e-5f));
  EXPECT_THAT(MultiplyPoint3x4(Inverse(m), {1, 2, 1}), IsNear(Vector3{1, 0, 0}, 1e-5f));
  EXPECT_EQ(Inverse(Matrix4x4(0.0f)), Matrix4x4(0.0f));
}

TEST(Matrix, MultiplyPoint3x4IgnoresTheBottomRow) {
  Matrix4x4 m(1.0f);
  m[0][3] = 5;  // A projective row that a full multiplication would divide by.
  m[3] = {1, 1, 1, 7};
  EXPECT_THAT(MultiplyPoint3x4(m, {1, 2, 3}), IsAt(2, 3, 4));
}

TEST(Matrix, PerspectiveMapsNearAndFarInBothConventions) {
  const Matrix4x4 projection = Perspective(90, 2, 1, 11);
  struct Case {
    ProjectionConvention convention;
    float nearDepth, farDepth, ySign;
  };
  for (const auto& [convention, nearDepth, farDepth, ySign] :
       {Case{ProjectionConvention::kUnchanged, -1, 1, 1}, Case{ProjectionConvention::kFlippedReversed, 1, 0, -1}}) {
    const Matrix4x4 m = ProjectionForTexture(projection, convention);
    EXPECT_NEAR(Project(m, {0, 0, -1}).z, nearDepth, 1e-5f);
    EXPECT_NEAR(Project(m, {0, 0, -11}).z, farDepth, 1e-5f);
    // At 90 degrees the top edge at distance 4 is 4 up; aspect 2 puts the right edge 8 across.
    EXPECT_THAT(Project(m, {8, 4, -4}), IsNear(Vector3{1, ySign, Project(m, {0, 0, -4}).z}, 1e-5f));
  }
  // A near plane of 0, as a spot light's cookie projection has it, stays finite.
  EXPECT_TRUE(IsFinite(Project(Perspective(30, 1, 0, 1), {0, 0, -0.5f})));
}

TEST(Noise, PerlinIsSmoothBoundedAndFixed) {
  float low = 1;
  float high = 0;
  for (int i = 0; i < 20000; ++i) {
    const float x = static_cast<float>(i % 200) * 0.137f - 7;
    const float y = static_cast<float>(i / 200) * 0.291f - 11;
    const float value = PerlinNoise(x, y);
    low = std::min(low, value);
    high = std::max(high, value);
    EXPECT_LT(std::abs(PerlinNoise(x + 1e-3f, y) - value), 0.01f);
  }
  EXPECT_GE(low, 0.0f);
  EXPECT_LE(high, 1.0f);
  EXPECT_LT(low, 0.2f);
  EXPECT_GT(high, 0.8f);
  EXPECT_EQ(PerlinNoise(3, -4), 0.5f);
  EXPECT_EQ(PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 0), 0.5f);
  // The exact values, so that a change of table or argument order shows.
  EXPECT_NE(PerlinNoise(0.3f, 0.7f), PerlinNoise(0.7f, 0.3f));
  EXPECT_FLOAT_EQ(PerlinNoise(0.3f, 0.7f), 0.73926377f);
  EXPECT_FLOAT_EQ(PerlinNoise(12.5f, -3.25f), 0.59149575f);
}

TEST_F(WorldTest, ViewportCornersLieOnTheFarPlane) {
  Screen::SetResolution({200, 100});
  const Ref<Camera> camera = Spawn<Camera>("Camera", [](Camera& c) {
    c.fieldOfView = 90;
    c.transform().SetPosition({1, 0, 0});
  });
  EXPECT_THAT(camera->ViewportToWorldPoint({0, 0, 10}), IsNear(Vector3(-19, -10, 10), 1e-4f));
  EXPECT_THAT(camera->ViewportToWorldPoint({1, 1, 10}), IsNear(Vector3(21, 10, 10), 1e-4f));
  EXPECT_THAT(camera->ViewportToWorldPoint({0.5f, 0.5f, 2}), IsNear(Vector3(1, 0, 2), 1e-5f));
}

}  // namespace
