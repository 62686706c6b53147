/*
 * Times a whole world step with the gamepad cursor moving over 200 hotspots, and next to it a bare
 * loop that projects the same anchors and finds the nearest. Both cases get their scene from
 * MakeRoom, which also sets the platform, the resolution and the layer names, all of them static
 * state that outlives a case. The frame case holds the stick and takes two steps first, so that
 * the timed steps find the cursor awake.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "control/pointer_controller.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/objects/layers.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/runtime/application.h"
#include "engine/world/world.h"
#include "interaction/hotspot.h"

namespace {

constexpr int kHotspots = 200;

/// A camera looking down on 200 hotspots of the interactable layer spread over a 20 m square.
std::vector<engine::Ref<Hotspot>> MakeRoom() {
  // Goes with Bind, which fills in only the Windows name of a binding.
  engine::Application::platform = engine::Platform::Windows;
  engine::Screen::SetResolution({1920, 1080});
  engine::Layers::names = {"Default", "Ground", "Interactable"};
  const auto camera = engine::GameObject::Create("Camera");
  camera->tag = std::string(engine::kMainCameraTag);
  camera->transform().localPosition = {0, 20, 0};
  camera->transform().localRotation = engine::Euler({90, 0, 0});
  camera->AddComponent<engine::Camera>();
  std::vector<engine::Ref<Hotspot>> hotspots;
  for (int i = 0; i < kHotspots; ++i) {
    const auto object = engine::GameObject::Create("Hotspot");
    // Index 2 is "Interactable" in the names above, and the bit that `pickMask` 0b100 selects.
    object->SetLayer(2);
    // Twenty columns 1 m apart and ten rows 2 m apart. The division is on integers, so i = 45
    // gives column 5 and row 2, at x = -5 and z = -6.
    object->transform().localPosition = {static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) * 2 - 10};
    hotspots.push_back(object->AddComponent<Hotspot>());
  }
  return hotspots;
}

engine::Ref<PlatformInput> Bind(const std::string& name) {
  engine::InputDevice::DefineAxis({name, {}, {}});
  const auto binding = engine::CreateAsset<PlatformInput>();
  binding->windowsName = name;
  return binding;
}

/// A whole frame of the gamepad cursor, its stick held so that it stays awake and moves.
void PointerCursorFrameWith200Hotspots(benchmark::State& state) {
  engine::World world;
  MakeRoom();
  const auto controller = engine::GameObject::Create("Pad")->AddComponent<PointerController>([](PointerController& p) {
    p.cursorBase = &engine::GameObject::Create("CursorBase")->transform();
    p.cursor = &engine::GameObject::Create("Cursor")->transform();
    p.cursorStickX = Bind("CursorX");
    p.cursorStickY = Bind("CursorY");
    p.cursorSpeed = 0.01f;
    p.pickMask = {0b100};
  });
  engine::InputDevice::SetAxis("CursorX", 0.2f);
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  // The error ends the case with no timed pass, so that a sleeping cursor cannot show up as a very
  // fast frame.
  if (controller->stateId() != PointerController::kCursor) state.SkipWithError("the cursor did not wake");
  float direction = 0.2f;
  for (auto _ : state) {
    // Back and forth across the room, so the hover changes now and then.
    if (controller->cursorOffset().x > 1800 || controller->cursorOffset().x < 0) {
      direction = -direction;
      engine::InputDevice::SetAxis("CursorX", direction);
    }
    world.Step(1.0f / 60);
  }
}
BENCHMARK(PointerCursorFrameWith200Hotspots);

/// The baseline: projecting the 200 anchors and measuring each against the cursor, in a plain loop.
void PointerBaselineProjectAnchors(benchmark::State& state) {
  const engine::World world;
  // Declared after the world, so these references are gone before the world is.
  const std::vector<engine::Ref<Hotspot>> hotspots = MakeRoom();
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  engine::Vector3 cursor(960, 540, 0);
  for (auto _ : state) {
    // Larger than any distance that can occur on a 1920 by 1080 screen, so the first anchor that
    // counts replaces it.
    float best = 1e9f;
    for (const engine::Ref<Hotspot>& hotspot : hotspots) {
      const engine::Vector3 s = camera->WorldToScreenPoint(hotspot->AnchorOrSelf().position());
      const float d = engine::Distance(cursor, s);
      if (s.z > 0 && d < best) best = d;
    }
    benchmark::DoNotOptimize(best);
    // One pixel a pass, starting from the middle of the screen, so that no two passes in a row
    // measure the same distances.
    cursor.x += 1;
  }
}
BENCHMARK(PointerBaselineProjectAnchors);

}  // namespace
