/*
 * Steps particle components through a test world frame by frame and checks when each one changes
 * state. The hit tests share a fixture that pairs a bush with a sprayer: a spray is reported
 * between steps and shows its effect in the steps after it. The remaining tests build their own
 * objects, and the playback test also runs its own World with larger time steps. A fixture frame
 * lasts 1/64 s, so the expected times can be read as frame counts.
 */
#include "scene/particle_helpers.h"

#include "engine/physics/collider.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class ParticleHitEffectTest : public WorldTest {
 protected:
  ParticleHitEffectTest() {
    effect = Spawn<ParticleHitEffect>("Bush", [](ParticleHitEffect& bush) {
      bush.gameObject().AddComponent<BoxCollider>();
      bush.idleEffect = GameObject::Create("Leaves")->AddComponent<ParticleSystem>();
      bush.burstEffect = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    });
    sprayer = Spawn<ParticleSystem>("Sprayer", [](ParticleSystem& system) {
      system.gameObject().AddComponent<ParticleCollisionRelay>();
    });
  }
  float Scale() const { return effect->idleEffect->transform().localScale.x; }
  // Reports every hit before the next step, so several particles count as hits of the same frame.
  void Spray(int particles = 1) {
    for (int i = 0; i < particles; ++i) sprayer->Collide(effect->GetComponent<Collider>(), {}, kUp);
  }

  Ref<ParticleHitEffect> effect;
  Ref<ParticleSystem> sprayer;
};

TEST_F(ParticleHitEffectTest, GrowsInOverTwoSecondsAndIgnoresHitsMeanwhile) {
  Step();
  EXPECT_TRUE(effect->busy);
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(effect->idleEffect->isPlaying());
  EXPECT_FALSE(effect->burstEffect->isPlaying());
  // Growth takes 128 frames: 64 frames after scale 0 give 64 / 128 = 0.5, and after 127 the bush
  // must still be busy.
  Step(64);
  EXPECT_EQ(Scale(), 0.5f);
  Spray();
  Step(63);
  EXPECT_FALSE(effect->burstEffect->isPlaying()) << "the hit was ignored";
  EXPECT_TRUE(effect->busy);
  Step();
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(effect->busy);
}

TEST_F(ParticleHitEffectTest, TwoParticlesInAFrameCollapseItOnceForTenSeconds) {
  StepSeconds(2.1f);
  Spray(2);
  Step(2);
  EXPECT_TRUE(effect->busy);
  EXPECT_TRUE(effect->burstEffect->isPlaying());
  EXPECT_FALSE(effect->idleEffect->isPlaying());
  EXPECT_EQ(effect->burstEffect->time(), kFrameTime) << "played from 0 once";

  // The collapse also takes about two seconds: halfway through, the scale is about 0.5, and at
  // about 2.1 s it is close to 0 but still above it.
  StepSeconds(1);
  EXPECT_NEAR(Scale(), 0.5f, 0.02f);
  StepSeconds(1.1f);
  EXPECT_GT(Scale(), 0);
  EXPECT_LT(Scale(), 0.02f);
  StepSeconds(2);
  EXPECT_FALSE(effect->burstEffect->isPlaying());
  // Full size does not mean ready: the scale is back at 1 about 4.1 s after the hit, but busy is
  // still set at about 9.6 s and clear at about 10.1 s.
  EXPECT_EQ(Scale(), 1);
  StepSeconds(5.5f);
  EXPECT_TRUE(effect->busy) << "growing in again";
  StepSeconds(0.5f);
  EXPECT_FALSE(effect->busy);
}

TEST_F(ParticleHitEffectTest, TheRelaySkipsHitsOnCollidersThatAreGone) {
  StepSeconds(2.1f);
  const Ref<BoxCollider> gone = GameObject::Create("Gone")->AddComponent<BoxCollider>();
  sprayer->Collide(gone, {}, kUp);
  // The collider goes after its hit was reported but before the next step, so the relay is left
  // holding a hit whose target no longer exists.
  DestroyImmediate(&gone->gameObject());
  Step(2);
  EXPECT_FALSE(effect->busy);
}

TEST(ParticleSystemPlayback, KeepsTimeWhilePlayingAndStopsEmittingOnStop) {
  World world;
  const Ref<ParticleSystem> system = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
  EXPECT_TRUE(system->isPlaying());
  world.Step(0.5f);
  EXPECT_EQ(system->time(), 0.5f);
  system->Stop();
  world.Step(0.5f);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(system->time(), 0.5f);
  // Stop keeps the clock at 0.5, so it has to be set back to 0 here for the next 0.25 s to read
  // 0.25.
  system->SetTime(0);
  system->Play();
  world.Step(0.25f);
  EXPECT_EQ(system->time(), 0.25f);
}

class ParticleHelpersTest : public WorldTest {};

TEST_F(ParticleHelpersTest, AutoDestroyWaitsForTheStartLifetimeLessAHundredthOrTheFallback) {
  struct Case {
    bool useStartLifetime;
    float lifetime;
  };
  for (const Case& test : {Case{true, 0.99f}, Case{false, 3}}) {
    const Ref<ParticleAutoDestroy> destroyer =
        Spawn<ParticleAutoDestroy>("Puff", [&](ParticleAutoDestroy& puff) {
          puff.gameObject().AddComponent<ParticleSystem>()->startLifetime = 1;
          puff.useStartLifetime = test.useStartLifetime;
        });
    Step();
    // Counting starts after the first step. The loop ends one frame short of the deadline: for
    // 0.99 s after 63 frames, at 0.984 s, so the 64th is the first past it. For 3 s it ends after
    // 191 frames and the 192nd is due.
    const float started = Time::time();
    while (Time::time() + kFrameTime < started + test.lifetime) Step();
    EXPECT_TRUE(destroyer) << test.lifetime;
    Step();
    EXPECT_FALSE(destroyer) << test.lifetime;
  }
}

TEST_F(ParticleHelpersTest, EmissionToggleAndRandomRateSetTheEmission) {
  const Ref<ParticleSystem> smoke = Spawn<ParticleSystem>("Smoke", [](ParticleSystem& system) {
    system.gameObject().AddComponent<RandomEmissionRate>([](RandomEmissionRate& rate) {
      rate.minRate = 2;
      rate.maxRate = 4;
    });
  });
  const Ref<EmissionToggle> toggle =
      Spawn<EmissionToggle>("Toggle", [&](EmissionToggle& switcher) { switcher.particles = smoke; });
  Step();
  EXPECT_FALSE(smoke->emissionEnabled);
  EXPECT_FALSE(toggle->gameObject().activeSelf());
  // The rate is random, so it is held against its bounds over 20 frames instead of against one
  // value.
  for (int i = 0; i < 20; ++i) {
    Step();
    EXPECT_GE(smoke->emissionRate, 2);
    EXPECT_LE(smoke->emissionRate, 4);
  }
}

TEST_F(ParticleHelpersTest, EmissionFollowerSpawnsOnEachChangeOfHitting) {
  const Ref<BoxCollider> wall = GameObject::Create("Wall")->AddComponent<BoxCollider>();
  // The box's near face lies half a unit before its centre, at z 4.5, and the follower is expected
  // there, not at the line's end.
  wall->transform().SetPosition({0, 0, 5});
  const Ref<EmissionFollower> follower = Spawn<EmissionFollower>("Beam", [](EmissionFollower& beam) {
    beam.lineStart = &GameObject::Create("From")->transform();
    beam.lineEnd = &GameObject::Create("To")->transform();
    beam.lineEnd->SetPosition({0, 0, 10});
    beam.hitMask = LayerMask::All();
    beam.hitStartPrefab = GameObject::Create("Spark");
    beam.hitEndPrefab = GameObject::Create("Fizzle");
    beam.particles = beam.gameObject().AddComponent<ParticleSystem>();
  });
  // The originals keep their plain names, so a name ending in (Clone) counts the copies alone.
  const auto count = [](std::string_view name) {
    return std::ranges::count(GameObject::All(), std::string(name),
                              [](const Ref<GameObject>& o) { return o->name(); });
  };
  Step();
  EXPECT_TRUE(follower->hitting);
  EXPECT_THAT(follower->transform().position(), IsAt(0, 0, 4.5f));
  EXPECT_TRUE(follower->particles->emissionEnabled);
  EXPECT_EQ(count("Spark(Clone)"), 1);

  // The line ends at z 10, so a wall at 50 is out of reach and the hit ends.
  wall->transform().SetPosition({0, 0, 50});
  Step();
  EXPECT_FALSE(follower->particles->emissionEnabled);
  EXPECT_EQ(count("Fizzle(Clone)"), 1);
  wall->transform().SetPosition({0, 0, 5});
  // Two steps of hitting add one spark, not two: a copy marks the change, not each frame.
  Step(2);
  EXPECT_EQ(count("Spark(Clone)"), 2);
  EXPECT_EQ(count("Fizzle(Clone)"), 1);
}

}  // namespace
