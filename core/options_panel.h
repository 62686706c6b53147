#pragma once

#include "engine/engine.h"

/// The game object whose drop-down list is open, or none. Every option widget and the menus share
/// this one slot: while it is set, the open list has the input.
class OpenDropdownOwner {
 public:
  [[nodiscard]] static bool IsSet() { return static_cast<bool>(object); }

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
