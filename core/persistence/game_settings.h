#pragma once

/// The player's subtitle, vibration and language options.
class GameSettings {
 public:
  /// Called at every scene start. Loads nothing so far: the game does not store these yet.
  static void LanguageFromSystem() {}
};
