#pragma once

#include <cstdint>
#include <vector>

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

  /// Pixels per unit of the elements' positions and sizes.
  float scaleFactor = 1;
  std::int32_t sortOrder = 0;

 private:
  void OnEnable() override { enabled_.emplace_back(this); }
  void OnDisable() override { std::erase(enabled_, Ref(this)); }

  static inline auto& enabled_ = RunStatic<std::vector<Ref<Canvas>>>();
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
