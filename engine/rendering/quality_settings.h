#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/run_static.h"

namespace engine {

enum class ShadowQuality : std::int32_t { Off, HardOnly, All };

/// One of the game's quality levels, as `game.json` lists them.
struct QualityLevel {
  std::string name;
  ShadowQuality shadows = ShadowQuality::All;
  std::int32_t pixelLightCount = 2;
  std::int32_t masterTextureLimit = 0;
  std::int32_t antiAliasing = 0;
  std::int32_t vSyncCount = 1;
};

/// The rendering settings in force. A level sets them all; each may then be changed on its own.
class QualitySettings {
 public:
  /// The index of the level last set; the game data's `defaultQualityLevel` at start.
  [[nodiscard]] static std::int32_t GetQualityLevel() { return currentLevel; }
  /// Applies the level's settings. An index outside the list is clamped into it. The second argument
  /// is the caller's wish that expensive changes (anti-aliasing) apply at once; here all changes do.
  static void SetQualityLevel(std::int32_t index, bool applyExpensiveChanges = true);
  [[nodiscard]] static std::vector<std::string> names();

  /// Replaces the list and applies the given level. The list may not be empty.
  static void DefineLevels(std::vector<QualityLevel> list, std::int32_t current);

  static inline ShadowQuality& shadows = RunStatic(ShadowQuality::All);
  /// How many lights may shine on an object pixel by pixel.
  static inline std::int32_t& pixelLightCount = RunStatic<std::int32_t>(2);
  /// Textures are used at 1 / 2^limit of their resolution: 0 full, 1 half, 2 quarter.
  static inline std::int32_t& masterTextureLimit = RunStatic<std::int32_t>(0);
  /// Samples per pixel: 0 (off), 2, 4 or 8.
  static inline std::int32_t& antiAliasing = RunStatic<std::int32_t>(0);
  /// Screen refreshes per frame; 0 does not wait for one.
  static inline std::int32_t& vSyncCount = RunStatic<std::int32_t>(1);
  /// How far from a camera shadows are drawn, in metres.
  static inline float& shadowDistance = RunStatic(150.0f);

 private:
  static std::vector<QualityLevel> DefaultLevels();

  static inline std::vector<QualityLevel>& levels = RunStatic(DefaultLevels());
  static inline std::int32_t& currentLevel = RunStatic<std::int32_t>(5);
};

}  // namespace engine
