/*
 * Checks how a speech step chooses its subtitle, voice and duration, and what is left of them once
 * the step ends or is skipped. The fixture makes a speaker, a line and a voice bank, and Speak
 * wires them into a step that runs through the hotspot's chain. Text and voice language are
 * separate values in GameSettings, which the tests set directly. The last test runs the step on a
 * walking character and follows its idle parameter from one step to the next.
 */
#include "control/speech_step.h"

#include "core/persistence/game_settings.h"
#include "engine/audio/audio.h"
#include "engine/objects/lifecycle.h"
#include "frontend/audio/fmod_event_lifetime.h"
#include "interaction/flow_steps.h"
#include "interaction/inventory_ui_controller.h"
#include "interaction/localised_line.h"
#include "tests/support/chain_test.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;

/// A speaker, a subtitle text and a line with a voice of 2.5 s for voice language 1.
class SpeechTest : public ChainTest {
 protected:
  SpeechTest() {
    const auto bank = CreateAsset<audio::Bank>();
    // The 2500 ms given here are where the voice length of 2.5 s in the tests below comes from.
    bank->events = {{.path = "event:/Hello", .lengthMs = 2500}};
    audio::Runtime::LoadBank(bank);
    // The step writes to this static, so each test gets a new one; one test clears it to run
    // without subtitles.
    InventoryUiController::SubtitleText = Spawn<ui::StyledText>("Subtitle");
    line->voice1 = VoicePrefab("event:/Hello");
  }

  /// Dormant, as a prefab is.
  static Ref<GameObject> VoicePrefab(std::string path, bool withEmitter = true) {
    // The callback creates one object, so the front of the result is the voice.
    return Lifecycle::BuildDormant([&] {
             const auto voice = GameObject::Create("Voice");
             if (withEmitter) voice->AddComponent<audio::EventEmitter>([&](auto& e) { e.eventPath = path; });
             voice->AddComponent<FmodEventLifetime>();
           })
        .front();
  }

  Ref<SpeechStep> Speak(Ref<InteractionStep> next = {}) {
    const auto step = MakeStep<SpeechStep>(next);
    step->speaker = speaker;
    step->localisedLine = line;
    return step;
  }

  [[nodiscard]] static std::string Subtitle() { return InventoryUiController::SubtitleText->text; }

  Ref<GameObject> speaker = GameObject::Create("Speaker");
  Ref<LocalisedLine> line = CreateAsset<LocalisedLine>();
};

TEST_F(SpeechTest, TextsAndLabelsAreFoundByLanguageNotByPosition) {
  // Spells out which language number belongs to which field, so that reordering the fields of
  // LocalisedLine cannot move a language unnoticed.
  const std::pair<std::int32_t, std::string LocalisedLine::*> languages[] = {
      {0, &LocalisedLine::textGerman},
      {1, &LocalisedLine::textEnglish},
      {2, &LocalisedLine::textSpanish},
      {3, &LocalisedLine::textRussian},
      {4, &LocalisedLine::textCzech},
      {5, &LocalisedLine::textFrench},
      {6, &LocalisedLine::textUkrainian},
      {7, &LocalisedLine::textChineseTraditional},
      {8, &LocalisedLine::textChineseSimplified},
      {9, &LocalisedLine::textKorean},
      {10, &LocalisedLine::textJapanese},
      {11, &LocalisedLine::textPolish}};
  for (const auto& [language, field] : languages) {
    EXPECT_EQ(line->SpokenText(language), line.Get()->*field) << language;
  }
  // Labels are separate from the spoken texts: GetText reads the label for the current text
  // language, while SpokenText takes the language as an argument.
  line->labelPolish = "Kup klucz";
  line->labelCzech = "Koupit klíč";
  GameSettings::textLanguage = 11;
  EXPECT_EQ(line->GetText(), "Kup klucz");
  GameSettings::textLanguage = 4;
  EXPECT_EQ(line->GetText(), "Koupit klíč");
  // One number below and one above the range of 0 to 11. GetText then returns no value, SpokenText
  // an empty string.
  for (const std::int32_t outside : {-1, 12}) {
    GameSettings::textLanguage = outside;
    EXPECT_EQ(line->GetText(), std::nullopt);
    EXPECT_EQ(line->SpokenText(outside), "");
  }
  // The literal holds a backslash and an n as two characters, which SpokenText turns into one line
  // break.
  line->textKorean = "안녕\\n하세요";
  EXPECT_EQ(line->SpokenText(9), "안녕\n하세요");
}

// Language 0 has no voice and gives 3 s without an error. Language 1 reads the bank, and an
// unknown event or a missing emitter gives 3 s and one logged error. Language 2 returns the
// caller's default of 7 s.
TEST_F(SpeechTest, VoiceLengthsFallBackToThreeSecondsOrTheDefault) {
  line->voice0 = nullptr;
  const struct {
    std::int32_t voiceLanguage;
    Ref<GameObject> voice1;
    float length;
    int errors;
  } cases[] = {{0, {}, 3.0f, 0},
               {1, line->voice1, 2.5f, 0},
               {1, VoicePrefab("event:/Unknown"), 3.0f, 1},
               {1, VoicePrefab("", false), 3.0f, 1},
               {2, line->voice1, 7.0f, 0}};
  for (const auto& c : cases) {
    GameSettings::voiceLanguage = c.voiceLanguage;
    line->voice1 = c.voice1;
    // The log keeps growing over the cases, so each one compares against the count from before its
    // call.
    const std::size_t errorsBefore = log.errors.size();
    EXPECT_EQ(line->VoiceLength(7.0f), c.length) << c.voiceLanguage;
    EXPECT_EQ(log.errors.size() - errorsBefore, static_cast<std::size_t>(c.errors));
  }
}

TEST_F(SpeechTest, AVoicedLineLastsItsVoiceAndTheVoicePlaysOutAfterTheStep) {
  line->textEnglish = "Hello there";
  const auto step = Speak();
  step->extraTime = 0.5f;
  RunChain(step);
  EXPECT_EQ(Subtitle(), "Hello there");
  // The voice's 2.5 s plus 0.5 s of extra time.
  EXPECT_EQ(step->duration, 3.0f);
  ASSERT_TRUE(line->voiceInstance);
  EXPECT_EQ(line->voiceInstance->transform().parent(), Ref(&speaker->transform()));
  EXPECT_TRUE(StepUntil([&] { return !hotspot->CurrentStep(); }));
  EXPECT_EQ(Subtitle(), "");
  // The event lasts 2.5 s and its object 1 s more, from its start.
  EXPECT_TRUE(line->voiceInstance);
  // The step ended at about 3 s and the voice object goes at 3.5 s, so about half a second is
  // left, well within the limit.
  EXPECT_TRUE(StepUntil([&] { return !line->voiceInstance; }, 1.1f));
}

TEST_F(SpeechTest, ASkipEndsTheLineAndSilencesTheVoiceAtOnce) {
  RunChain(Speak());
  // Lets a frame pass before the skip, so that it meets a line already under way.
  Step();
  EventBus<OnHotspotInput>::Raise();
  Step();
  EXPECT_FALSE(line->voiceInstance);
  EXPECT_FALSE(hotspot->CurrentStep());
  EXPECT_EQ(log.Count("Stopped audio event event:/Hello"), 1);
}

TEST_F(SpeechTest, SubtitlesOffShowNothingButTheLineStillLasts) {
  GameSettings::subtitles = false;
  const auto step = Speak();
  // Without this the duration would come from the 2.5 s voice and replace the 1 s set below.
  step->durationFromClip = false;
  step->duration = 1;
  // One second at 64 frames a second. The voice still plays, since the setting affects the
  // subtitle alone.
  EXPECT_EQ(FramesToRun(step), 64);
  EXPECT_EQ(Subtitle(), "");
  EXPECT_EQ(log.Count("Playing audio event event:/Hello"), 1);
}

TEST_F(SpeechTest, WithoutALineTheTextAndLipSyncClipDecide) {
  const auto clip = CreateAsset<LipSyncData>();
  clip->length = 0.5f;
  const auto lips = speaker->AddComponent<LipSync>();
  const auto step = MakeStep<SpeechStep>();
  step->speaker = speaker;
  step->text = "Hmm";
  step->lipSyncClip = clip;
  RunChain(step);
  EXPECT_EQ(Subtitle(), "Hmm");
  EXPECT_EQ(step->duration, 0.5f);
  EXPECT_EQ(lips->data(), clip);

  // The step has to run its time even with no text object to write to: 0.25 s is 16 frames.
  InventoryUiController::SubtitleText = nullptr;
  const auto lonely = MakeStep<SpeechStep>();
  lonely->duration = 0.25f;
  EXPECT_EQ(FramesToRun(lonely), 16);
}

using WalkerSpeech = ChainTestIn<CharacterTest>;

// The idle parameter stays false from the first speech into the second and turns true once the
// second, which has no next step, is over.
TEST_F(WalkerSpeech, AWalkersOwnBoolWaitsUntilTheTalkIsOver) {
  const auto idle = [&] { return walker->GetAnimator()->GetBool(walker->idleParameter); };
  const auto speak = [&](Ref<InteractionStep> next) {
    const auto step = MakeStep<SpeechStep>(next);
    step->speaker = &walker->gameObject();
    step->duration = 0.25f;
    return step;
  };
  const auto second = speak({});
  const auto first = speak(second);
  hotspot->RunHotspotSlot(first);
  Step();
  EXPECT_FALSE(idle());
  EXPECT_TRUE(StepUntil([&] { return hotspot->CurrentStep() == second; }));
  EXPECT_FALSE(idle());
  EXPECT_TRUE(StepUntil([&] { return !hotspot->CurrentStep(); }));
  EXPECT_TRUE(idle());

  const auto branch = MakeStep<ConditionalBranchStep>();
  hotspot->RunHotspotSlot(speak(branch));
  EXPECT_TRUE(StepUntil([&] { return hotspot->CurrentStep() != branch && !hotspot->CurrentStep(); }));
  // The speech had a next step and so left the parameter alone, and the branch does not set it
  // either.
  EXPECT_FALSE(idle());
}

}  // namespace
