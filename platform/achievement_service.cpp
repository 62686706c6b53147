#include "platform/achievement_service.h"

#include "core/find_instance.h"
#include "engine/social/social.h"
#include "frontend/main_menu.h"
#include "interaction/scene_helpers.h"
#include "platform/config.h"
#include "platform/startup_sign_in_screen.h"

namespace {

const engine::Register<AchievementService> registerAchievementService;

void Report(const std::string& achievement) {
  if (const auto service = AchievementService::Instance()) service->ReportProgress(achievement);
}
const engine::Hook<const std::string&>::Entry reportSpawns(ClickSpawnMinigame::reportingAchievement, &Report);

void TellSignInScreen(bool success) {
  const auto screens = engine::FindObjectsOfType<StartupSignInScreen>();
  if (!screens.empty()) screens.front()->OnSignInResult(success);
}

void AnswerSignedIn(bool& signedIn) {
  const auto service = AchievementService::Instance();
  signedIn = service && service->IsAuthenticated();
}
const engine::Hook<bool&>::Entry answerSignedIn(MainMenu::askingSignedIn, &AnswerSignedIn);

}  // namespace

void AchievementService::Describe(engine::TypeInfo& type) {
  type.Field("signedIn", &AchievementService::signedIn);
  type.Operation("Authenticate", &AchievementService::Authenticate);
  type.Operation("OnAuthenticated", &AchievementService::OnAuthenticated);
  type.Operation("ReportProgress", &AchievementService::ReportProgress);
}

engine::Ref<AchievementService> AchievementService::Instance() {
  return FindInstance(instance, config::kAchievementServiceObjectName);
}

void AchievementService::Authenticate() {
  const engine::Ref<AchievementService> self(this);
  engine::Social::Authenticate([self](bool success) {
    if (self) self->OnAuthenticated(success);
  });
}

void AchievementService::OnAuthenticated(bool success) {
  engine::Log::Info("The sign-in {}", success ? "succeeded" : "failed");
  if (success) signedIn = true;
  TellSignInScreen(success);
  const auto menus = engine::FindObjectsOfType<MainMenu>();
  if (!menus.empty()) menus.front()->LoadProgressIfSignedIn();
}

void AchievementService::ReportProgress(const std::string& achievement) {
  if (!signedIn) return;
  engine::Log::Info("Reporting the achievement {}", achievement);
  engine::Social::ReportProgress(achievement, 100.0, [](bool) {});
}

void AchievementService::Awake() {
  gameObject().KeepAcrossSceneLoads();
  instance = this;
}

void AchievementService::OnDestroy() {
  // A second service that goes must not leave the game without the one that lives on.
  if (instance == engine::Ref<AchievementService>(this)) instance = nullptr;
}
