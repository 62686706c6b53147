#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/objects/behaviour.h"
#include "engine/runtime/run_static.h"

namespace engine {
class TypeInfo;
}

namespace engine::ui {

/// The root of a tree of interface elements, laid over the whole screen. A higher sort order is in
/// front; of two with the same order, the one made later.
class Canvas : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Layouts are worked out whenever they are asked for, so there is nothing to wait for.
  static void ForceUpdateCanvases() {}

  /// The enabled canvases on active objects, in the order they were enabled.
  [[nodiscard]] static const std::vector<Ref<Canvas>>& Enabled() { return enabled_; }

  /// The canvas at the top of this one's nesting: itself unless it lies under another canvas.
  [[nodiscard]] Ref<Canvas> rootCanvas() const;
  /// Pixels per unit: the root's `CanvasScaler`'s, where it has an enabled one, else the root's
  /// `scaleFactor`. Nested canvases share their root's.
  [[nodiscard]] float EffectiveScaleFactor() const;
  /// A nested canvas that does not override sorting is sorted with its parent canvas.
  [[nodiscard]] std::int32_t EffectiveSortOrder() const;

  /// Pixels per unit of the elements' positions and sizes, without a scaler.
  float scaleFactor = 1;
  std::int32_t sortOrder = 0;
  /// For a nested canvas: set, it is sorted by its own `sortOrder`.
  bool overrideSorting = false;

 private:
  void OnEnable() override { enabled_.emplace_back(this); }
  void OnDisable() override { std::erase(enabled_, Ref(this)); }

  static inline auto& enabled_ = RunStatic<std::vector<Ref<Canvas>>>();
};

/// On a root canvas, sizes its elements with the screen: the scale factor that fits the reference
/// resolution to the screen's width (match 0) or height (match 1), blended between the two in
/// logarithmic steps for a match in between.
class CanvasScaler : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// For the current screen; 1 for an empty screen or reference.
  [[nodiscard]] float ScaleFactor() const;

  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;
};

/// Fades and switches a subtree of elements. Groups nest: alphas multiply, and interactability and
/// ray blocking hold only where every enabled group above allows them, up to one that ignores its
/// parents.
class CanvasGroup : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  /// What the groups on the object and above it make of it.
  [[nodiscard]] static Effect On(const GameObject& object);

  float alpha = 1;
  bool interactable = true;
  /// Cleared, the subtree lets pointer rays through to what lies behind.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace engine::ui
