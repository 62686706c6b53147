#pragma once

/// The options of the on-screen controls.
class ControlsOptionsSettings {
 public:
  /// Called at every scene start. Loads nothing so far: the game does not store these yet.
  static void LoadAndApply() {}
};
