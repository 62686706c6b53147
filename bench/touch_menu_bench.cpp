/*
 * Times a frame of the open touch menu while it follows a moving hotspot, and next to it the bare
 * arithmetic that places such a menu. Both cases use the same camera and the same path of points
 * from HotspotAt, so their difference is what the world, the canvas and the components add. The
 * baseline repeats the menu's scale and the canvas size as constants, which have to change
 * together with the setup of the first case.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "control/interaction_menu_screen.h"
#include "engine/engine.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/world.h"
#include "interaction/hotspot.h"
#include "interaction/menu_rules.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

/// The hotspot circles in front of the camera, a step each frame.
Vector3 HotspotAt(std::int64_t frame) {
  // 628 steps of 0.01 come to 6.28, almost a full turn, so the path closes with hardly a jump. The
  // remainder is taken on the integer, which keeps the float exact enough however many frames are
  // run.
  const float angle = static_cast<float>(frame % 628) * 0.01f;
  return {4 * std::cos(angle), 0, 5 + 2 * std::sin(angle)};
}

Ref<Camera> MakeCamera() {
  Screen::SetResolution({1920, 1080});
  const auto camera = GameObject::Create("Camera");
  camera->tag = std::string(kMainCameraTag);
  camera->transform().localPosition = {0, 6, -10};
  camera->transform().localRotation = Euler({30, 0, 0});
  return camera->AddComponent<Camera>();
}

/// A frame of a world that holds only the open touch menu on its canvas, and the hotspot it follows.
void TouchMenuFollowingAHotspot(benchmark::State& state) {
  World world;
  MakeCamera();
  const auto canvas = GameObject::Create("Canvas");
  canvas->AddComponent<ui::RectTransform>();
  canvas->AddComponent<ui::Canvas>();
  // The reference equals the screen resolution, so one canvas unit is one pixel and the baseline
  // can work in pixels.
  canvas->AddComponent<ui::CanvasScaler>([](ui::CanvasScaler& s) { s.referenceResolution = {1920, 1080}; });
  const auto overlay = GameObject::Create("Overlay", &canvas->transform());
  overlay->AddComponent<ui::RectTransform>();
  const auto object = GameObject::Create("Menu", &overlay->transform());
  object->AddComponent<ui::RectTransform>();
  object->transform().localScale = Vector3(0.8f);
  const auto menu = object->AddComponent<InteractionMenuScreen>();
  const auto hotspot = GameObject::Create("Hotspot")->AddComponent<Hotspot>();
  // Gives the new components a frame to start before the menu is opened.
  world.Step(kFrame);
  menu->OpenMenu(hotspot);
  std::int64_t frame = 0;
  for (auto _ : state) {
    // Set before the step, so that each frame has a new point to place the menu at.
    menu->worldPoint = HotspotAt(++frame);
    world.Step(kFrame);
    benchmark::DoNotOptimize(menu->menuRect->anchoredPosition);
  }
}
BENCHMARK(TouchMenuFollowingAHotspot);

/// The same projection, screen clamp, offset and bounds, on plain values.
void TouchMenuBaselineDirectMaths(benchmark::State& state) {
  World world;
  const Ref<Camera> camera = MakeCamera();
  const float scale = 0.8f;
  // 0.18 * 1080 * 0.8 puts the menu about 155.5 pixels above the point.
  const Vector3 offset{0, 0.18f * 1080 * scale, 0};
  // Half the resolution: turns a position counted from the screen's corner into one counted from
  // its centre.
  const Vector2 centre{960, 540};
  std::int64_t frame = 0;
  for (auto _ : state) {
    const Vector3 screen = menu_rules::ClampToScreen(camera->WorldToScreenPoint(HotspotAt(++frame)));
    Vector2 local = Vector2(screen + offset) - centre;
    // A smaller menu may go further out. At scale 0.8 the limit in x is 410 + 386 * 0.2 = 487.2
    // either way, and y runs from -297 to 281.2.
    local.x = std::clamp(local.x, -410 - 386 * (1 - scale), 410 + 386 * (1 - scale));
    local.y = std::clamp(local.y, -260 - 185 * (1 - scale), 240 + 206 * (1 - scale));
    benchmark::DoNotOptimize(local);
  }
}
BENCHMARK(TouchMenuBaselineDirectMaths);

}  // namespace
