/*
 * Steps small interface components frame by frame and compares colour, alpha and text with values
 * worked out from the frame length of 1/64 s. Most of the tests build a graphic, add the component
 * with its settings and then count frames up to the edges of a delay, a fade or a text phase.
 * Counts are exact on purpose: one frame more or less at such an edge changes the expected value.
 */
#include "scene/interface_helpers.h"

#include "tests/support/world_test.h"

namespace {

using namespace engine;

using InterfaceHelpers = WorldTest;

TEST_F(InterfaceHelpers, AnImageIsWhiteWhileItShowsTheReferenceSprite) {
  const auto leaf = CreateAsset<Sprite>();
  const auto stone = CreateAsset<Sprite>();
  const auto gone = CreateAsset<Sprite>();
  const Color tint{0.5f, 0.25f, 0, 0.75f};
  const Color white{1, 1, 1, 1};
  struct Case {
    Ref<Sprite> reference;
    Ref<Sprite> shown;
    Color expected;
  };
  const auto image = Spawn<ui::Image>("Icon", [&](ui::Image& it) { it.color = tint; });
  const auto tinter = image->gameObject().AddComponent<ConditionalGraphicColor>(
      [&](ConditionalGraphicColor& it) { it.TargetImage = image; });
  // The first frame has to store the tint before white is ever written, because the cases below
  // overwrite the image's own colour and the tint could not be read back from it.
  Step();
  EXPECT_EQ(tinter->StoredColour, tint);
  // A reference to a destroyed sprite counts as null, so the last case, gone against no sprite,
  // must come out white like the first.
  DestroyImmediate(gone);
  for (const auto& [reference, shown, expected] :
       {Case{nullptr, nullptr, white}, Case{leaf, leaf, white}, Case{leaf, stone, tint},
        Case{leaf, nullptr, tint}, Case{nullptr, stone, tint}, Case{gone, nullptr, white}}) {
    tinter->ReferenceSprite = reference;
    image->sprite = shown;
    Step();
    EXPECT_EQ(image->color, expected) << static_cast<bool>(reference) << static_cast<bool>(shown);
  }
}

TEST_F(InterfaceHelpers, TheHitAreaTakesOnlyVisiblePixelsOrNothing) {
  const auto image = Spawn<ui::Image>("Button", [](ui::Image& it) { it.raycastTarget = false; });
  const auto helper = image->gameObject().AddComponent<UiHighlightHelper>();
  helper->EnableHitArea();
  EXPECT_EQ(image->alphaHitTestMinimumThreshold, 0.005f);
  EXPECT_TRUE(image->raycastTarget);
  helper->DisableHitArea();
  EXPECT_EQ(image->alphaHitTestMinimumThreshold, 0);
  EXPECT_FALSE(image->raycastTarget);

  // With no image to change, the call must log and return instead of failing.
  Spawn<UiHighlightHelper>("Bare")->EnableHitArea();
  EXPECT_EQ(log.Count("its object has no image"), 1);
}

TEST_F(InterfaceHelpers, AGroupHoldsThroughTheDelayThenFadesAtItsSpeed) {
  struct Case {
    float progress;
    float fadeSeconds;  // after the delay, until the group stands at AlphaAtZero
  };
  for (const auto& [progress, fadeSeconds] : {Case{1, 0.5f}, Case{0, 0}}) {
    // A plain copy, since C++17 does not let a lambda capture a structured binding.
    const float startProgress = progress;
    const auto group = Spawn<ui::CanvasGroup>("Group", [](ui::CanvasGroup& it) { it.alpha = 0.3f; });
    const auto fade = group->gameObject().AddComponent<TimedCanvasFade>([&](TimedCanvasFade& it) {
      it.Group = group;
      it.StartDelay = 2;
      it.FadeProgress = startProgress;
      it.AlphaAtZero = 0.2f;
    });
    // The 2 s delay is 128 frames long, so this stops one frame short of its end. Frame 128
    // already takes the first fade step: with progress 1 the fade covers frames 128 to 159, and
    // with progress 0 the alpha drops to 0.2 on frame 128 itself.
    Step(2 * 64 - 1);
    EXPECT_EQ(group->alpha, 1) << "shown at AlphaAtOne from the start to the delay's last frame";
    if (fadeSeconds > 0) {
      Step(16);
      EXPECT_FLOAT_EQ(group->alpha, 0.2f + 0.8f * 0.5f) << "halfway";
      Step(15);
      EXPECT_GT(group->alpha, 0.2f);
    }
    Step();
    EXPECT_FLOAT_EQ(group->alpha, 0.2f) << "progress " << progress;
    // The field is itself the countdown: it was set to 2 and must end at 0, not below.
    EXPECT_EQ(fade->StartDelay, 0);
    DestroyImmediate(&group->gameObject());
  }
}

TEST_F(InterfaceHelpers, AGraphicFadesInAtStartAndOutOnceOnRequest) {
  const auto label = Spawn<ui::Text>("Label");
  const auto fader = label->gameObject().AddComponent<FadeOutAndDestroy>([&](FadeOutAndDestroy& it) {
    it.FadeGraphic = label;
    it.FadeOutDuration = 1;
  });
  Step();
  EXPECT_FLOAT_EQ(label->color.a, 1.0f / 32) << "cleared at once, then one frame of the 0.5 s fade in";
  StepSeconds(0.5f);
  EXPECT_EQ(label->color.a, 1);
  fader->RequestFadeOut();
  Step();
  EXPECT_TRUE(fader->Done);
  StepSeconds(0.5f);
  // The request took one frame and this wait 32, so 33 of the 64 frames of the 1 s fade are done:
  // 1 - 33/64 = 0.5 - 1/64.
  EXPECT_NEAR(label->color.a, 0.5f - 1.0f / 64, 1e-4f);
  StepSeconds(0.5f);
  EXPECT_FALSE(label);
}

TEST_F(InterfaceHelpers, APresetRequestFadesOutFromTheFirstFrameAndDestroysAfterTheDuration) {
  const auto label = Spawn<ui::Text>("Label");
  label->gameObject().AddComponent<FadeOutAndDestroy>([&](FadeOutAndDestroy& it) {
    it.FadeGraphic = label;
    it.FadeOutRequested = true;
  });
  Step();
  const float first = label->color.a;
  EXPECT_LT(first, 1.0f / 32) << "the fade out, played last, has the last word over the fade in";
  Step(16);
  EXPECT_NEAR(label->color.a, first / 2, 1e-3f);
  // This makes 31 frames since the start, one short of 0.5 s, so the label must still exist; two
  // more carry it past the end.
  Step(14);
  ASSERT_TRUE(label);
  Step(2);
  EXPECT_FALSE(label) << "destroyed 0.5 s after start";
}

TEST_F(InterfaceHelpers, ThePhaseTextFollowsGameTimeAndStandsStillInAPause) {
  const auto label = Spawn<ui::Text>("Hint");
  const auto cycler = label->gameObject().AddComponent<TextPhaseCycler>();
  struct Case {
    int frames;  // counting the first, in which the cycle starts: frame 33 is 0.5 s in
    std::string_view text;
  };
  int stepped = 0;
  // Frames count from the start, so the cases must ascend. A cycle lasts 1.5 s, or 96 frames, and
  // the next one begins exactly there: frame 129 is 2 s in, 0.5 s into the second cycle. Were each
  // cycle to restart on the frame that notices the end, one frame would be lost every time and
  // frames 129 and 353 would show a phase too early.
  for (const auto& [frames, text] :
       {Case{1, "Loading."}, Case{32, "Loading."}, Case{33, "Loading.."}, Case{64, "Loading.."},
        Case{65, "Loading..."}, Case{97, "Loading..."}, Case{98, "Loading."}, Case{96 + 33, "Loading.."},
        Case{96 * 3 + 65, "Loading..."}}) {
    Step(frames - stepped);
    stepped = frames;
    EXPECT_EQ(label->text, text) << frames;
  }
  const float start = cycler->PhaseStart;
  // The pause comes 1 s into a cycle, so after it 32 frames reach the 1.5 s edge and one more
  // crosses it.
  Time::SetTimeScale(0);
  StepSeconds(100);
  EXPECT_EQ(label->text, "Loading...");
  EXPECT_EQ(cycler->PhaseStart, start);
  Time::SetTimeScale(1);
  Step(32);
  EXPECT_EQ(label->text, "Loading...") << "1.5 s in, not past it";
  Step();
  EXPECT_EQ(label->text, "Loading.") << "the cycle goes on where it stood";
}

}  // namespace
