/*
 * Runs one spoken line as a timed step. Execute blocks the controls, starts the subtitle, voice or
 * lip sync and the talking animation, and then sets the timer; Tick counts it down in scaled time
 * and marks the step done; Finish undoes what Execute switched on. With a localised line, that
 * line plays the speech; otherwise the step's own text, prefab and lip-sync clip are used. The
 * speaker is optional: without one the line still shows and takes its time.
 */
#include "control/speech_step.h"

#include "control/character_navigator.h"
#include "control/character_walker.h"
#include "core/persistence/game_settings.h"
#include "interaction/config.h"
#include "interaction/controls_overlay.h"
#include "interaction/flow_steps.h"
#include "interaction/inventory_ui_controller.h"
#include "interaction/localised_line.h"
#include "interaction/speaker_profile.h"

using engine::IsExactly;
using engine::Ref;

namespace {

const engine::Register<SpeechStep> registerSpeechStep{
    "A spoken line: subtitle, voice, lip sync and the speaker's talking animation; it may be skipped."};

/// A voice sounds from the character the speaker moves; the walker's wins.
void FindCharacter(const engine::GameObject& speaker, Ref<engine::GameObject>& character) {
  if (const auto navigator = speaker.GetComponent<CharacterNavigator>()) character = navigator->character;
  if (const auto walker = speaker.GetComponent<CharacterWalker>()) character = walker->character;
}
const engine::Hook<const engine::GameObject&, Ref<engine::GameObject>&>::Entry findCharacters(
    LocalisedLine::findingCharacter, &FindCharacter);

void SetSubtitle(const std::string& text) {
  if (const Ref<engine::ui::StyledText> subtitle = InventoryUiController::SubtitleText) subtitle->text = text;
}

// Accepts a null animator, so callers can pass on the result of a component lookup unchecked.
void SetBool(Ref<engine::Animator> animator, const std::string& name, bool value) {
  if (animator) animator->SetBool(name, value);
}

}  // namespace

// The timer is not listed, since Execute sets it anew on each run.
void SpeechStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("text", &SpeechStep::text);
  type.Field("speaker", &SpeechStep::speaker);
  type.Field("duration", &SpeechStep::duration);
  type.Field("extraTime", &SpeechStep::extraTime);
  type.Field("talkingParameter", &SpeechStep::talkingParameter);
  type.Field("lipSyncClip", &SpeechStep::lipSyncClip);
  type.Field("prefab", &SpeechStep::prefab);
  type.Field("durationFromClip", &SpeechStep::durationFromClip);
  type.Field("localisedLine", &SpeechStep::localisedLine);
  type.Field("lipSync", &SpeechStep::lipSync);
  type.Field("resetTalking", &SpeechStep::resetTalking);
}

void SpeechStep::Execute(Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  // Finish lifts this block, so every Execute needs its Finish, also when the line is cut short.
  if (const auto overlay = ControlsOverlay::Find()) overlay->SetControlsBlocked(true);
  if (localisedLine) {
    localisedLine->Play(speaker, lipSync);
  } else {
    // With subtitles off an empty text is written, which also clears whatever the subtitle showed
    // before.
    SetSubtitle(GameSettings::subtitles ? text : std::string());
    if (prefab && speaker) {
      const auto made = engine::Instantiate(prefab, speaker->transform().position(), engine::Quaternion());
      made->transform().SetParent(&speaker->transform());
    }
    if (const auto lips = speaker ? speaker->GetComponent<engine::LipSync>() : nullptr;
        lips && lipSyncClip && lipSync) {
      lips->Play(lipSyncClip, 0);
    }
  }
  const Ref<SpeakerProfile> profile = speaker ? speaker->GetComponent<SpeakerProfile>() : nullptr;
  // Comes after both branches, so the speaker's colour applies to localised lines too. Without a
  // profile the colour is left alone.
  if (const Ref<engine::ui::StyledText> subtitle = InventoryUiController::SubtitleText; subtitle && profile) {
    subtitle->color = profile->subtitleColour;
  }
  if (speaker)
    engine::Log::Info("{} says \"{}\"", speaker->name(),
                      localisedLine ? localisedLine->SpokenText(GameSettings::textLanguage) : text);
  SetTalking(true);

  // With durationFromClip set, a 2.4 s clip and 0.5 s of extraTime give 2.9 s. With neither a
  // localised line nor a clip, the duration stays as set and extraTime is not added.
  if (localisedLine && durationFromClip) {
    duration = localisedLine->VoiceLength(duration) + extraTime;
  } else if (!localisedLine && lipSyncClip && durationFromClip) {
    duration = lipSyncClip->length + extraTime;
  }
  // Must follow the choice of duration above, which may replace the value the timer starts from.
  timer = duration;
}

void SpeechStep::Tick() {
  timer -= engine::Time::deltaTime();
  if (timer <= 0) done = true;
}

void SpeechStep::Finish() {
  SetTalking(false);
  if (const auto walker = speaker ? speaker->GetComponent<CharacterWalker>() : nullptr;
      walker && resetTalking) {
    // A conditional branch counts as well, as it may lead to another line. Kinds derived from
    // either step do not count.
    const bool talkGoesOn = IsExactly<SpeechStep>(next) || IsExactly<ConditionalBranchStep>(next);
    // SetTalking(false) leaves the idle bool off, so it is turned on again here. If the talk goes
    // on it stays off, and the walker doesn't drop into idle between two lines.
    if (!talkGoesOn) SetBool(walker->GetAnimator(), walker->idleParameter, true);
  }
  SetSubtitle({});
  if (const auto overlay = ControlsOverlay::Find()) overlay->SetControlsBlocked(false);
  if (const auto lips = speaker ? speaker->GetComponent<engine::LipSync>() : nullptr; lips && lipSyncClip)
    lips->Stop();
  if (localisedLine) localisedLine->Stop();
  InteractionStep::Finish();
}

bool SpeechStep::YieldsAfterExecute() const {
  return IsExactly<SpeechStep>(*this);
}

std::string SpeechStep::ChoiceText() const {
  // A localised line without a text gives an empty choice, not the label.
  if (IsExactly<SpeechStep>(*this) && localisedLine) return localisedLine->GetText().value_or(std::string());
  return Label;
}

/// The navigator's animator, the walker's (whose own bool gives way while talking) and the profile's model.
void SpeechStep::SetTalking(bool talking) {
  if (!speaker) return;
  if (const auto navigator = speaker->GetComponent<CharacterNavigator>()) {
    SetBool(navigator->animator, talkingParameter, talking);
  }
  if (const auto walker = speaker->GetComponent<CharacterWalker>()) {
    SetBool(walker->GetAnimator(), talkingParameter, talking);
    // Only the start of talking touches the idle bool; Finish decides whether it comes back.
    if (talking) SetBool(walker->GetAnimator(), walker->idleParameter, false);
  }
  if (const auto profile = speaker->GetComponent<SpeakerProfile>(); profile && profile->model) {
    SetBool(profile->model->GetComponent<engine::Animator>(), talkingParameter, talking);
  }
}
