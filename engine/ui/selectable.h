#pragma once

#include <functional>
#include <vector>

#include "engine/ui/event_system.h"

namespace engine::ui {

/// An element the player can use while it and every canvas group above it are interactable.
class Selectable : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  [[nodiscard]] bool IsInteractable() const;

  bool interactable = true;
};

/// Runs its bindings, then the listeners that code added, on a click while it is interactable and
/// enabled.
class Button : public Selectable, public PointerHandler {
 public:
  static void Describe(TypeInfo& type);

  /// Runs the bindings and the listeners as a click does, if the button is interactable.
  void Click();
  /// Runs on every later click, each listener on its own in the guard. Neither copied nor saved.
  void AddClickListener(std::function<void()> listener);

  std::vector<OperationCall> onClick;

 private:
  void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

  std::vector<std::function<void()>> clickListeners_;
};

}  // namespace engine::ui
