/*
 * Tests the cooldown button and the invoker that opens a dropdown from a key press. A button's
 * submit runs a parsed operation that highlights a separate target object, so the target's flag
 * tells whether the submit went through. Time is moved by stepping frames, and colours are read
 * straight from the button and its label.
 */
#include "frontend/panel_widgets.h"

#include <gmock/gmock.h>

#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class CooldownButtonTest : public WorldTest {
 protected:
  /// A button whose submit highlights `Target`, with a text child.
  Ref<CooldownButton> MakeButton(bool highlightBeforeStart = false) {
    Spawn<HoverHighlight>("Target");
    const auto button = Spawn<CooldownButton>("Play", [](CooldownButton& b) {
      b.gameObject().AddComponent<ui::Button>()->colors.normalColor = {0.5f, 0.5f, 0.5f, 1};
      const auto label = GameObject::Create("Label", &b.transform());
      label->AddComponent<ui::Text>()->color = {0, 0, 1, 1};
      b.highlightColour = {1, 0, 0, 1};
      b.childHighlightColour = {1, 1, 0, 1};
      // The text names an object, a component and a method, so the target spawned above must keep
      // exactly this name.
      b.submitEvent = {OperationCall::Parse("Target HoverHighlight Highlight", "test")};
    });
    // No frame has run yet, so this highlight reaches the button before its start.
    if (highlightBeforeStart) button->Highlight();
    Step();
    return button;
  }

  static bool Submitted() { return GameObject::Find("Target")->GetComponent<HoverHighlight>()->highlighted; }
  static void ResetTarget() { GameObject::Find("Target")->GetComponent<HoverHighlight>()->highlighted = false; }
};

// The cooldown is about 0.1 s and also runs when the button first appears: a submit at once is
// refused, one after 0.1 s passes, and one 0.05 s later is refused again.
TEST_F(CooldownButtonTest, SubmitsOnlyOnceTheCooldownHasRunOut) {
  const auto button = MakeButton();
  button->Submit();
  EXPECT_FALSE(Submitted());
  StepSeconds(0.1f);
  button->Submit();
  EXPECT_TRUE(Submitted());
  ResetTarget();
  StepSeconds(0.05f);
  button->Submit();
  EXPECT_FALSE(Submitted());

  // Shown again after a hide, it waits again, on unscaled time.
  Time::SetTimeScale(0);
  // 0.2 s is more than the cooldown, so the refusal below can only come from hiding and showing
  // the button.
  StepSeconds(0.2f);
  button->gameObject().SetActive(false);
  button->gameObject().SetActive(true);
  button->Submit();
  EXPECT_FALSE(Submitted());
  StepSeconds(0.11f);
  button->Submit();
  EXPECT_TRUE(Submitted());
  Time::SetTimeScale(1);
}

TEST_F(CooldownButtonTest, HighlightPaintsAtOnceAndUnhighlightRestores) {
  const auto button = MakeButton();
  const auto selectable = button->GetComponent<ui::Button>();
  const auto label = button->gameObject().GetComponentInChildren<ui::Text>();
  button->Highlight();
  EXPECT_EQ(selectable->colors.pressedColor, (Color{1, 0, 0, 1}));
  EXPECT_EQ(selectable->colors.fadeDuration, 0);
  EXPECT_EQ(label->color, (Color{1, 1, 0, 1}));
  button->Highlight();  // a second highlight keeps what the first saved
  button->Unhighlight();
  EXPECT_EQ(selectable->colors.normalColor, (Color{0.5f, 0.5f, 0.5f, 1}));
  // Unhighlight brings the colours back but leaves the fade at 0, so the restored colour also
  // appears at once.
  EXPECT_EQ(selectable->colors.fadeDuration, 0);
  EXPECT_EQ(label->color, (Color{0, 0, 1, 1}));
}

// The label's blue has to be saved when the highlight happens. Saved at start, it would be the
// yellow already painted over it, and Unhighlight would bring back yellow.
TEST_F(CooldownButtonTest, OneHighlightedBeforeItsStartStillRestoresItsLabels) {
  const auto button = MakeButton(true);
  const auto label = button->gameObject().GetComponentInChildren<ui::Text>();
  button->Unhighlight();
  EXPECT_EQ(label->color, (Color{0, 0, 1, 1}));
}

TEST_F(CooldownButtonTest, TheInvokerOpensTheListOnlyWhileItsItemIsHighlighted) {
  Application::platform = Platform::Windows;
  InputDevice::DefineAxis({"Open", {Key::Return}, {}});
  const auto item = Spawn<HoverHighlight>("Languages");
  const auto list = item->gameObject().AddComponent<ui::Dropdown>();
  list->SetOptions({"A", "B"});
  const auto invoker = item->gameObject().AddComponent<PlatformButtonInvoker>([&](PlatformButtonInvoker& i) {
    i.dropdown = list;
    i.openInput = CreateAsset<PlatformInput>();
    i.openInput->windowsName = "Open";
  });
  Step();
  InputDevice::Press(Key::Return);
  Step();
  EXPECT_FALSE(list->IsExpanded());
  // The key is released for a frame so that the second press counts as a new one; the first came
  // while the item was not highlighted and must do nothing.
  InputDevice::Release(Key::Return);
  Step();
  item->Highlight();
  InputDevice::Press(Key::Return);
  Step();
  EXPECT_TRUE(list->IsExpanded());
  // The invoker holds one item for each of the two options once the list is open.
  EXPECT_EQ(invoker->dropdownItems.size(), 2U);
}

}  // namespace
