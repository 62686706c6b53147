#include "core/bootstrap_utility.h"

#include <utility>

#include "core/config.h"
#include "core/persistence/prefs_facade.h"
#include "core/persistence/text_language.h"

namespace {

const engine::Register<BootstrapTrigger> registerBootstrapTrigger;

/// By text language; Ukrainian takes the Russian prefix.
std::pair<std::string_view, std::string_view> Affixes(std::int32_t textLanguage) {
  using namespace config;
  switch (TextLanguageFromNumber(textLanguage).value_or(TextLanguage::kEnglish)) {
    case TextLanguage::kGerman:
      return {kLanguagePrefixes[0], kLanguageSuffixes[0]};
    case TextLanguage::kSpanish:
      return {kLanguagePrefixes[2], kLanguageSuffixes[2]};
    case TextLanguage::kRussian:
      return {kLanguagePrefixes[3], kLanguageSuffixes[3]};
    case TextLanguage::kFrench:
      return {kLanguagePrefixes[5], kLanguageSuffixes[5]};
    case TextLanguage::kUkrainian:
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
