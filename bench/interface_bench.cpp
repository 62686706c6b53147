/*
 * Measures how long it takes to find the interface element under the pointer, with 1,000 buttons
 * on ten overlapping canvases. One benchmark asks the event system; the other tests precomputed
 * rectangles in a loop. Place and PointerAt feed both, so the layout and the pointer's path are
 * the same on each side. Building the interface is not timed.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

constexpr int kCanvases = 10;
constexpr int kElementsPerCanvas = 100;

/// Where element `i` of a canvas sits: a grid of 80 by 80 boxes, each canvas shifted a little.
Vector2 Place(int canvas, int i) {
  // Ten elements to a row: element 23 of canvas 1 is in column 3 of row 2, at (60 + 540 + 7, 60 +
  // 200 + 5) = (607, 265). The furthest centre is (1743, 1005), so every box fits on the 1920 by
  // 1080 screen.
  return {60.f + static_cast<float>(i % 10) * 180 + static_cast<float>(canvas) * 7,
          60.f + static_cast<float>(i / 10) * 100 + static_cast<float>(canvas) * 5};
}

/// The pointer sweeps the screen in steps that do not repeat soon.
Vector2 PointerAt(std::int64_t step) {
  // 37 shares no factor with 1920, nor 53 with 1080, so a point comes back only after 17,280
  // steps.
  return {static_cast<float>((step * 37) % 1920), static_cast<float>((step * 53) % 1080)};
}

void BuildInterface() {
  Screen::SetResolution({1920, 1080});
  const auto camera = GameObject::Create("Camera");
  camera->tag = std::string(kMainCameraTag);
  camera->AddComponent<Camera>();
  for (int c = 0; c < kCanvases; ++c) {
    const auto canvas = GameObject::Create("Canvas");
    // Orders run 0, 1, 2 and round again, so several canvases share one.
    canvas->AddComponent<ui::Canvas>([&](ui::Canvas& each) { each.sortOrder = c % 3; });
    canvas->AddComponent<ui::RectTransform>();
    for (int i = 0; i < kElementsPerCanvas; ++i) {
      const auto element = GameObject::Create("Element", &canvas->transform());
      element->AddComponent<ui::RectTransform>([&](ui::RectTransform& rect) {
        // With both anchors on one point the element does not stretch with its parent, and
        // sizeDelta is its whole size.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = Place(c, i);
        rect.sizeDelta = {80, 80};
      });
      element->AddComponent<ui::Image>();
      element->AddComponent<ui::Button>();
    }
  }
}

void PointerDispatch(benchmark::State& state) {
  World world;
  BuildInterface();
  std::int64_t step = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ui::EventSystem::HandlerAt(PointerAt(++step)));
}
BENCHMARK(PointerDispatch);

/// The same rectangles, known in advance, tested front to back in a plain loop.
void PointerBaselineRectangleLoop(benchmark::State& state) {
  std::vector<ui::ScreenRect> rects;
  for (int c = 0; c < kCanvases; ++c) {
    for (int i = 0; i < kElementsPerCanvas; ++i) {
      const Vector2 centre = Place(c, i);
      // Half of 80 on each side of the centre, to match the elements' size.
      rects.push_back({centre - 40.f, centre + 40.f});
    }
  }
  std::int64_t step = 0;
  for (auto _ : state) {
    const Vector2 point = PointerAt(++step);
    const ui::ScreenRect* front = nullptr;
    // There is no early exit: all 1,000 rectangles are tested and the last one that holds the
    // point is kept. It stays null where the pointer is over none.
    for (const ui::ScreenRect& rect : rects) {
      if (rect.Contains(point)) front = &rect;
    }
    benchmark::DoNotOptimize(front);
  }
}
BENCHMARK(PointerBaselineRectangleLoop);

}  // namespace
