#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/ui/dropdown.h"

/// The game object whose drop-down list is open, or none. Every option widget and the menus share
/// this one slot: while it is set, the open list has the input.
class OpenDropdownOwner {
 public:
  [[nodiscard]] static bool IsSet() { return static_cast<bool>(object); }
  /// Whether the open list is that object's own, not another widget's.
  [[nodiscard]] static bool IsOwnedBy(const engine::GameObject& owner) {
    return object.Get() == &owner;
  }

  /// What a widget's pad does to its open list: moves the choice by `step`, kept within the options,
  /// shows it in the caption, and hides the list, which the widget shows again on a later frame while
  /// the slot stays its own. `widget` names the widget in the log.
  static void StepChoice(const engine::Object& widget, engine::ui::Dropdown& dropdown, std::int32_t step);

  /// What a widget's button does to its list: with no list open, shows the widget's own and takes the
  /// slot for `owner`; with any list open, hides the widget's own and empties the slot.
  static void OpenOrClose(engine::GameObject& owner, engine::ui::Dropdown& dropdown);

  static inline engine::Ref<engine::GameObject>& object =
      engine::RunStatic<engine::Ref<engine::GameObject>>();
};

/// Marks a panel of option widgets; the widgets on it act only while it is open.
class OptionsPanel : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Open() { open = true; }
  void Close() { open = false; }

  /// Whether the panel is in use.
  bool open = false;
};
