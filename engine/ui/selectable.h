#pragma once

#include <functional>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// The tints of a selectable's graphic in its four states, and how fast it changes between them.
struct ColorBlock {
  static void Describe(Fields<ColorBlock>& fields);

  bool operator==(const ColorBlock&) const = default;

  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  /// Scales the tints.
  float colorMultiplier = 1;
  /// Seconds a change of state takes; 0 is at once.
  float fadeDuration = 0.1f;
};

/// An element the player can use while it and every canvas group above it are interactable.
class Selectable : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  [[nodiscard]] bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }

  bool interactable = true;
  ColorBlock colors;
  /// The graphic that the tints and sprites act on.
  Ref<Graphic> targetGraphic;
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
