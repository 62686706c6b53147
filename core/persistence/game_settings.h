#pragma once

#include <cstdint>

#include "core/persistence/save_records.h"
#include "engine/runtime/run_static.h"

/// The player's subtitle, vibration and language options, for the whole run.
class GameSettings {
 public:
  static inline bool& subtitles = engine::RunStatic(true);
  /// A second option of the pause menu, copied into a story flag whenever the settings load.
  static inline bool& storyOption = engine::RunStatic(false);
  static inline bool& vibration = engine::RunStatic(true);
  /// The number of a `TextLanguage`, as the settings record holds it; English by default.
  static inline std::int32_t& textLanguage = engine::RunStatic<std::int32_t>(1);
  /// 0 the German voice, 1 the other.
  static inline std::int32_t& voiceLanguage = engine::RunStatic<std::int32_t>(1);
  static inline bool& initialised = engine::RunStatic(false);

  /// Takes the stored settings, or else chooses the languages from the system's. Called at every scene
  /// start, and by readers that find the settings not yet initialised.
  static void LanguageFromSystem();
  /// For the readers: loads the settings unless they are loaded already.
  static void EnsureInitialised() {
    if (!initialised) LanguageFromSystem();
  }
  /// Makes a record of the current values, as the pause menu stores them.
  [[nodiscard]] static GameSettingsRecord ToRecord();
};
