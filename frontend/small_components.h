#pragma once

// Small components that interface and level designers place on objects. Each does one thing; timed
// ones run on scaled time.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "frontend/config.h"

class PlatformInput;

/// At start, matches its canvas scaler to the screen's height on screens wider than 16:9, else to
/// its width.
class AspectMatchSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}

  /// 0 above the wide-screen aspect, else 1; exactly 16:9 gives 1.
  [[nodiscard]] static float MatchFor(engine::Resolution screen);

 private:
  void Start() override;
};

/// Shows its object exactly while no chain is busy. Once hidden it no longer runs, so it stays hidden
/// until something else shows it.
class BusyFlagHider : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}

 private:
  void Update() override;
};

/// At start hides the hardware cursor, gives back the system's own and removes its cursor objects.
class CursorController : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::GameObject> cursorObject;
  engine::Ref<engine::GameObject> altCursorObject;

 private:
  void Start() override;
};

/// On a click or its button, restarts its one target, or shows a random object of the list for the
/// voice language in place of the last one shown.
class RandomActivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Trigger();

  engine::Ref<engine::GameObject> singleTarget;
  engine::Ref<PlatformInput> triggerInput;
  /// For voice language 0; the other list for any other.
  std::vector<engine::Ref<engine::GameObject>> firstVoiceObjects;
  std::vector<engine::Ref<engine::GameObject>> otherVoiceObjects;
  engine::Ref<engine::GameObject> currentObject;

 private:
  void Update() override;
};

/// Destroys its object `delay` seconds after it starts.
class DestroyAfterDelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float delay = 5;

 private:
  void Start() override;
  engine::Coroutine AfterDelay();
};

/// Hides its object `delay` seconds after it starts.
class DeactivateAfterDelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float delay = 2;

 private:
  void Start() override;
  engine::Coroutine AfterDelay();
};

/// Enables a behaviour of its object exactly while another object is active.
class ActiveStateMirror : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::GameObject> watchedObject;
  /// The first other behaviour on the object, found at start when not set.
  engine::Ref<engine::Behaviour> mirroredBehaviour;

 private:
  void Start() override;
  void Update() override;
};

/// Switches the entries of a scrolling list on only near a reference point: one entry a frame, round
/// robin.
class RectContainmentToggle : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float minOffset = 0;
  float maxOffset = 0;
  /// Its own first, then every active one under it at start.
  std::vector<engine::Ref<engine::ui::RectTransform>> children;
  std::int32_t checkIndex = 1;
  engine::Ref<engine::Transform> referencePoint;

 private:
  void Start() override;
  void Update() override;
};

/// No data and no work: objects carry it to be told apart by type.
class TagMarker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}
};

/// Switches the main camera's pause effect; for scene data.
class MainCameraEffectToggle : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  static void EnableEffect();
  static void DisableEffect();
};

/// Keeps its object across scene loads.
class PersistAcrossScenes : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}

 private:
  void Awake() override { gameObject().KeepAcrossSceneLoads(); }
};

/// Shows its panel once, fading in, holding and fading out, when a target comes near along x.
class ProximityFadeIn : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> target;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  float startX = 0;
  float distance = 0;
  /// Strictly nearer than this shows the panel.
  float triggerRange = 2;
  float fadeInTime = 1;
  float fadeOutTime = 1;
  bool done = false;

 private:
  void Start() override;
  void Update() override;
};

/// Shows the application's version after a prefix.
class VersionLabel : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::ui::Text> label;
  std::string prefix{config::kVersionPrefix};

 private:
  void Start() override;
};
