/*
 * Pins down how the maths helpers and Random behave at their edges: zero vectors, opposite
 * directions, NaN, factors outside 0 to 1 and empty ranges. Random draws from shared state, so the
 * tests that compare draws seed it first.
 */
#include <limits>
#include <set>

#include "engine/maths/random.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

TEST(Maths, LookRotationPointsForwardEvenStraightUp) {
  // Straight up and straight down are the hard cases, since the direction is then parallel to the
  // up axis and gives no sideways axis.
  for (const Vector3& direction : {Vector3(1, 2, -3), kUp, -kUp, -kForward}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction), 1e-5f));
  }
  EXPECT_THAT(LookRotation(kRight) * kUp, IsAt(0, 1, 0));
  // A zero direction has nothing to look along and leaves forward as it is.
  EXPECT_THAT(LookRotation({}) * kForward, IsAt(0, 0, 1));
}

TEST(Maths, RotateTowardsIsLimitedAndStaysLevelWhenTurningRound) {
  const float quarter = 90 * kDegreesToRadians;
  // A third of a quarter turn is 30 degrees, so x is -sin 30 = -0.5 and z is cos 30 = 0.866. The
  // target's length of 5 plays no part.
  EXPECT_THAT(RotateTowards(kForward, {-5, 0, 0}, quarter / 3), IsAt(-0.5f, 0, 0.8660254f));
  EXPECT_THAT(RotateTowards(kForward, {-5, 0, 0}, quarter * 2), IsAt(-1, 0, 0));
  // Between opposite directions any plane would do; the turn must stay level and pass through +X.
  EXPECT_THAT(RotateTowards(kForward, -kForward, quarter), IsAt(1, 0, 0));
  EXPECT_THAT(RotateTowards(kForward, {}, quarter), IsAt(0, 0, 1));
}

TEST(Maths, TruncationSaturates) {
  EXPECT_EQ(TruncateToInt(-2.9f), -2);
  // A plain cast of a float outside the integer's range is undefined in C++, so the limits have to
  // be applied first.
  EXPECT_EQ(TruncateToInt(1e20f), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(TruncateToInt(-1e20f), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(TruncateToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Maths, LerpsClampTheirFactorAndNlerpTakesTheShorterArc) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Between 2 and 6 a factor of 0.25 gives 2 + 4 * 0.25 = 3, and NaN counts as 0.
  const std::pair<float, float> factors[] = {{-1, 2}, {0, 2}, {0.25f, 3}, {1, 6}, {7, 6}, {nan, 2}};
  for (const auto& [t, expected] : factors) {
    EXPECT_EQ(Lerp(2.0f, 6.0f, t), expected) << t;
    EXPECT_EQ(Lerp(Vector3(2, 0, 0), Vector3(6, 4, 0), t).x, expected) << t;
  }
  const Quaternion a = Euler({0, 10, 0});
  const Quaternion b = Euler({0, 50, 0});
  EXPECT_NEAR(glm::angle(Nlerp(a, b, 0.5f) * glm::inverse(Euler({0, 30, 0}))), 0, 1e-3f);
  // The same rotation written with the opposite sign still blends the short way.
  EXPECT_NEAR(glm::angle(Nlerp(a, -b, 0.5f) * glm::inverse(Euler({0, 30, 0}))), 0, 1e-3f);
  EXPECT_NEAR(glm::length(Nlerp(a, b, 0.3f)), 1, 1e-6f);
  EXPECT_EQ(Nlerp(a, b, 5), Nlerp(a, b, 1));
  EXPECT_EQ(Nlerp(Quaternion(0, 0, 0, 0), Quaternion(0, 0, 0, 0), 0.5f), Quaternion{});
}

TEST(Random, RangesKeepTheirBoundsAndASeedRepeats) {
  std::set<std::int64_t> seen;
  for (int i = 0; i < 200; ++i) {
    // The upper bound is left out, so only -1, 0 and 1 can turn up; 200 draws make missing one of
    // them next to impossible.
    seen.insert(Random::RangeInt(-1, 2));
    EXPECT_THAT(Random::Range(2, 3), testing::FloatNear(2.5f, 0.5f));
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // A range whose end lies below its start gives the start.
  EXPECT_EQ(Random::RangeInt(5, 2), 5);

  Random::Seed(7);
  const float first = Random::Range(0, 1);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(0, 1), first);
}

TEST(Maths, InterpolationsClampTheirFactorAndNlerpTakesTheShorterArc) {
  EXPECT_EQ(Lerp(2, 4, 0.25f), 2.5f);
  EXPECT_EQ(Lerp(2, 4, 7), 4);
  EXPECT_EQ(Lerp(2, 4, std::numeric_limits<float>::quiet_NaN()), 2);
  EXPECT_THAT(Lerp(Vector3{}, {4, 0, 8}, -1), IsAt(0, 0, 0));
  EXPECT_EQ(InverseLerp(2, 6, 3), 0.25f);
  EXPECT_EQ(InverseLerp(2, 6, 9), 1);
  EXPECT_EQ(InverseLerp(3, 3, 9), 0) << "equal ends";

  const Quaternion quarter = Euler({0, 90, 0});
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  EXPECT_LT(1 - std::abs(glm::dot(Nlerp({}, quarter, 0.5f), Euler({0, 45, 0}))), 1e-6f);
  EXPECT_LT(1 - std::abs(glm::dot(Nlerp({}, -quarter, 0.5f), Euler({0, 45, 0}))), 1e-6f) << "shorter arc";
  EXPECT_LT(1 - glm::dot(Nlerp({}, quarter, 2), quarter), 1e-6f);
  EXPECT_EQ(Nlerp({}, Quaternion(0, 0, 0, 0), 1), Quaternion{});
}

TEST(Maths, EulerAnglesUndoEulerWithinATurn) {
  for (const Vector3& degrees :
       {Vector3{10, 20, 30}, Vector3{350, 0, 5}, Vector3{0, 270, 0}, Vector3{45, 180, 300}}) {
    EXPECT_THAT(EulerAngles(Euler(degrees)), IsNear(degrees, 1e-3f));
  }
  // Angles come back from 0 up to 360, so -10 reads as 350.
  EXPECT_THAT(EulerAngles(Euler({-10, -20, 0})), IsNear(Vector3{350, 340, 0}, 1e-3f));
  // At a pitch of 90 degrees yaw and roll turn about the same axis, so the angles may differ and
  // only the rotations are compared.
  const Quaternion upright = Euler({90, 30, 20});
  EXPECT_LT(1 - std::abs(glm::dot(Euler(EulerAngles(upright)), upright)), 1e-5f) << "straight up";
}

TEST(Random, RotationsAreWholeAndRepeatWithASeed) {
  Random::Seed(3);
  const Quaternion first = Random::Rotation();
  EXPECT_NEAR(glm::length(first), 1, 1e-6f);
  EXPECT_NE(Random::Rotation(), first);
  Random::Seed(3);
  EXPECT_EQ(Random::Rotation(), first);
}

}  // namespace
