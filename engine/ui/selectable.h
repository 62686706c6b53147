#pragma once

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

/// Runs its bindings on a click while it is interactable and enabled.
class Button : public Selectable, public PointerHandler {
 public:
  static void Describe(TypeInfo& type);

  /// Runs the bindings as a click does, if the button is interactable.
  void Click();

  std::vector<OperationCall> onClick;

 private:
  void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }
};

}  // namespace engine::ui
