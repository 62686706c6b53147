/*
 * Checks an on-screen message log that other threads may add to while the main thread draws it.
 * Messages become coloured lines in a shared list, and each frame draws those that fit, with a
 * frame counter as the last label. The expected positions follow from a fixed screen size and font
 * size.
 */
#include "core/screen_message_log.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/gui/gui.h"
#include "engine/rendering/screen.h"
#include "tests/support/world_test.h"

namespace {

using engine::Color;
using engine::Gui;
using Line = ScreenMessageLog::Line;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kRed{1, 0, 0, 1};

class MessageLog : public WorldTest {
 protected:
  // The label positions below are worked out for this size, so it has to be set before the first
  // frame.
  MessageLog() { engine::Display::systemSize = {1000, 500}; }

  /// The texts of the labels drawn in the last frame, the frame count's last.
  static std::vector<std::string> DrawnTexts() {
    std::vector<std::string> texts;
    for (const engine::GuiLabel& label : Gui::labels()) texts.push_back(label.text);
    return texts;
  }
};

TEST_F(MessageLog, AddersSplitOrJoinAndOnlyLogEchoes) {
  struct Case {
    std::string_view text;
    bool split;
    std::vector<std::string> lines;
  };
  // With splitting, both "\n" and "\r" end a line and empty pieces are dropped. Without it, "\r\n"
  // and "\n" become one space each, a lone "\r" stays, and an empty text still adds one empty
  // line.
  const Case cases[] = {
      {"one\ntwo\rthree", true, {"one", "two", "three"}},
      {"\none\r\n\ntwo\n", true, {"one", "two"}},
      {"", true, {}},
      {"one\r\ntwo\nthree\rfour", false, {"one two three\rfour"}},
      {"", false, {""}},
  };
  std::size_t total = 0;
  for (const Case& entry : cases) {
    // Every log line contains the empty text, so this counts all of them.
    const int before = log.Count("");
    ScreenMessageLog::Log(entry.text, entry.split);
    const std::vector<Line> all = ScreenMessageLog::Lines();
    std::vector<std::string> added;
    // The list keeps growing over the cases, so the lines of this case start at the former total.
    for (std::size_t i = total; i < all.size(); ++i) {
      added.push_back(all[i].text);
      EXPECT_EQ(all[i].colour, kWhite);
    }
    total = all.size();
    EXPECT_EQ(added, entry.lines) << entry.text;
    EXPECT_EQ(log.Count("") - before, static_cast<int>(entry.lines.size())) << entry.text;
  }
  EXPECT_EQ(ScreenMessageLog::NewLineCount(), static_cast<int>(total));

  const int before = log.Count("");
  ScreenMessageLog::LogWarning("careful\nnow");
  ScreenMessageLog::LogError("broken\r\n");
  EXPECT_EQ(log.Count(""), before);
  const std::vector<Line> all = ScreenMessageLog::Lines();
  EXPECT_EQ(all[total], (Line{"careful now", kYellow}));
  EXPECT_EQ(all[total + 1], (Line{"broken ", kRed}));
}

TEST_F(MessageLog, DrawsAllLinesFromTheTopWhileTheyFit) {
  Spawn<ScreenMessageLog>();
  ScreenMessageLog::LogWarning("first");
  ScreenMessageLog::Log("second", false);
  Step(3);

  const std::vector<engine::GuiLabel>& labels = Gui::labels();
  ASSERT_EQ(labels.size(), 3u);
  const float h = 18 * engine::GuiStyle::kLineSpacing;
  EXPECT_EQ(labels[0].text, "first\n");
  // The label starts at x = 260 and takes the rest of the 1000 pixels, which is 740.
  EXPECT_EQ(labels[0].rect, (engine::Rect{260, 0, 740, h + 4}));
  EXPECT_EQ(labels[0].color, kYellow);
  EXPECT_EQ(labels[0].style.fontSize, 18);
  EXPECT_FALSE(labels[0].style.wordWrap);
  EXPECT_EQ(labels[1].rect.y, h);
  EXPECT_EQ(labels[1].color, kWhite);
  // The third label is no message but the number of frames drawn so far, one for each of the three
  // steps.
  EXPECT_EQ(labels[2].text, "3");
  EXPECT_EQ(labels[2].rect, (engine::Rect{900, 400, 999, h + 4}));
  EXPECT_EQ(labels[2].color, kWhite);
  EXPECT_EQ(ScreenMessageLog::NewLineCount(), 0) << "the draw resets it";
}

TEST_F(MessageLog, WithMoreLinesThanFitTheNewestEndsAtTheVisibleLimit) {
  Spawn<ScreenMessageLog>();
  // v = 500 x 0.95 - 26.5 = 448.5, and 22.5 pixels a line: 19 lines of 30 fit, the last at y = 426.
  for (int i = 0; i < 30; ++i) ScreenMessageLog::Log("line " + std::to_string(i), false);
  Step();

  const std::vector<std::string> texts = DrawnTexts();
  ASSERT_EQ(texts.size(), 20u);
  EXPECT_EQ(texts.front(), "line 11\n");
  EXPECT_EQ(texts[18], "line 29\n");
  const float h = 22.5f;
  const float visible = 500 * 0.95f - (h + 4);
  EXPECT_EQ(Gui::labels()[18].rect.y, visible - h);
  // The last line is at 448.5 - 22.5 = 426, and the first is 18 lines higher, at 426 - 405 = 21,
  // so it is still on the screen.
  EXPECT_GE(Gui::labels()[0].rect.y, 0);
}

TEST_F(MessageLog, TwoThreadsAddWhileTheMainThreadDraws) {
  Spawn<ScreenMessageLog>();
  constexpr int kAdds = 2000;
  std::atomic<int> finished = 0;
  const auto add = [&](char tag) {
    for (int i = 0; i < kAdds; ++i) {
      const std::string part(1, tag);
      // One call adds three lines, which lets the check below see whether another thread's lines
      // got in between.
      ScreenMessageLog::Log(part + "1\n" + part + "2\n" + part + "3", true);
    }
    ++finished;
  };
  std::thread first(add, 'a');
  std::thread second(add, 'b');
  // Drawing all the time would starve the adders: every draw walks every line.
  int frames = 0;
  for (; finished < 2; ++frames) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Both adders are done by now, so this frame draws the complete list.
  Step();
  first.join();
  second.join();

  const std::vector<Line> lines = ScreenMessageLog::Lines();
  ASSERT_EQ(lines.size(), 2u * 3 * kAdds);
  // Goes through the lines in groups of three. Which thread comes first is open, but the three
  // lines of one call must stay together and in order.
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    const char tag = lines[i].text[0];
    EXPECT_EQ(lines[i].text, std::string(1, tag) + "1");
    EXPECT_EQ(lines[i + 1].text, std::string(1, tag) + "2");
    EXPECT_EQ(lines[i + 2].text, std::string(1, tag) + "3");
  }
  EXPECT_EQ(log.Count(""), static_cast<int>(lines.size()));
  // One frame for each turn of the loop, and one for the step after it.
  EXPECT_EQ(ScreenMessageLog::FrameCount(), frames + 1);
}

}  // namespace
