#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/screen_message_log.h"
#include "engine/gui/gui.h"
#include "engine/rendering/screen.h"
#include "engine/world/world.h"

namespace {

constexpr int kLines = 10'000;

std::string LineText(int i) {
  return "Request " + std::to_string(i) + " answered";
}

/// One draw of the log with 10,000 lines, of which a screenful is drawn.
void MessageLogDraw(benchmark::State& state) {
  const engine::World world;
  for (int i = 0; i < kLines; ++i) ScreenMessageLog::Log(LineText(i), false);
  for (auto _ : state) {
    engine::Gui::BeginPass();
    ScreenMessageLog::Draw();
    benchmark::DoNotOptimize(engine::Gui::labels().data());
  }
}
BENCHMARK(MessageLogDraw);

/// The same walk over a plain list: the visible band's texts copied out as labels, no lock, no GUI.
void MessageLogBaselinePlainLoop(benchmark::State& state) {
  struct Line {
    std::string text;
    engine::Color colour;
  };
  std::vector<Line> lines;
  for (int i = 0; i < kLines; ++i) lines.push_back({LineText(i), {}});
  const engine::Resolution screen = engine::Display::systemSize;
  const float h = 22.5f;
  const float visible = static_cast<float>(screen.height) * 0.95f - (h + 4);
  std::vector<engine::GuiLabel> labels;
  for (auto _ : state) {
    labels.clear();
    const float total = h * static_cast<float>(lines.size());
    float y = total <= visible ? 0 : visible - total;
    for (const Line& line : lines) {
      if (y >= 0 && y < visible) labels.push_back({{0, y, 0, h + 4}, line.text + "\n", {}, line.colour});
      y += h;
    }
    benchmark::DoNotOptimize(labels.data());
  }
}
BENCHMARK(MessageLogBaselinePlainLoop);

}  // namespace
