#pragma once

#include <string>

#include "engine/engine.h"

/// The persistent service of the platform's achievements. Sign-in and the social platform come with
/// the platform services; until then nobody is signed in, so progress reports go nowhere.
class AchievementService : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The stored service, else the one on the object of the fixed name; none when there is neither.
  [[nodiscard]] static engine::Ref<AchievementService> Instance();

  /// Reports the achievement as complete, only while signed in.
  void ReportProgress(const std::string& achievement);

  bool signedIn = false;

  static inline auto& instance = engine::RunStatic<engine::Ref<AchievementService>>();
};
