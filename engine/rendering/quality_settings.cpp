/*
 * Holds the list of quality levels and copies the chosen one into the individual settings.
 * Settings changed on their own are overwritten by the next level set, except shadowDistance,
 * which is not part of a level.
 */
#include "engine/rendering/quality_settings.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// The values follow the member order of QualityLevel: "High" has all shadows, 2 pixel lights, full
// textures, 2 samples and one refresh per frame.
std::vector<QualityLevel> QualitySettings::DefaultLevels() {
  // The settings of the last level are the initial values above.
  return {{"Lowest", ShadowQuality::Off, 0, 1, 0, 0},      {"Low", ShadowQuality::Off, 0, 1, 0, 0},
          {"Medium", ShadowQuality::HardOnly, 1, 0, 0, 1}, {"High", ShadowQuality::All, 2, 0, 2, 1},
          {"Higher", ShadowQuality::All, 2, 0, 4, 1},      {"Highest", ShadowQuality::All, 2, 0, 0, 1}};
}

void QualitySettings::SetQualityLevel(std::int32_t index, bool /*applyExpensiveChanges*/) {
  const std::int32_t last = static_cast<std::int32_t>(levels.size()) - 1;
  // With six levels, 9 becomes 5 and -1 becomes 0. The clamp needs a list that is not empty, which
  // DefineLevels ensures.
  currentLevel = std::clamp(index, 0, last);
  const QualityLevel& level = levels[static_cast<std::size_t>(currentLevel)];
  shadows = level.shadows;
  pixelLightCount = level.pixelLightCount;
  masterTextureLimit = level.masterTextureLimit;
  antiAliasing = level.antiAliasing;
  vSyncCount = level.vSyncCount;
}

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> list;
  for (const QualityLevel& level : levels) list.push_back(level.name);
  return list;
}

void QualitySettings::DefineLevels(std::vector<QualityLevel> list, std::int32_t current) {
  // Checked before the move, so a refused list leaves the old levels in force.
  if (list.empty()) throw std::invalid_argument("there is at least one quality level");
  levels = std::move(list);
  SetQualityLevel(current);
}

}  // namespace engine
