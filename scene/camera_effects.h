#pragma once

#include "engine/engine.h"

/// The camera's anti-aliasing, which is on while the component is enabled.
class ScreenBlitEffect : public engine::Behaviour {};

/// The camera's glow around highlighted hotspots. It also holds the switch of the anti-aliasing.
class CameraCommandBufferEffect : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Makes the `ScreenBlitEffect` on the same object follow the quality manager's effects flag.
  void Refresh();

  /// How fast the glow fades in and out. Hotspots copy it from the main camera when they wake.
  float speed = 1;
};
