#include "platform/achievement_service.h"

#include "core/find_instance.h"

namespace {

const engine::Register<AchievementService> registerAchievementService;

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
