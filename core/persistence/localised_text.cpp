/*
 * Puts the picture or text of the player's language on the object's own UI component. Each
 * `Refresh` first makes sure that the settings are loaded, then reads the language number afresh,
 * so it has to be called again after a language change.
 */
#include "core/persistence/localised_text.h"

#include "core/persistence/game_settings.h"
#include "core/persistence/text_language.h"
#include "engine/ui/graphic.h"

namespace {

const engine::Register<LocalisedImage> registerLocalisedImage{
    "Shows one of two pictures on its object's image: the German one for German texts, else the other."};
const engine::Register<LocalisedText> registerLocalisedText{
    "Shows the text of the current text language on its object's plain text, or else on its styled text."};

// Entries are matched to languages by position, and the order differs from `Describe`, which lists
// French before Czech. All have the same type, so a swap would compile and show the wrong
// language.
constexpr TextLanguageTable<std::string LocalisedText::*> kLanguageFields = {
    &LocalisedText::german,    &LocalisedText::english,           &LocalisedText::spanish,
    &LocalisedText::russian,   &LocalisedText::czech,             &LocalisedText::french,
    &LocalisedText::ukrainian, &LocalisedText::chineseTraditional, &LocalisedText::chineseSimplified,
    &LocalisedText::korean,    &LocalisedText::japanese,          &LocalisedText::polish};

}  // namespace

void LocalisedImage::Describe(engine::TypeInfo& type) {
  type.Field("germanPicture", &LocalisedImage::germanPicture);
  type.Field("otherPicture", &LocalisedImage::otherPicture);
  type.Operation("Refresh", &LocalisedImage::Refresh);
}

void LocalisedImage::Refresh() {
  // Without this, a refresh ahead of the first settings load would use the built-in default,
  // English.
  GameSettings::EnsureInitialised();
  // A number that stands for no language compares unequal to German and so gives the other
  // picture.
  if (const auto image = GetComponent<engine::ui::Image>())
    image->sprite =
        TextLanguageFromNumber(GameSettings::textLanguage) == TextLanguage::kGerman ? germanPicture : otherPicture;
}

void LocalisedText::Describe(engine::TypeInfo& type) {
  type.Field("german", &LocalisedText::german);
  type.Field("english", &LocalisedText::english);
  type.Field("spanish", &LocalisedText::spanish);
  type.Field("russian", &LocalisedText::russian);
  type.Field("french", &LocalisedText::french);
  type.Field("czech", &LocalisedText::czech);
  type.Field("ukrainian", &LocalisedText::ukrainian);
  type.Field("chineseTraditional", &LocalisedText::chineseTraditional);
  type.Field("chineseSimplified", &LocalisedText::chineseSimplified);
  type.Field("korean", &LocalisedText::korean);
  type.Field("japanese", &LocalisedText::japanese);
  type.Field("polish", &LocalisedText::polish);
  type.Operation("Refresh", &LocalisedText::Refresh);
}

void LocalisedText::Refresh() {
  GameSettings::EnsureInitialised();
  const std::optional<TextLanguage> language = TextLanguageFromNumber(GameSettings::textLanguage);
  // An unknown number leaves the shown text as it is.
  if (!language) return;
  // The table yields a pointer to a member, read here on this object: number 1 leads to `english`.
  const std::string& text = this->*InLanguage(kLanguageFields, *language);
  // Plain text comes first; if the object has both kinds, the styled one stays unchanged.
  if (const auto plain = GetComponent<engine::ui::Text>()) {
    plain->text = text;
  } else if (const auto styled = GetComponent<engine::ui::StyledText>()) {
    styled->text = text;
  }
}
