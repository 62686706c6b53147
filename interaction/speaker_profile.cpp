/*
 * Lets scene data set a speaker's subtitle colour and model; it has no logic of its own.
 */
#include "interaction/speaker_profile.h"

namespace {
const engine::Register<SpeakerProfile> registerSpeakerProfile{
    "On a character that speaks, or that steps animate."};
}

void SpeakerProfile::Describe(engine::TypeInfo& type) {
  type.Field("subtitleColour", &SpeakerProfile::subtitleColour);
  type.Field("model", &SpeakerProfile::model);
}
