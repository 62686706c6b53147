/*
 * Exercises the tools for developers: an on-screen overlay, time scale keys, a shader check, a
 * frame rate text and a text console. Apart from the plain colour check, the tests spawn a
 * component, feed it keys, frame times or a fixed clock, and compare the resulting text, time
 * scale or log lines. The console fixture builds on the first one to reuse its Press. Log counts
 * add up within a test, so a later count includes the earlier lines.
 */
#include "core/developer_tools.h"

#include "engine/input/input.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "engine/runtime/clocks.h"
#include "engine/ui/graphic.h"
#include "tests/support/world_test.h"

namespace {

using engine::Color;
using engine::InputDevice;
using engine::Key;
using engine::Time;

class DeveloperTools : public WorldTest {
 protected:
  // Puts all the keys down before the one frame it runs, so the component sees them together. The
  // releases come after that frame and show from the next one.
  void Press(const std::vector<Key>& keys) {
    for (const Key key : keys) InputDevice::Press(key);
    Step();
    for (const Key key : keys) InputDevice::Release(key);
  }
};

TEST_F(DeveloperTools, OverlayColourFollowsTheFrameRate) {
  constexpr Color kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kRed{1, 0, 0, 1};
  // The rates sit on both sides of each limit: 45 and 28 themselves are still yellow, green starts
  // above 45 and red below 28.
  const std::pair<float, Color> cases[] = {
      {45.1f, kGreen}, {45, kYellow}, {28, kYellow}, {27.9f, kRed}, {0, kRed}};
  for (const auto& [rate, colour] : cases) EXPECT_EQ(DebugOverlay::ColourFor(rate), colour) << rate;
}

TEST_F(DeveloperTools, OverlayShowsSceneMemoryAndTimesInWholeMebibytes) {
  engine::Display::systemSize = {1000, 700};
  // The first value is one byte short of 5 MiB, so it has to show as 4 and proves that sizes are
  // rounded down.
  engine::Profiler::memoryOverride = engine::MemoryCounters{5242879, 8 << 20, 3 << 20};
  const auto overlay = Spawn<DebugOverlay>("Overlay");
  LoadScene("Harbour");
  Step(200);

  ASSERT_EQ(engine::Gui::labels().size(), 1u);
  const engine::GuiLabel& label = engine::Gui::labels()[0];
  // A frame at 64 fps lasts 1000 / 64 = 15.625 ms, shown as 15.6.
  EXPECT_EQ(label.text, "Harbour | 4 MB allocated, 8 MB reserved, 3 MB unused | 15.6 ms (64 fps)");
  EXPECT_EQ(label.rect, (engine::Rect{0, 0, 1000, 28}));
  EXPECT_EQ(label.style.fontSize, 14);
  EXPECT_TRUE(label.style.bold);
  EXPECT_EQ(label.color, (Color{0, 1, 0, 1}));
  EXPECT_TRUE(overlay) << "kept across the load";
  EXPECT_EQ(log.Count("Scene loaded"), 1);
  EXPECT_EQ(log.Count("Single"), 1);

  // The load's mode is the one it was asked for.
  engine::SceneManager::AddScene("Lighthouse", [] {});
  engine::SceneManager::LoadSceneAsync(engine::SceneManager::FindScene("Lighthouse")->buildIndex,
                                       engine::LoadSceneMode::Additive);
  Step(3);
  // The count includes the first load, which was logged as Single.
  EXPECT_EQ(log.Count("Scene loaded"), 2);
  EXPECT_EQ(log.Count("Additive"), 1);
  // The overlay names the scene loaded last, even when that scene was added to the one already
  // there.
  EXPECT_EQ(overlay->sceneName, "Lighthouse");
}

TEST_F(DeveloperTools, KeypadKeysSetTheTimeScaleAndTheLastInOrderWins) {
  const auto status = Spawn<engine::ui::Text>("Status");
  status->text = "left over";
  Spawn<DebugKeys>("Keys", [&](DebugKeys& keys) { keys.statusText = status; });
  Step();
  EXPECT_EQ(status->text, "") << "emptied every frame";
  // The cases share one time scale, so their order matters: the third takes 0.2 off the 5 left by
  // the second. In the fourth the scale stops at 0 rather than going negative. In the last, 9
  // beats 3 although 3 is pressed later, so the order of the digits counts and not that of the
  // presses.
  const std::pair<std::vector<Key>, float> cases[] = {
      {{Key::Keypad2, Key::KeypadPlus}, 2.2f}, {{Key::Keypad1, Key::Keypad5}, 5}, {{Key::KeypadMinus}, 4.8f},
      {{Key::Keypad0, Key::KeypadMinus}, 0},   {{Key::Keypad9, Key::Keypad3}, 9},
  };
  for (const auto& [keys, scale] : cases) {
    Press(keys);
    EXPECT_FLOAT_EQ(Time::timeScale(), scale);
  }
}

// The second instance is removed and the first survives a scene load with its methods still
// working.
TEST_F(DeveloperTools, DebugKeysKeepTheirFirstInstance) {
  const auto first = Spawn<DebugKeys>("Keys");
  const auto second = Spawn<DebugKeys>("Keys2");
  Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  LoadScene("Next");
  EXPECT_TRUE(first);
  first->SpeedUp();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
  first->Hide();
  EXPECT_FALSE(first->gameObject().activeSelf());
}

TEST_F(DeveloperTools, ShaderCheckLogsMaterialsWithShadersNotAllowed) {
  const auto standard = engine::CreateAsset<engine::Shader>("Standard");
  const auto glass = engine::CreateAsset<engine::Shader>("Glass");
  const auto material = [](engine::Ref<engine::Shader> shader, std::string name) {
    const auto made = engine::CreateAsset<engine::Material>(std::move(name));
    made->shader = shader;
    return made;
  };
  Spawn<engine::Renderer>("Window", [&](engine::Renderer& it) {
    // The four slots hold two materials with a shader, an empty slot and a material without a
    // shader. Two lines are expected in total, so the last two slots must neither add a line nor
    // stop the check.
    it.sharedMaterials = {material(standard, "Frame"), material(glass, "Pane"), nullptr,
                          material({}, "Bare")};
  });
  Spawn<ShaderWhitelistCheck>("Check");
  Step();
  EXPECT_EQ(log.Count("not allowed"), 2);
  EXPECT_EQ(log.Count("\"Glass\""), 1);
  EXPECT_EQ(log.Count("Checked 1 renderers"), 1);
  EXPECT_EQ(log.Count("Listed 0 shaders"), 1);
}

TEST_F(DeveloperTools, FpsCounterRefreshesItsSampledTextWhenTheCountdownRunsOut) {
  const auto perFrame = Spawn<engine::ui::Text>("PerFrame");
  const auto sampled = Spawn<engine::ui::Text>("Sampled");
  const auto counter = Spawn<FpsCounterText>("Counter", [&](FpsCounterText& it) {
    it.perFrameText = perFrame;
    it.sampledText = sampled;
  });
  // One frame of 0.25 s reads as 4 fps. The first frame also fills the sampled text and starts the
  // countdown at 0.2 s.
  Step(1, 0.25f);
  EXPECT_EQ(perFrame->text, "4.0");
  EXPECT_EQ(sampled->text, "4.0");
  EXPECT_FLOAT_EQ(counter->countdown, 0.2f);

  // A frame of 0.125 s is longer than the 0.05 s left, so the sampled text changes to 8.0 and the
  // countdown starts again from 0.2.
  counter->countdown = 0.05f;
  Step(1, 0.125f);
  EXPECT_EQ(sampled->text, "8.0");
  EXPECT_FLOAT_EQ(counter->countdown, 0.2f);
  // This takes the countdown to 0.1375 s, so the text for each frame moves on to 16.0 while the
  // sampled one waits.
  Step(1, 0.0625f);
  EXPECT_EQ(perFrame->text, "16.0");
  EXPECT_EQ(sampled->text, "8.0") << "0.2 s have not passed";

  const auto second = Spawn<FpsCounterText>("Counter2");
  Step();
  EXPECT_FALSE(second);
}

}  // namespace

namespace {

/// A console with its input field, log text and scroll view, the clock set to a time of day.
class TextConsoleTest : public DeveloperTools {
 protected:
  TextConsoleTest() {
    console = Spawn<TextConsole>("Console", [](TextConsole& c) {
      c.inputField = c.gameObject().AddComponent<engine::ui::InputField>();
      c.logText = c.gameObject().AddComponent<engine::ui::StyledText>();
      c.scrollView = c.gameObject().AddComponent<engine::ui::ScrollRect>();
    });
    console->logText->text = "Ready\n";
  }

  // Sets the clock before the Return key, because the stamp is taken when the line is submitted.
  // The field must have the focus to receive the typed text.
  void Submit(const std::string& text, engine::LocalTime at) {
    engine::Clocks::localTime = at;
    console->inputField->ActivateInputField();
    InputDevice::Type(text);
    Press({Key::Return});
    Step();
  }

  engine::Ref<TextConsole> console;
};

TEST_F(TextConsoleTest, SubmittedLinesAccumulateStampedWithTheTimeOfDay) {
  Submit("first", {2024, 5, 6, 0, 0, 0});
  EXPECT_EQ(console->inputField->text(), "");
  EXPECT_TRUE(console->inputField->isFocused());
  EXPECT_EQ(console->scrollView->verticalNormalizedPosition(), 0);

  // Moves the view away from 0, so that the check after the second line proves it was scrolled
  // again.
  console->scrollView->SetVerticalNormalizedPosition(1);
  Submit("second", {2024, 5, 6, 23, 59, 59});
  EXPECT_EQ(console->logText->text, "Ready\n[00:00:00] first\n[23:59:59] second\n");
  EXPECT_EQ(console->scrollView->verticalNormalizedPosition(), 0);
  EXPECT_TRUE(console->inputField->isFocused());
}

TEST_F(TextConsoleTest, ADisabledConsoleAppendsNothing) {
  console->SetEnabled(false);
  Submit("unheard", {2024, 5, 6, 9, 5, 7});
  EXPECT_EQ(console->logText->text, "Ready\n");
  EXPECT_EQ(console->inputField->text(), "unheard");
  // An enabled console takes the focus back after a line, as the test above shows; a disabled one
  // does not.
  EXPECT_FALSE(console->inputField->isFocused());

  console->SetEnabled(true);  // Heard again, once.
  Submit("!", {2024, 5, 6, 9, 5, 7});
  // The field still held the earlier text, so the "!" lands behind it and both come out as one
  // line.
  EXPECT_EQ(console->logText->text, "Ready\n[09:05:07] unheard!\n");
}

}  // namespace
