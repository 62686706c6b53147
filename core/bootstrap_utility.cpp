/*
 * Loads the boot scene on the first request of a run and puts together the presence text from a
 * language's prefix, the shared text and its suffix.
 */
#include "core/bootstrap_utility.h"

#include <utility>

#include "core/config.h"
#include "core/persistence/prefs_facade.h"
#include "core/persistence/text_language.h"

namespace {

const engine::Register<BootstrapTrigger> registerBootstrapTrigger{
    "In the scenes other than the boot scene: a scene opened directly hands over to the boot scene."};

/// Any number that names no text language takes the English parts.
std::pair<std::string_view, std::string_view> Affixes(std::int32_t textLanguage) {
  const TextLanguage language = TextLanguageFromNumber(textLanguage).value_or(TextLanguage::kEnglish);
  return {InLanguage(config::kLanguagePrefixes, language), InLanguage(config::kLanguageSuffixes, language)};
}

}  // namespace

void BootstrapUtility::Init() {
  // The flag is set before the load, so a trigger that starts later finds it true and doesn't load
  // again.
  if (std::exchange(initialised, true)) return;
  PrefsFacade::LoadBootScene();
}

std::string BootstrapUtility::LanguageText(std::int32_t textLanguage) {
  const auto [prefix, suffix] = Affixes(textLanguage);
  // A number that names no language gives "In Adventure playing".
  return std::string(prefix) + std::string(config::kLanguageSharedText) + std::string(suffix);
}
