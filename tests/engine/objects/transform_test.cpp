/*
 * Checks how a child's pose follows from its parent's, and that the matrices agree with the point
 * conversions. Matrices and points are reached by separate calls, so a result is compared either
 * with the other route or with coordinates worked out by hand.
 */
#include "engine/maths/matrix.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using Transforms = WorldTest;

TEST_F(Transforms, ChildFollowsItsParentAndReparentingKeepsTheWorldPose) {
  Transform& parent = GameObject::Create("Parent")->transform();
  parent.localPosition = {1, 0, 0};
  parent.localRotation = Euler({0, 90, 0});
  parent.localScale = {2, 2, 2};
  Transform& child = GameObject::Create("Child", &parent)->transform();
  child.localPosition = {0, 0, 1};

  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0), and moved by
  // (1, 0, 0) to (3, 0, 0).
  EXPECT_THAT(child.position(), IsAt(3, 0, 0));
  EXPECT_THAT(child.forward(), IsAt(1, 0, 0));
  EXPECT_THAT(parent.InverseTransformPoint({3, 0, 0}), IsAt(0, 0, 1));

  child.SetParent(nullptr);
  EXPECT_THAT(child.localPosition, IsAt(3, 0, 0));
  EXPECT_THAT(child.localScale, IsAt(2, 2, 2));
  child.SetParent(&parent);
  EXPECT_THAT(child.localPosition, IsAt(0, 0, 1));
  EXPECT_THAT(child.localRotation * kForward, IsAt(0, 0, 1));

  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
  // A zero scale has no inverse; the expected answer is zero, not infinity or NaN.
  parent.localScale = {};
  EXPECT_THAT(parent.InverseTransformPoint({5, 5, 5}), IsAt(0, 0, 0));
}

TEST_F(Transforms, TheMatricesComposeThroughAnUnevenlyScaledParent) {
  Transform& parent = GameObject::Create("Parent")->transform();
  parent.localPosition = {1, 2, 3};
  // Unlike an even scale, this one shears a turned child. The child's (1, 0, 0) lands at about
  // (3.12, 3, 2.29), while a pose with the multiplied scales puts it at (3.12, 3, 0.88).
  parent.localScale = {3, 1, 1};
  Transform& child = GameObject::Create("Child", &parent)->transform();
  child.localPosition = {0, 1, 0};
  child.localRotation = Euler({0, 45, 0});
  child.localScale = {1, 2, 0.5f};

  for (const Vector3& point : {Vector3(1, 0, 0), Vector3(-2, 0.5f, 4)}) {
    EXPECT_THAT(MultiplyPoint3x4(child.localToWorldMatrix(), point), IsNear(child.TransformPoint(point), 1e-5f));
    EXPECT_THAT(MultiplyPoint3x4(child.worldToLocalMatrix(), point),
                IsNear(child.InverseTransformPoint(point), 1e-5f));
    EXPECT_THAT(MultiplyPoint3x4(child.worldToLocalMatrix(), child.TransformPoint(point)), IsNear(point, 1e-5f));
  }
  // Not the pose with the product of the scales, which shears nothing.
  EXPECT_THAT(MultiplyPoint3x4(TRS(child.position(), child.rotation(), child.lossyScale()), {1, 0, 0}),
              testing::Not(IsNear(child.TransformPoint({1, 0, 0}), 0.1f)));

  parent.localScale = {3, 0, 1};
  EXPECT_THAT(MultiplyPoint3x4(child.worldToLocalMatrix(), {5, 5, 5}), IsNear(child.InverseTransformPoint({5, 5, 5}), 1e-5f));
}

}  // namespace
