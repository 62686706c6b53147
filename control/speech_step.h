#pragma once

#include <string>

#include "engine/characters/lip_sync.h"
#include "interaction/config.h"
#include "interaction/interaction_step.h"

class LocalisedLine;

/// A spoken line: a subtitle, a voice and lip sync on the speaker, and the speaker's talking
/// animation, for a fixed time or the length of the voice or lip sync. The player may skip it.
class SpeechStep : public InteractionStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  void Tick() override;
  void Finish() override;
  /// Only a speech step itself, not a kind of one.
  [[nodiscard]] bool YieldsAfterExecute() const override;
  [[nodiscard]] std::string ChoiceText() const override;

  /// The subtitle when there is no localised line.
  std::string text;
  engine::Ref<engine::GameObject> speaker;
  /// Seconds; replaced by the voice or lip-sync length when `durationFromClip` is set.
  float duration = 3;
  /// Added to the voice or lip-sync length.
  float extraTime = 0;
  float timer = 0;
  std::string talkingParameter = config::kTalkingParameter;
  /// Played when there is no localised line.
  engine::Ref<engine::LipSyncData> lipSyncClip;
  /// Made at the speaker, as its child, when there is no localised line.
  engine::Ref<engine::GameObject> prefab;
  bool durationFromClip = true;
  /// When set, the text, voice and lip sync come from it.
  engine::Ref<LocalisedLine> localisedLine;
  bool lipSync = true;
  /// At the end, gives a walking speaker its own animator bool back, unless the talk goes on.
  bool resetTalking = true;

 private:
  void Awake() override { skippable = true; }
  void SetTalking(bool talking);
};
