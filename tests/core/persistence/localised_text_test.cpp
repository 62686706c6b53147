/*
 * Checks that the localised components put the text or picture of the current language into the UI
 * component on their own object. Adding one loads the settings if they are not yet initialised and
 * fills the UI at once; after a later language change the tests call Refresh.
 */
#include "core/persistence/localised_text.h"

#include "core/persistence/game_settings.h"
#include "engine/runtime/application.h"
#include "engine/ui/graphic.h"
#include "tests/support/world_test.h"

namespace {

using LocalisedTextTest = WorldTest;

TEST_F(LocalisedTextTest, ShowsTheTextOfTheLanguageNotOfTheFieldsPlace) {
  GameSettings::initialised = true;
  const auto object = engine::GameObject::Create("Label");
  const auto styled = object->AddComponent<engine::ui::StyledText>();
  const auto text = object->AddComponent<LocalisedText>([](LocalisedText& t) {
    t.english = "Start";
    t.french = "Commencer";
    t.czech = "Začít";
  });
  // Language 12 lies past the last index, 11, and falls back to English.
  for (const auto& [language, shown] : {std::pair{4, "Začít"}, {5, "Commencer"}, {1, "Start"}, {12, "Start"}}) {
    GameSettings::textLanguage = language;
    text->Refresh();
    EXPECT_EQ(styled->text, shown) << language;
  }
  // The plain text wins when both kinds are there.
  const auto plain = object->AddComponent<engine::ui::Text>();
  GameSettings::textLanguage = 5;
  text->Refresh();
  EXPECT_EQ(plain->text, "Commencer");
}

TEST_F(LocalisedTextTest, TheFirstReaderLoadsTheSettingsAndTheImageFollowsGerman) {
  engine::Application::systemLanguage = engine::SystemLanguage::German;
  const auto german = engine::CreateAsset<engine::Sprite>("German");
  const auto other = engine::CreateAsset<engine::Sprite>("Other");
  const auto object = engine::GameObject::Create("Logo");
  const auto image = object->AddComponent<engine::ui::Image>();
  const auto logo = object->AddComponent<LocalisedImage>([&](LocalisedImage& l) {
    l.germanPicture = german;
    l.otherPicture = other;
  });
  // Nothing has called Refresh yet: adding the component loaded the settings, and the German
  // system language chose the picture.
  EXPECT_TRUE(GameSettings::initialised);
  EXPECT_EQ(image->sprite, german);
  // A second reader does not load again.
  GameSettings::textLanguage = 2;
  // Another load here would take German from the system again and put textLanguage back to 0.
  engine::GameObject::Create("Other")->AddComponent<LocalisedText>();
  EXPECT_EQ(GameSettings::textLanguage, 2);
  logo->Refresh();
  EXPECT_EQ(image->sprite, other);
}

}  // namespace
