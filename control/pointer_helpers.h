#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/object_event.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphic.h"

// Small components that work on the pointer (the mouse, or the first touch as mouse button 0) apart
// from the main point-and-click controllers.

/// A hold-to-confirm button: holding the pointer down fills a gauge over 3 s of unscaled time, shown
/// from 0.3 s on, and then runs `onComplete` once and switches the button's object off. The gauge is
/// the image on the sibling named "Fill".
class MouseHoldTimer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  static constexpr const char* kGaugeName = "Fill";
  static constexpr float kHoldSeconds = 3;

  engine::ObjectEvent onComplete;
  engine::Ref<engine::ui::Graphic> graphic;
  engine::Color normalColor;
  engine::Color activeColor;
  engine::Ref<engine::ui::Image> fill;
  float pressStart = 0;
  bool pressing = false;
  bool done = false;
  bool gaugeShown = false;

 private:
  void Start() override;
  void Update() override;
  void ShowGauge(bool shown);
};

/// Keeps its object on the surface under a screen point: the mouse, or the position of an on-screen
/// cursor object while it is active, the secondary one first.
class RayCursorFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ray ray;
  std::optional<engine::RaycastHit> hit;
  engine::LayerMask layerMask;
  engine::Ref<engine::GameObject> secondaryCursor;
  engine::Ref<engine::GameObject> primaryCursor;
  engine::Vector3 screenPoint;

 private:
  void Update() override;
};

/// Marks a pickable object; the picker sets and clears it.
class PickMarker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  bool picked = false;
};

/// Picks the object under the held pointer, one at a time, in scenes whose name contains "Pick".
/// An object is pickable when its name contains "Pickable". It lives across scene loads.
class ClickPicker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  static constexpr const char* kObjectName = "ClickPicker";
  static constexpr const char* kSceneFragment = "Pick";
  static constexpr const char* kPickableFragment = "Pickable";

  /// The stored picker, or the one on the object named "ClickPicker"; none, with an error, otherwise.
  [[nodiscard]] static engine::Ref<ClickPicker> Instance();

  [[nodiscard]] bool ActiveInScene() const { return activeInScene; }
  void Select(engine::Ref<engine::GameObject> object);
  void ClearSelection();

  bool activeInScene = false;
  std::vector<engine::Ref<engine::GameObject>> pickedObjects;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void HandleSceneLoaded(engine::Scene scene);
};

/// A floating label, spawned by `ObjectLabel`, which removes itself once asked to close.
class FloatingLabel : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  bool close = false;
  engine::Ref<engine::ui::Text> text;

 private:
  void Update() override;
};

/// Shows a floating label over its object while the object is picked.
class ObjectLabel : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  static constexpr const char* kPickedSuffix = " (picked)";
  /// The label's text element keeps this share of the screen width clear on either side.
  static constexpr float kEdgeShare = 0.32f;

  engine::Ref<PickMarker> marker;
  engine::Ref<engine::GameObject> labelPrefab;
  engine::Ref<FloatingLabel> label;
  std::string labelText = "Object";

 private:
  void Start() override;
  void Update() override;
  void ShowLabel();
};
