#include "platform/achievement_service.h"

#include "core/find_instance.h"
#include "interaction/scene_helpers.h"

namespace {

const engine::Register<AchievementService> registerAchievementService;

void Report(const std::string& achievement) {
  if (const auto service = AchievementService::Instance()) service->ReportProgress(achievement);
}
const engine::Hook<const std::string&>::Entry reportSpawns(ClickSpawnMinigame::reportingAchievement, &Report);

constexpr std::string_view kObjectName = "AchievementService";

}  // namespace

void AchievementService::Describe(engine::TypeInfo& type) {
  type.Field("signedIn", &AchievementService::signedIn);
}

engine::Ref<AchievementService> AchievementService::Instance() {
  return FindInstance(instance, kObjectName);
}

void AchievementService::ReportProgress(const std::string& achievement) {
  if (!signedIn) return;
  engine::Log::Info("Reporting the achievement {}", achievement);
}
