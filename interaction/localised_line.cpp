/*
 * Picks the strings, lip sync and voice of a translated line by the settings' two independent
 * language numbers, and plays them on a speaker. Texts come from tables of member pointers, voices
 * from a two-way switch, and a number outside either range gives an empty result, not a fallback
 * language. Play starts the line and listens for skips, Skip ends the voice early, and Stop ends
 * the listening and the lip sync. The object is shared, so its speaker and subscription belong to
 * the latest Play.
 */
#include "interaction/localised_line.h"

#include "core/events.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/text_language.h"
#include "core/text.h"
#include "interaction/config.h"
#include "interaction/controls_overlay.h"
#include "interaction/inventory_ui_controller.h"

using engine::Ref;

namespace {

const engine::Register<LocalisedLine> registerLocalisedLine{
    "A translated line: subtitles and choice labels in twelve languages, lip sync and voices in two."};

// The position in the table is the language number, so the order matters: Russian is 3, Czech 4
// and French 5, although the members are declared with French before Russian. Two swapped entries
// would still compile, as they have the same type, and would show the wrong language.
constexpr TextLanguageTable<std::string LocalisedLine::*> kSpokenTexts = {&LocalisedLine::textGerman,
                                     &LocalisedLine::textEnglish,
                                     &LocalisedLine::textSpanish,
                                     &LocalisedLine::textRussian,
                                     &LocalisedLine::textCzech,
                                     &LocalisedLine::textFrench,
                                     &LocalisedLine::textUkrainian,
                                     &LocalisedLine::textChineseTraditional,
                                     &LocalisedLine::textChineseSimplified,
                                     &LocalisedLine::textKorean,
                                     &LocalisedLine::textJapanese,
                                     &LocalisedLine::textPolish};
// Must keep the language order of kSpokenTexts, or a choice button would show another language
// than the subtitle.
constexpr TextLanguageTable<std::string LocalisedLine::*> kLabels = {&LocalisedLine::labelGerman,
                                &LocalisedLine::labelEnglish,
                                &LocalisedLine::labelSpanish,
                                &LocalisedLine::labelRussian,
                                &LocalisedLine::labelCzech,
                                &LocalisedLine::labelFrench,
                                &LocalisedLine::labelUkrainian,
                                &LocalisedLine::labelChineseTraditional,
                                &LocalisedLine::labelChineseSimplified,
                                &LocalisedLine::labelKorean,
                                &LocalisedLine::labelJapanese,
                                &LocalisedLine::labelPolish};

}  // namespace

// The fields follow the declaration order of the header, not the language numbers that order the
// two tables above.
void LocalisedLine::Describe(engine::TypeInfo& type) {
  type.Field("textGerman", &LocalisedLine::textGerman);
  type.Field("textEnglish", &LocalisedLine::textEnglish);
  type.Field("textSpanish", &LocalisedLine::textSpanish);
  type.Field("textFrench", &LocalisedLine::textFrench);
  type.Field("textRussian", &LocalisedLine::textRussian);
  type.Field("textCzech", &LocalisedLine::textCzech);
  type.Field("textUkrainian", &LocalisedLine::textUkrainian);
  type.Field("textChineseTraditional", &LocalisedLine::textChineseTraditional);
  type.Field("textChineseSimplified", &LocalisedLine::textChineseSimplified);
  type.Field("textKorean", &LocalisedLine::textKorean);
  type.Field("textJapanese", &LocalisedLine::textJapanese);
  type.Field("textPolish", &LocalisedLine::textPolish);
  type.Field("labelGerman", &LocalisedLine::labelGerman);
  type.Field("labelEnglish", &LocalisedLine::labelEnglish);
  type.Field("labelSpanish", &LocalisedLine::labelSpanish);
  type.Field("labelFrench", &LocalisedLine::labelFrench);
  type.Field("labelRussian", &LocalisedLine::labelRussian);
  type.Field("labelCzech", &LocalisedLine::labelCzech);
  type.Field("labelUkrainian", &LocalisedLine::labelUkrainian);
  type.Field("labelChineseTraditional", &LocalisedLine::labelChineseTraditional);
  type.Field("labelChineseSimplified", &LocalisedLine::labelChineseSimplified);
  type.Field("labelKorean", &LocalisedLine::labelKorean);
  type.Field("labelJapanese", &LocalisedLine::labelJapanese);
  type.Field("labelPolish", &LocalisedLine::labelPolish);
  type.Field("lipSyncVoice0", &LocalisedLine::lipSyncVoice0);
  type.Field("lipSyncVoice1", &LocalisedLine::lipSyncVoice1);
  type.Field("voice0", &LocalisedLine::voice0);
  type.Field("voice1", &LocalisedLine::voice1);
}

// The number is checked before the table is indexed, so 12, for example, gives an empty string.
// The Korean replacement works on a copy and leaves the stored line as it was.
std::string LocalisedLine::SpokenText(std::int32_t language) const {
  const std::optional<TextLanguage> known = TextLanguageFromNumber(language);
  if (!known) return {};
  std::string text = this->*InLanguage(kSpokenTexts, *known);
  if (known == TextLanguage::kKorean) text = ReplaceAll(text, config::kKoreanReplaced, config::kKoreanReplacement);
  return text;
}

// Keeps an unknown language (nullopt) apart from a label left blank (an empty string), which
// SpokenText does not. Labels get no Korean replacement.
std::optional<std::string> LocalisedLine::LabelText(std::int32_t language) const {
  const std::optional<TextLanguage> known = TextLanguageFromNumber(language);
  if (!known) return std::nullopt;
  return this->*InLanguage(kLabels, *known);
}

std::optional<std::string> LocalisedLine::GetText() const {
  return LabelText(GameSettings::textLanguage);
}

// Follows the voice language, not the text language, so subtitles in language 11 can run with the
// lip sync of voice 0.
Ref<engine::LipSyncData> LocalisedLine::LipSyncData() const {
  switch (GameSettings::voiceLanguage) {
    case 0:
      return lipSyncVoice0;
    case 1:
      return lipSyncVoice1;
    default:
      return {};
  }
}

Ref<engine::GameObject> LocalisedLine::Voice() const {
  switch (GameSettings::voiceLanguage) {
    case 0:
      return voice0;
    case 1:
      return voice1;
    default:
      return {};
  }
}

void LocalisedLine::Play(Ref<engine::GameObject> speakerObject, bool playLipSync) {
  // Drops the subscription of an earlier Play first, so a line played twice does not handle the
  // same skip twice.
  listening_.Reset();
  listening_.Listen<OnHotspotInput>({this, &LocalisedLine::Skip});
  speaker = speakerObject;

  // With subtitles off the text is emptied rather than left alone, so the previous line does not
  // stay on the screen.
  if (const Ref<engine::ui::StyledText> subtitle = InventoryUiController::SubtitleText) {
    subtitle->text = GameSettings::subtitles ? SpokenText(GameSettings::textLanguage) : std::string();
  }
  if (const auto overlay = ControlsOverlay::Find()) overlay->SetControlsBlocked(true);
  // Tested only here, so a line without a speaker still shows its subtitle and blocks the
  // controls, but has no voice or lip sync.
  if (!speaker) return;

  if (const Ref<engine::GameObject> voice = Voice()) {
    engine::Transform& at = speaker->transform();
    voiceInstance = engine::Instantiate(voice, at.position(), engine::Quaternion());
    // As a child of the speaker the voice moves along with it. If the hook finds a character, the
    // voice is then moved to that character's position; otherwise it stays where the speaker is.
    voiceInstance->transform().SetParent(&at);
    Ref<engine::GameObject> character;
    findingCharacter(*speaker, character);
    if (character) voiceInstance->transform().SetPosition(character->transform().position());
  }
  const Ref<engine::LipSyncData> lipSync = LipSyncData();
  if (const auto lips = speaker->GetComponent<engine::LipSync>(); lips && lipSync && playLipSync) {
    lips->Play(lipSync);
  }
}

// The listening ends before the speaker is tested, so it also ends for a line played without one.
// The subtitle and the blocked controls stay as Play left them.
void LocalisedLine::Stop() {
  listening_.Reset();
  if (!speaker) return;
  if (const auto lips = speaker->GetComponent<engine::LipSync>()) lips->Stop();
}

void LocalisedLine::Skip() {
  if (voiceInstance) engine::Destroy(voiceInstance);
}

// The caller's default counts only for a voice language without voices. VoiceLength(2) gives 2 in
// voice language 4, but 3 in language 0 when the voice is empty or the hook leaves the length
// unset.
float LocalisedLine::VoiceLength(float defaultLength) const {
  const std::int32_t language = GameSettings::voiceLanguage;
  if (language != 0 && language != 1) return defaultLength;
  const Ref<engine::GameObject> voice = Voice();
  std::optional<float> length;
  if (voice) measuringVoice(*voice, length);
  return length.value_or(config::kUnvoicedLineLength);
}
