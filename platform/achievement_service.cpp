/*
 * Connects the game to the platform's social service: it signs the player in and reports, shows
 * and loads achievements. One AchievementService lives across scene loads and holds the signed-in
 * flag that gates reports and loading. Triggers, the button and the two hook listeners all reach
 * it through Instance. A sign-in runs from Authenticate through a callback to OnAuthenticated,
 * which sets the flag before it tells the sign-in screen and the main menu.
 */
#include "platform/achievement_service.h"

#include "core/find_instance.h"
#include "core/global_game_state.h"
#include "engine/social/social.h"
#include "frontend/main_menu.h"
#include "interaction/scene_helpers.h"
#include "platform/config.h"
#include "platform/startup_sign_in_screen.h"

namespace {

constexpr std::string_view kReportingLine = "Reporting the achievement as reached";

const engine::Register<AchievementService> registerAchievementService;
const engine::Register<AchievementTrigger> registerAchievementTrigger;
const engine::Register<AchievementsButton> registerAchievementsButton;

void Report(const std::string& achievement) {
  if (const auto service = AchievementService::Instance()) service->ReportProgress(achievement);
}
// The minigame raises this hook without knowing the service. A report made while there is no
// service is dropped.
const engine::Hook<const std::string&>::Entry reportSpawns(ClickSpawnMinigame::reportingAchievement, &Report);

void TellSignInScreen(bool success) {
  const auto screens = engine::FindObjectsOfType<StartupSignInScreen>();
  if (!screens.empty()) screens.front()->OnSignInResult(success);
}

// The answer goes back through the reference parameter; having no service counts as not signed in.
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
  type.Operation("ShowOrAuthenticate", &AchievementService::ShowOrAuthenticate);
  type.Operation("ClearSignedIn", &AchievementService::ClearSignedIn);
}

engine::Ref<AchievementService> AchievementService::Instance() {
  return FindInstance(instance, config::kAchievementServiceObjectName);
}

// The answer may arrive after this service is gone, so the callback holds a reference that it can
// test instead of a bare this.
void AchievementService::Authenticate() {
  const engine::Ref<AchievementService> self(this);
  engine::Social::Authenticate([self](bool success) {
    if (self) self->OnAuthenticated(success);
  });
}

void AchievementService::OnAuthenticated(bool success) {
  engine::Log::Info("The sign-in {}", success ? "succeeded" : "failed");
  // Set before the screen and the menu are told, so that code they run in response already finds
  // it.
  if (success) signedIn = true;
  TellSignInScreen(success);
  // A failure leaves the flag as it was, so the menu has nothing new to load.
  if (!success) return;
  const auto menus = engine::FindObjectsOfType<MainMenu>();
  if (!menus.empty()) menus.front()->LoadProgressIfSignedIn();
}

// A report made while signed out is dropped, not queued, so the caller has to report again after a
// sign-in.
void AchievementService::ReportProgress(const std::string& achievement) {
  if (!signedIn) return;
  engine::Log::Info("{}", kReportingLine);
  // The outcome of a report is ignored; one empty callback is created at the first report and
  // reused.
  if (!reportDone) reportDone = [](bool) {};
  engine::Social::ReportProgress(achievement, 100.0, reportDone);
}

void AchievementService::ShowOrAuthenticate() {
  if (signedIn) {
    engine::Social::ShowAchievementsUI();
  } else {
    Authenticate();
  }
}

// Returns the map at once and fills it when the answer arrives. Shared ownership keeps it alive
// for both the caller and the callback. An empty map can mean signed out, still loading, or
// nothing to list.
std::shared_ptr<AchievementService::Completions> AchievementService::LoadAchievements() {
  auto completions = std::make_shared<Completions>();
  if (!signedIn) return completions;
  engine::Social::LoadAchievements(
      [self = engine::Ref<AchievementService>(this), completions](std::vector<engine::Social::Achievement> list) {
        if (!self) return;
        for (auto& achievement : list) completions->insert_or_assign(std::move(achievement.id), achievement.completed);
      });
  return completions;
}

void AchievementService::Awake() {
  gameObject().KeepAcrossSceneLoads();
  // The latest service to wake becomes the instance, even if another one is still alive.
  instance = this;
}

void AchievementService::OnDestroy() {
  // A second service that goes must not leave the game without the one that lives on.
  if (instance == engine::Ref<AchievementService>(this)) instance = nullptr;
}

void AchievementTrigger::Describe(engine::TypeInfo& type) {
  type.Field("removeOnStart", &AchievementTrigger::removeOnStart);
  type.Field("achievementId", &AchievementTrigger::achievementId);
  type.Field("requireNamedInt", &AchievementTrigger::requireNamedInt);
  type.Field("namedIntName", &AchievementTrigger::namedIntName);
  type.Field("requiredValue", &AchievementTrigger::requiredValue);
}

void AchievementTrigger::Start() {
  // Removal takes precedence: such a trigger destroys its object and reports nothing, whatever its
  // other fields say.
  if (removeOnStart) {
    engine::Destroy(&gameObject());
    return;
  }
  if (requireNamedInt) {
    // The value must match exactly: with a required value of 3, a 4 does not report. It is checked
    // only here, so a later change goes unnoticed by this trigger.
    if (GlobalGameState::GetNamedInt(namedIntName) != requiredValue) return;
    engine::Log::Info("{}", config::kAchievementTriggerLine);
  }
  if (const auto service = AchievementService::Instance()) service->ReportProgress(achievementId);
}

void AchievementsButton::Describe(engine::TypeInfo& type) {
  type.Operation("OnClick", &AchievementsButton::OnClick);
}

void AchievementsButton::OnClick() {
  if (const auto service = AchievementService::Instance()) service->ShowOrAuthenticate();
}
