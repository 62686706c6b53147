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
  parent.localScale = {};
  EXPECT_THAT(parent.InverseTransformPoint({5, 5, 5}), IsAt(0, 0, 0));
}

}  // namespace
