/*
 * Collects coloured lines in one shared `State` and paints them in the GUI pass. The three public
 * log calls differ only in colour, splitting and echo; they meet in `Add`, which takes the lock,
 * shapes the text and passes finished lines to `AddLine`. `Draw` holds the same lock while it lays
 * the lines out and zeroes the new-line count.
 */
#include "core/screen_message_log.h"

#include <mutex>

#include "core/config.h"
#include "engine/gui/gui.h"
#include "engine/rendering/screen.h"

namespace {

using engine::Color;

const engine::Register<ScreenMessageLog> registerScreenMessageLog{
    "Diagnostic lines drawn over the game, newest at the bottom, with a frame counter in the corner."};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kRed{1, 0, 0, 1};

struct State {
  std::vector<ScreenMessageLog::Line> lines;
  /// Unsigned, so that they wrap round as the counts are meant to.
  std::uint32_t newLines = 0;
  // Kept outside the lock, unlike the two above; `Update` counts it.
  std::uint32_t frames = 0;
};
auto& state = engine::RunStatic<State>();

/// Guards the lines and the new-line count. Not run-long state: the same lock serves every run.
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

// `what` must not be empty, or `begin` would never advance and the loop would not end. Inserted
// text is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t begin = 0;;) {
    const std::size_t at = text.find(what, begin);
    result.append(text.substr(begin, at == std::string_view::npos ? at : at - begin));
    if (at == std::string_view::npos) return result;
    result.append(with);
    begin = at + what.size();
  }
}

// The caller holds the lock. The echo comes first because the text is moved into the list after
// it.
void AddLine(std::string text, const Color& colour, bool echo) {
  if (echo) engine::Log::Info("{}", text);
  state.lines.push_back({std::move(text), colour});
  ++state.newLines;
}

void Add(std::string_view text, const Color& colour, bool split, bool echo) {
  using config::kMessageLogBreak;
  using config::kMessageLogReturn;
  const std::scoped_lock hold(Lock());
  if (split) {
    std::size_t begin = 0;
    while (begin <= text.size()) {
      // `npos` is the largest value, so the minimum is the nearer break, and `npos` only when
      // neither is found. "a\r\nb" gives "a", an empty part that is dropped, and "b".
      const std::size_t end =
          std::min(text.find(kMessageLogBreak, begin), text.find(kMessageLogReturn, begin));
      const std::string_view part = text.substr(begin, end == std::string_view::npos ? end : end - begin);
      if (!part.empty()) AddLine(std::string(part), colour, echo);
      if (end == std::string_view::npos) break;
      begin = end + 1;
    }
    return;
  }
  // The pairs go first: replacing single line feeds before them would leave each pair's carriage
  // return behind.
  std::string joined =
      ReplaceAll(std::string(text), config::kMessageLogWindowsBreak, config::kMessageLogSpace);
  joined = ReplaceAll(std::move(joined), kMessageLogBreak, config::kMessageLogSpace);
  AddLine(std::move(joined), colour, echo);
}

}  // namespace

void ScreenMessageLog::Describe(engine::TypeInfo& type) {
  type.Operation("Log", &ScreenMessageLog::AddLine);
  type.Operation("LogWarning", &ScreenMessageLog::AddWarning);
  type.Operation("LogError", &ScreenMessageLog::AddError);
}

void ScreenMessageLog::Log(std::string_view text, bool split) {
  Add(text, kWhite, split, true);
}

void ScreenMessageLog::LogWarning(std::string_view text) {
  Add(text, kYellow, false, false);
}

void ScreenMessageLog::LogError(std::string_view text) {
  Add(text, kRed, false, false);
}

std::vector<ScreenMessageLog::Line> ScreenMessageLog::Lines() {
  const std::scoped_lock hold(Lock());
  return state.lines;
}

std::int32_t ScreenMessageLog::NewLineCount() {
  const std::scoped_lock hold(Lock());
  return static_cast<std::int32_t>(state.newLines);
}

std::int32_t ScreenMessageLog::FrameCount() {
  return static_cast<std::int32_t>(state.frames);
}

void ScreenMessageLog::Draw() {
  using engine::Gui;
  // The lock is not recursive, so nothing below may call `Lines` or `NewLineCount`, which take it
  // too.
  const std::scoped_lock hold(Lock());
  engine::GuiStyle& style = Gui::Style(config::kMessageLogStyle);
  style.fontSize = config::kMessageLogFontSize;
  style.alignment = engine::TextAnchor::UpperLeft;
  style.wordWrap = false;
  const float h = style.lineHeight();

  const engine::Resolution screen = engine::Screen::resolution();
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  const float visible = height * 0.95f - (h + 4);
  const float total = h * static_cast<float>(state.lines.size());
  // With a height of 1000 and h of 16, `visible` is 950 - 20 = 930. 50 lines take 800 and start at
  // 0; 100 lines take 1600 and start at -670, which puts the last one at 914, just inside.
  float y = total <= visible ? 0 : visible - total;
  for (const Line& line : state.lines) {
    // A line that begins above the top edge is skipped whole, yet still advances `y`.
    if (y >= 0 && y < visible) {
      Gui::color = line.colour;
      Gui::Label({width * 0.26f, y, width * 0.74f, h + 4}, line.text + std::string(config::kMessageLogBreak),
                 style);
    }
    y += h;
  }
  // The GUI colour still holds the last drawn line's, which would tint the counter.
  Gui::color = kWhite;
  Gui::Label({width - 100, height - 100, width - 1, h + 4}, std::to_string(FrameCount()));
  state.newLines = 0;
}

void ScreenMessageLog::Update() {
  ++state.frames;
}

void ScreenMessageLog::OnGui() {
  Draw();
}
