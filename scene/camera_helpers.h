#pragma once

#include "engine/characters/camera_rig.h"
#include "engine/engine.h"
#include "engine/rendering/assets.h"
#include "engine/rendering/camera.h"

/// Turns its camera into one that draws nothing and clears the screen to black behind every other.
class OverlayCameraSetup : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Configure();

  bool configured = false;
  engine::Ref<engine::Camera> camera;

 private:
  void Start() override { Configure(); }
};

/// Fits its camera's viewport to 16:9 inside the screen, with black bars from a backdrop camera.
class AspectLetterbox : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Fit();
  /// The backdrop camera's object, made by the first fit in a scene.
  static void CreateBackdrop();

  /// Of the scene that made it; a scene change leaves it dead, and the next fit makes another.
  static inline auto& Backdrop = engine::RunStatic<engine::Ref<engine::GameObject>>();

 private:
  void Start() override { Fit(); }
};

/// Moves a layout to a fixed pose on screens narrower than 1.7.
class NarrowScreenLayoutFix : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Apply();

 private:
  void Start() override { Apply(); }
};

/// Puts another skybox in place, and the remembered one back. Scene data calls both by name.
class SkyboxSwap : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Remembers the scene's skybox unless it is swapped already.
  void Swap();
  /// Does nothing unless swapped.
  void Restore();

  engine::Ref<engine::Material> Replacement;

 private:
  engine::Ref<engine::Material> saved_;
  bool swapped_ = false;
};

/// Builds a camera rig at run time: a brain on the real camera, a virtual camera and a free-look camera
/// of higher priority, which it switches on and off every ten seconds of real time.
class RuntimeCameraRigBuilder : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Logs an error and stops at the first named object that is missing.
  void Build();
  void ToggleFreeLook();

  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<engine::FreeLookCamera> freeLook;
  float lastSwitchTime = 0;

 private:
  void Start() override { Build(); }
  void Update() override { ToggleFreeLook(); }
  /// The object of that name, or none with an error logged.
  [[nodiscard]] engine::Ref<engine::GameObject> Named(std::string_view name) const;
};
