#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/event_bus.h"
#include "engine/characters/lip_sync.h"
#include "engine/engine.h"
#include "engine/runtime/hook.h"

/// A translated line: a subtitle and a choice-button label in each of the twelve text languages, and
/// lip sync and a voice for each of the two voice languages. Shared by every step and button that
/// names it, so the speaker and voice of its last playing are too.
class LocalisedLine : public engine::Object {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Shows the subtitle and starts the voice and, if asked, the lip sync on the speaker. A skip
  /// request while it plays silences the voice.
  void Play(engine::Ref<engine::GameObject> speaker, bool playLipSync);
  /// Stops hearing skips and stops the speaker's lip sync; the voice plays on to its end.
  void Stop();
  /// Seconds: the voice of the current voice language, or 3 when that voice is empty or has no known
  /// length; the default for any other voice language.
  [[nodiscard]] float VoiceLength(float defaultLength) const;
  /// The label of the current text language; none outside 0 to 11.
  [[nodiscard]] std::optional<std::string> GetText() const;
  /// None for a voice language other than 0 and 1.
  [[nodiscard]] engine::Ref<engine::LipSyncData> LipSyncData() const;
  [[nodiscard]] const std::string& DefaultLabel() const { return labelEnglish; }

  /// The subtitle of a text language; empty outside 0 to 11.
  [[nodiscard]] std::string SpokenText(std::int32_t language) const;
  [[nodiscard]] std::optional<std::string> LabelText(std::int32_t language) const;

  // Declared in this order: languages 0, 1, 2, 5, 3, 4, 6 to 11.
  std::string textGerman = "Deutscher Text";
  std::string textEnglish = "English text";
  std::string textSpanish = "Texto en español";
  std::string textFrench = "Texte français";
  std::string textRussian = "Русский текст";
  std::string textCzech = "Český text";
  std::string textUkrainian = "Український текст";
  std::string textChineseTraditional = "繁體中文";
  std::string textChineseSimplified = "简体中文";
  std::string textKorean = "한국어 텍스트";
  std::string textJapanese = "日本語のテキスト";
  std::string textPolish = "Polski tekst";

  std::string labelGerman;
  std::string labelEnglish;
  std::string labelSpanish;
  std::string labelFrench;
  std::string labelRussian;
  std::string labelCzech;
  std::string labelUkrainian;
  std::string labelChineseTraditional;
  std::string labelChineseSimplified;
  std::string labelKorean;
  std::string labelJapanese;
  std::string labelPolish;

  engine::Ref<engine::LipSyncData> lipSyncVoice0;
  engine::Ref<engine::LipSyncData> lipSyncVoice1;
  /// Prefabs with an audio event emitter and an `FmodEventLifetime`.
  engine::Ref<engine::GameObject> voice0;
  engine::Ref<engine::GameObject> voice1;

  /// Fills in the object of a speaker's character, if the speaker moves one: the character layer's part.
  static constinit inline engine::Hook<const engine::GameObject&, engine::Ref<engine::GameObject>&>
      findingCharacter;
  /// Fills in the length in seconds of a voice object's event: the audio layer's part.
  static constinit inline engine::Hook<engine::GameObject&, std::optional<float>&> measuringVoice;

  /// The voice playing now.
  engine::Ref<engine::GameObject> voiceInstance;
  engine::Ref<engine::GameObject> speaker;

 private:
  void Skip();
  [[nodiscard]] engine::Ref<engine::GameObject> Voice() const;

  Subscription listening_;
};
