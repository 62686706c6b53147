/*
 * Steps frames to check three timed things: an emitter's sound, lip sync with its delay, and a
 * tween over a value reached through a getter and a setter.
 */
#include "engine/audio/audio.h"

#include "engine/characters/lip_sync.h"
#include "engine/tween/tween.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using Audio = WorldTest;

TEST_F(Audio, AnEmitterPlaysItsEventFromStartUntilItsObjectGoes) {
  const auto bank = CreateAsset<audio::Bank>();
  bank->events = {{.path = "event:/Voice/Hello", .lengthMs = 500}};
  audio::Runtime::LoadBank(bank);
  EXPECT_EQ(audio::Runtime::GetEventDescription("event:/Voice/Hello")->lengthMs, 500);
  EXPECT_FALSE(audio::Runtime::GetEventDescription("event:/Voice/Nobody"));

  const auto emitter =
      Spawn<audio::EventEmitter>("Voice", [](auto& e) { e.eventPath = "event:/Voice/Hello"; });
  EXPECT_FALSE(emitter->isPlaying());
  // Spawning does not start the sound; the first frame does.
  Step();
  EXPECT_TRUE(emitter->isPlaying());
  EXPECT_THAT(audio::Runtime::Playing(), testing::ElementsAre("event:/Voice/Hello"));
  Destroy(&emitter->gameObject());
  Step();
  EXPECT_TRUE(audio::Runtime::Playing().empty());
  EXPECT_EQ(log.Count("Stopped audio event event:/Voice/Hello"), 1);

  Spawn<audio::EventEmitter>("Stray", [](auto& e) { e.eventPath = "event:/Voice/Nobody"; });
  // An event that no loaded bank holds is logged as an error when the emitter starts.
  Step();
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Audio, LipSyncPlaysAfterItsDelayForTheLengthOfItsData) {
  const auto data = CreateAsset<LipSyncData>();
  data->length = 1;
  const auto lips = Spawn<LipSync>();
  lips->Play(data, 0.5f);
  // Delay and data together last 0.5 + 1 = 1.5 seconds, so the checks at 1.25 and 1.75 fall on
  // either side of the end.
  StepSeconds(1.25f);
  EXPECT_TRUE(lips->isPlaying());
  StepSeconds(0.5f);
  EXPECT_FALSE(lips->isPlaying());
  lips->Play(data);
  lips->Stop();
  EXPECT_FALSE(lips->isPlaying() || lips->data());
}

TEST_F(Audio, AGetterAndSetterTweenBlendsAnyValue) {
  const auto holder = Spawn<LipSync>();
  Vector2 offset{0, 92};
  // Both lambdas refer to offset, so it has to outlive the tween. Halfway through the 0.5 seconds
  // 92 has become 46, and a step past the end lands exactly on the target.
  tween::Play(tween::To(
      holder, [&] { return offset; }, [&](Vector2 v) { offset = v; }, Vector2{0, 0}, 0.5f,
      tween::Ease::Linear));
  StepSeconds(0.25f);
  EXPECT_EQ(offset, Vector2(0, 46));
  StepSeconds(0.5f);
  EXPECT_EQ(offset, Vector2(0, 0));
}

}  // namespace
