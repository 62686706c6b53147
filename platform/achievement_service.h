#pragma once

#include <string>

#include "engine/engine.h"

/// The persistent service of the platform's achievements: it signs the local user in and reports
/// achievements while signed in. The last service to wake is the instance.
class AchievementService : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The stored service, else the one on the object of the fixed name; none when there is neither.
  [[nodiscard]] static engine::Ref<AchievementService> Instance();

  /// Asks the platform to sign the local user in; `OnAuthenticated` hears the answer.
  void Authenticate();
  /// A success signs in and tells the sign-in screen; a failure only tells the screen.
  void OnAuthenticated(bool success);
  [[nodiscard]] bool IsAuthenticated() const { return signedIn; }

  /// Reports the achievement as complete, only while signed in.
  void ReportProgress(const std::string& achievement);

  bool signedIn = false;

  static inline auto& instance = engine::RunStatic<engine::Ref<AchievementService>>();

 private:
  void Awake() override;
  void OnDestroy() override;
};
