/*
 * Checks that a static owner reference to a game object reads as unset once that object is
 * destroyed, without anything having cleared it.
 */
#include "core/options_panel.h"

#include <gmock/gmock.h>

#include "tests/support/world_test.h"

namespace {

class OptionsPanelTest : public WorldTest {};

TEST_F(OptionsPanelTest, OpenListOwnerReadsAsEmptyOnceItsObjectIsGone) {
  const auto panel = Spawn<OptionsPanel>("Display");
  EXPECT_FALSE(panel->open);
  panel->Open();
  EXPECT_TRUE(panel->open);
  OpenDropdownOwner::object = &panel->gameObject();
  EXPECT_TRUE(OpenDropdownOwner::IsSet());
  engine::DestroyImmediate(&panel->gameObject());
  EXPECT_FALSE(OpenDropdownOwner::IsSet());
}

}  // namespace
