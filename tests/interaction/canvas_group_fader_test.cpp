/*
 * Drives a CanvasGroupFader through its show and hide calls and reads back the alphas and active
 * flags that result. The fixture hands over the references in the spawn callback and steps once,
 * so startup has already applied the hidden look when a test begins. Fades then advance only while
 * a test steps time.
 */
#include "interaction/canvas_group_fader.h"

#include <gmock/gmock.h>

#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using engine::ui::Graphic;
using engine::ui::Image;

class CanvasGroupFaderTest : public WorldTest {
 protected:
  CanvasGroupFaderTest() {
    source = Spawn<Image>("Source", [](Image& image) { image.color = {0.2f, 0.4f, 0.6f, 1}; });
    panel = engine::GameObject::Create("Panel");
    fader = Spawn<CanvasGroupFader>("Fader", [&](CanvasGroupFader& f) {
      f.colourSource = source;
      f.part1 = Spawn<Image>("Part1");
      f.part2 = Spawn<Image>("Part2");
      f.part3 = Spawn<Image>("Part3");
      f.part4 = Spawn<Image>("Part4");
      f.extra1 = Spawn<Image>("Extra1");
      f.canvasGroup = f.gameObject().AddComponent<engine::ui::CanvasGroup>();
      f.panel = panel;
    });
    Step();
  }

  Ref<Image> source;
  Ref<engine::GameObject> panel;
  Ref<CanvasGroupFader> fader;
};

TEST_F(CanvasGroupFaderTest, StartsHiddenInTheSourceColour) {
  for (const auto& part : {fader->part1, fader->part2, fader->part3, fader->part4}) {
    EXPECT_EQ(part->color, (engine::Color{0.2f, 0.4f, 0.6f, 0}));
  }
  EXPECT_EQ(fader->canvasGroup->alpha, 0);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(CanvasGroupFaderTest, FadesByStateOnScaledTime) {
  fader->ShowPart1();
  fader->ShowGroup();
  fader->part2State = 2;
  // State 2 is neither kShow nor kHide. Starting halfway, at 0.5, lets a drift in either direction
  // show up.
  fader->part2->color.a = 0.5f;
  StepSeconds(0.15f);
  // Half the fade after 0.15 s means about 0.3 s for a whole one, and the tolerance allows for
  // frame steps. At 0.35 s the alpha must have stopped at exactly 1.
  EXPECT_NEAR(fader->part1->color.a, 0.5f, 0.06f);
  StepSeconds(0.2f);
  EXPECT_EQ(fader->part1->color.a, 1);
  EXPECT_EQ(fader->canvasGroup->alpha, 1);
  EXPECT_EQ(fader->part2->color.a, 0.5f);  // any other state holds

  engine::Time::SetTimeScale(0);
  fader->HidePart1();
  StepSeconds(1);
  EXPECT_EQ(fader->part1->color.a, 1);
  // The time scale is global, so it has to be put back after the frozen second.
  engine::Time::SetTimeScale(1);
}

TEST_F(CanvasGroupFaderTest, PanelAndHideAll) {
  fader->ShowPanel();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(fader->part4State, CanvasGroupFader::kShow);
  fader->ShowPart1();
  fader->ShowGroup();
  fader->HideAllParts();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(source->gameObject().activeSelf());
  EXPECT_FALSE(fader->extra1->gameObject().activeSelf());
  EXPECT_EQ(fader->part1State, CanvasGroupFader::kHide);
  EXPECT_EQ(fader->part4State, CanvasGroupFader::kHide);
  EXPECT_EQ(fader->groupState, CanvasGroupFader::kShow);  // the group keeps its own
}

}  // namespace
