#pragma once

#include <map>
#include <memory>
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
  /// Opens the platform's achievements screen while signed in, else asks for the sign-in.
  void ShowOrAuthenticate();
  /// Which achievements are complete, by id: empty at the return, filled when the platform answers (only
  /// while signed in). The map is shared with that answer, which is dropped if the service is gone.
  using Completions = std::map<std::string, bool>;
  [[nodiscard]] std::shared_ptr<Completions> LoadAchievements();
  void ClearSignedIn() { signedIn = false; }

  bool signedIn = false;

  static inline auto& instance = engine::RunStatic<engine::Ref<AchievementService>>();
  /// Given with every progress report; made at the first.
  static inline auto& reportDone = engine::RunStatic<std::function<void(bool)>>();

 private:
  void Awake() override;
  void OnDestroy() override;
};

/// Reports one achievement when its object starts, or only removes that object.
class AchievementTrigger : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  bool removeOnStart = false;
  std::string achievementId;
  /// Report only when the named integer of the game state has the required value.
  bool requireNamedInt = false;
  std::string namedIntName;
  std::int32_t requiredValue = 0;

 private:
  void Start() override;
};

/// The main menu's button of the achievements screen.
class AchievementsButton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void OnClick();
};
