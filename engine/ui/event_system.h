#pragma once

#include <optional>
#include <vector>

#include "engine/data/operation_call.h"
#include "engine/objects/behaviour.h"
#include "engine/objects/layers.h"
#include "engine/runtime/run_static.h"

namespace engine {
class World;
}

namespace engine::ui {

/// What the pointer did, for a handler.
struct PointerEvent {
  /// Pixels from the bottom left.
  Vector2 position;
  /// Where a ray from the main camera met the collider; the pointer's position for an interface element.
  Vector3 worldPoint;
};

/// Implemented by components that hear the pointer. The pointer goes to the front-most element
/// under it (or, behind all interface, the collider a `PhysicsCaster` finds), and from there to the
/// nearest object up its hierarchy that has a handler; every enabled handler on that object hears it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// Up over the object that took the down.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// Scene bindings for the pointer: operation calls written as an input script's `call`.
class PointerEvents : public Behaviour, public PointerHandler {
 public:
  static void Describe(TypeInfo& type);

  std::vector<OperationCall> onEnter;
  std::vector<OperationCall> onExit;
  std::vector<OperationCall> onDown;
  std::vector<OperationCall> onUp;
  std::vector<OperationCall> onClick;

 private:
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Run(const std::vector<OperationCall>& calls) const;
};

/// On a camera, the main one: lets the pointer reach colliders behind the interface.
class PhysicsCaster : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Whether any is enabled, so a world without one spends nothing on finding the main camera.
  [[nodiscard]] static bool AnyEnabled() { return enabledCount_ > 0; }

  LayerMask eventMask = LayerMask::All();

 private:
  void OnEnable() override { ++enabledCount_; }
  void OnDisable() override { --enabledCount_; }

  static inline int& enabledCount_ = RunStatic(0);
};

/// The pointer's dispatcher: the mouse, or the first touch, which the input device reports as the
/// mouse and its button 0.
class EventSystem {
 public:
  /// The object under the point that would hear the pointer, or none.
  [[nodiscard]] static Ref<GameObject> HandlerAt(Vector2 point, PointerEvent* event = nullptr);
  /// The front-most interface element that rays stop at, or none.
  [[nodiscard]] static Ref<GameObject> ElementAt(Vector2 point);

 private:
  friend class engine::World;

  /// Sends this frame's enter, exit, down, up and click, then the typing to the input field that has
  /// the focus.
  static void Process();
};

}  // namespace engine::ui
