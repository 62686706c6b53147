#include "core/bootstrap_utility.h"

#include <utility>

#include "core/config.h"
#include "core/persistence/prefs_facade.h"

namespace {

const engine::Register<BootstrapTrigger> registerBootstrapTrigger{
    "In the scenes other than the boot scene: a scene opened directly hands over to the boot scene."};

/// By text language; Ukrainian takes the Russian prefix.
std::pair<std::string_view, std::string_view> Affixes(std::int32_t textLanguage) {
  using namespace config;
  switch (textLanguage) {
    case 0:
      return {kLanguagePrefixes[0], kLanguageSuffixes[0]};
    case 2:
      return {kLanguagePrefixes[2], kLanguageSuffixes[2]};
    case 3:
      return {kLanguagePrefixes[3], kLanguageSuffixes[3]};
    case 5:
      return {kLanguagePrefixes[5], kLanguageSuffixes[5]};
    case 6:
      return {kLanguagePrefixes[3], kLanguageSuffixes[6]};
    default:
      return {kLanguagePrefixes[1], kLanguageSuffixes[1]};
  }
}

}  // namespace

void BootstrapUtility::Init() {
  if (std::exchange(initialised, true)) return;
  PrefsFacade::LoadBootScene();
}

std::string BootstrapUtility::LanguageText(std::int32_t textLanguage) {
  const auto [prefix, suffix] = Affixes(textLanguage);
  return std::string(prefix) + std::string(config::kLanguageSharedText) + std::string(suffix);
}
