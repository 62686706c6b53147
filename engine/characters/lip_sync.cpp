/*
 * Tracks playback by arithmetic, with no per-frame step: `Play` stores a start time, and the
 * playhead is the scaled clock minus it.
 */
#include "engine/characters/lip_sync.h"

#include "engine/data/type_registry.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

const Register<LipSyncData> registerLipSyncData{"The mouth shapes of one spoken line."};
const Register<LipSync> registerLipSync{"Moves a character's mouth to lip-sync data, on scaled time."};
const Register<BlendSystem> registerBlendSystem{
    "What moves a character's face for lip sync: blend shapes, bones or anything else."};

}  // namespace

void LipSyncData::Describe(TypeInfo& type) {
  type.Field("length", &LipSyncData::length);
}

void BlendSystem::Describe(TypeInfo& /*type*/) {}

void LipSync::Describe(TypeInfo& type) {
  type.Field("blendSystem", &LipSync::blendSystem);
}

void LipSync::Play(Ref<LipSyncData> data, float delay) {
  data_ = data;
  startTime_ = Time::time() + delay;
}

// The start time stays, so the playhead runs on after a stop.
void LipSync::Stop() {
  data_ = nullptr;
}

// The data is tested first, since `Play` may have been given none. Played at time 10 with delay
// 0.5 and length 2, it counts as playing until just before 12.5.
bool LipSync::isPlaying() const {
  return data_ && playhead() < data_->length;
}

float LipSync::playhead() const {
  return Time::time() - startTime_;
}

}  // namespace engine
