/*
 * Drives a countdown bar and a countdown fill image through the event bus and checks what they
 * show and raise. One start event sets both counting, stepped frames move them on, and each widget
 * raises its own expiry event, so a finished count is recorded twice. A choice event stops the
 * count. The last test exercises a choice raiser on its own.
 */
#include "frontend/countdown_widgets.h"

#include <gmock/gmock.h>

#include "core/events.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class CountdownTest : public WorldTest {
 protected:
  // Both widgets go from green to red, so the red channel equals the elapsed share of the time.
  // The closing step lets them start before a test raises an event.
  CountdownTest() {
    bar = Spawn<CountdownBarPanel>("Bar", [](CountdownBarPanel& b) {
      b.firstSlider = b.gameObject().AddComponent<ui::Slider>();
      b.firstColouredGraphic = b.gameObject().AddComponent<ui::Image>();
      b.canvasGroup = b.gameObject().AddComponent<ui::CanvasGroup>();
      b.startColour = {0, 1, 0, 1};
      b.endColour = {1, 0, 0, 1};
    });
    fill = Spawn<CountdownFillImage>("Fill", [](CountdownFillImage& f) {
      f.fillImage = f.gameObject().AddComponent<ui::Image>();
      f.startColour = {0, 1, 0, 1};
      f.endColour = {1, 0, 0, 1};
    });
    Step();
  }

  Ref<CountdownBarPanel> bar;
  Ref<CountdownFillImage> fill;
};

TEST_F(CountdownTest, BothCountOnScaledTimeAndExpireOnceEach) {
  EventRecorder<OnCountdownExpired> expired;
  EventBus<OnCountdownStart>::Raise(2);
  EXPECT_EQ(bar->canvasGroup->alpha, 1);
  EXPECT_EQ(bar->firstSlider->maxValue, 2);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(bar->firstSlider->value(), 1);
  EXPECT_FLOAT_EQ(fill->fillImage->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(bar->firstColouredGraphic->color.r, 0.5f);
  // At scale zero the 5 seconds add nothing and the count stays at 1 of 2 seconds. The later 0.9 s
  // bring it to about 1.9, a fill of 0.95, and 0.2 s more pass the end.
  Time::SetTimeScale(0);
  StepSeconds(5);
  EXPECT_EQ(expired.count(), 0);
  Time::SetTimeScale(1);
  StepSeconds(0.9f);
  EXPECT_GT(fill->fillImage->fillAmount(), 0.9f);
  EXPECT_EQ(expired.count(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(expired.count(), 2);
  EXPECT_EQ(bar->canvasGroup->alpha, 0);
  EXPECT_EQ(bar->firstColouredGraphic->color, bar->startColour);
  EXPECT_EQ(fill->fillImage->fillAmount(), 0);
  StepSeconds(1);
  EXPECT_EQ(expired.count(), 2);
}

TEST_F(CountdownTest, AChoiceStopsTheCountAndTheBarStaysShown) {
  EventRecorder<OnCountdownExpired> expired;
  EventBus<OnCountdownStart>::Raise(1);
  StepSeconds(0.5f);
  EventBus<OnChoiceButton>::Raise(nullptr);
  StepSeconds(2);
  EXPECT_EQ(expired.count(), 0);
  EXPECT_EQ(bar->canvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(bar->firstSlider->value(), 0.5f);
}

// For a length of 0 the elapsed share would be 0 divided by 0, hence the NaN check on the colour.
// No scaled time passes here, so expiry cannot depend on it.
TEST_F(CountdownTest, AnEmptyLengthExpiresInTheFirstFrameEvenWhilePaused) {
  EventRecorder<OnCountdownExpired> expired;
  Time::SetTimeScale(0);
  Step();
  EventBus<OnCountdownStart>::Raise(0);
  Step();
  EXPECT_EQ(expired.count(), 2);
  EXPECT_FALSE(std::isnan(fill->fillImage->color.r));
  Time::SetTimeScale(1);
}

TEST_F(CountdownTest, TheChoiceRaiserRaisesOneEventAndHidesItself) {
  EventRecorder<OnFirstChoice> first;
  EventRecorder<OnSecondChoice> second;
  const auto raiser = Spawn<ChoiceEventRaiser>("Raiser");
  raiser->Raise();
  EXPECT_EQ(first.count(), 1);
  EXPECT_EQ(second.count(), 0);
  EXPECT_FALSE(raiser->gameObject().activeSelf());
}

}  // namespace
