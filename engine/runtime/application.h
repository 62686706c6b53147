#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/run_static.h"

namespace engine {

enum class Platform { Ios, Android, Windows, MacOs, Linux, Console };
/// As game data and input scripts spell them, in the order of `Platform`.
inline constexpr std::string_view kPlatformNames[] = {"Ios", "Android", "Windows", "MacOs", "Linux", "Console"};

enum class SystemLanguage {
  English,
  German,
  Spanish,
  Russian,
  Czech,
  French,
  Ukrainian,
  Chinese,
  ChineseTraditional,
  ChineseSimplified,
  Korean,
  Japanese,
  Polish,
  Other,
};

/// The device the game believes it runs on. The game data, the runner and tests set these values.
class Application {
 public:
  /// Asks whoever steps the world to stop after this frame.
  static void Quit() { quitRequested = true; }

  static inline Platform& platform = RunStatic(Platform::Ios);
  static inline SystemLanguage& systemLanguage = RunStatic(SystemLanguage::English);
  /// Folders, without a trailing separator.
  static inline std::string& persistentDataPath = RunStatic<std::string>(".");
  static inline std::string& streamingAssetsPath = RunStatic<std::string>(".");
  static inline bool& quitRequested = RunStatic(false);
  /// The version the game data gives, shown to the player.
  static inline std::string& version = RunStatic<std::string>("1.0");
};

}  // namespace engine
