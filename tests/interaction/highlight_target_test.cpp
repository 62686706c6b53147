/*
 * Checks that HoverHighlight swaps the material and image colour on its object, puts them back,
 * and runs its submit event. Each item is configured in the spawn callback and stepped once, so
 * startup has noted the initial material before a highlight replaces it.
 */
#include "interaction/highlight_target.h"

#include <gmock/gmock.h>

#include "tests/support/world_test.h"

namespace {

using namespace engine;

class HoverHighlightTest : public WorldTest {};

TEST_F(HoverHighlightTest, HighlightSetsTheFlagAndPaintsUnhighlightRestores) {
  const auto glow = CreateAsset<Material>();
  const auto item = Spawn<HoverHighlight>("Door", [&](HoverHighlight& h) {
    h.gameObject().AddComponent<Renderer>()->sharedMaterials = {CreateAsset<Material>()};
    h.gameObject().AddComponent<ui::Image>();
    h.HighlightMaterial = glow;
    h.NormalColour = {1, 1, 1, 1};
    h.HighlightColour = {1, 0, 0, 1};
  });
  Step();
  const auto renderer = item->gameObject().GetComponent<Renderer>();
  const auto image = item->gameObject().GetComponent<ui::Image>();
  const Ref<Material> initial = item->InitialMaterial;

  // Set by hand before both calls, because highlighting and unhighlighting alike must clear it.
  item->HoverFlag = true;
  item->Highlight();
  EXPECT_TRUE(item->highlighted);
  EXPECT_FALSE(item->HoverFlag);
  EXPECT_EQ(renderer->sharedMaterials.front(), glow);
  EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));

  item->HoverFlag = true;
  item->Unhighlight();
  EXPECT_FALSE(item->highlighted);
  EXPECT_FALSE(item->HoverFlag);
  EXPECT_EQ(renderer->sharedMaterials.front(), initial);
  EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
}

TEST_F(HoverHighlightTest, SubmitLogsAndRunsTheSubmitEvent) {
  const auto target = Spawn<HoverHighlight>("Target");
  const auto item = Spawn<HoverHighlight>("Door", [](HoverHighlight& h) {
    // The call names its receiver by object, component and method, so the other item has to be
    // called "Target" for Submit to reach it.
    h.submitEvent = {OperationCall::Parse("Target HoverHighlight Highlight", "test")};
  });
  Step();
  item->Submit();
  EXPECT_EQ(log.Count("Door"), 1);
  EXPECT_TRUE(target->highlighted);
}

}  // namespace
