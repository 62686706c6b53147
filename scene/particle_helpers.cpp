/*
 * Small behaviours that drive particle systems: answering hits, switching or randomising emission,
 * following a line cast and timing an object's removal. `ParticleCollisionRelay` turns the
 * engine's collision callback into calls of `Hit` on the effects struck, and `ParticleHitEffect`
 * answers with two chained coroutines, `Collapse` and then `Appear`, guarded by its `busy` flag.
 * The other classes work alone: they write a system's emission settings, or schedule a destruction
 * once at start.
 */
#include "scene/particle_helpers.h"

#include <algorithm>

#include "engine/maths/random.h"
#include "engine/physics/physics.h"

namespace {

const engine::Register<ParticleHitEffect> registerParticleHitEffect{
    "An effect that collapses when particles of another system hit it and grows back, about 10 s later."};
const engine::Register<ParticleCollisionRelay> registerParticleCollisionRelay{
    "Passes the particle hits of its own system on to the `ParticleHitEffect`s they land on."};
const engine::Register<EmissionToggle> registerEmissionToggle{
    "Switches a system's emission at start, then switches its own object off."};
const engine::Register<RandomEmissionRate> registerRandomEmissionRate{
    "Draws its own system's emission rate anew every frame."};
const engine::Register<EmissionFollower> registerEmissionFollower{
    "Sits where a line between two points first hits something, emitting while it does."};
const engine::Register<ParticleAutoDestroy> registerParticleAutoDestroy{
    "Destroys its object once its particles have died."};

/// Seconds that the effect takes to grow in, and to collapse.
constexpr float kGrowTime = 2;
/// Seconds that it stays collapsed with its burst playing, then without.
constexpr float kBurstTime = 2;
// A full cycle after a hit is 2 s of collapse, 2 s of burst, 4 s of rest and 2 s of growth, which
// makes the 10 s.
constexpr float kRestTime = 4;
constexpr float kLifetimeMargin = 0.01f;

}  // namespace

void ParticleHitEffect::Describe(engine::TypeInfo& type) {
  type.Field("idleEffect", &ParticleHitEffect::idleEffect);
  type.Field("burstEffect", &ParticleHitEffect::burstEffect);
  type.Field("busy", &ParticleHitEffect::busy);
  type.Operation("Hit", &ParticleHitEffect::Hit);
}

void ParticleHitEffect::Hit() {
  // The flag is set before the coroutine starts, so several hits in one frame start a single
  // collapse.
  if (busy) return;
  busy = true;
  StartCoroutine(Collapse());
}

void ParticleHitEffect::Start() {
  // Hits are refused from here until `Appear` clears the flag at its end.
  busy = true;
  burstEffect->Stop();
  idleEffect->Stop();
  StartCoroutine(Appear());
}

engine::Coroutine ParticleHitEffect::Appear() {
  burstEffect->Stop();
  idleEffect->SetTime(0);
  idleEffect->Play();
  for (float t = 0; t < kGrowTime; t += engine::Time::deltaTime()) {
    // The first pass has t = 0, so the effect starts from nothing; at t = 0.5 the scale is 0.25.
    SetIdleScale(std::min(1.0f, t / kGrowTime));
    co_await engine::NextFrame();
  }
  // The loop ends without writing the final value, so the full scale is set here.
  SetIdleScale(1);
  busy = false;
}

engine::Coroutine ParticleHitEffect::Collapse() {
  idleEffect->Stop();
  burstEffect->SetTime(0);
  burstEffect->Play();
  // The scale is not set in the frame that reaches the end, so it stays at the last value, near 0.
  for (float t = 0; t < kGrowTime; t += engine::Time::deltaTime()) {
    SetIdleScale(std::max(0.0f, 1 - t / kGrowTime));
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(kBurstTime);
  burstEffect->Stop();
  // The idle effect is stopped by now; `Appear` takes the scale back to 0 in its first pass, after
  // the rest.
  SetIdleScale(1);
  co_await engine::Seconds(kRestTime);
  // `busy` is still set here and is cleared at the end of `Appear`, so the whole cycle counts as
  // one sequence.
  co_await Appear();
}

void ParticleHitEffect::SetIdleScale(float scale) {
  idleEffect->transform().localScale = {scale, scale, scale};
}

void ParticleCollisionRelay::Describe(engine::TypeInfo&) {}

void ParticleCollisionRelay::Start() {
  ownParticles_ = GetComponent<engine::ParticleSystem>();
}

void ParticleCollisionRelay::OnParticleCollision(engine::Ref<engine::GameObject> other) {
  const int count = ownParticles_->GetCollisionEvents(other, collisionEvents_);
  // The loop goes by the returned count, not by the size of the buffer, which is kept between
  // calls.
  for (int i = 0; i < count; ++i) {
    const engine::Ref<engine::Collider> collider = collisionEvents_[static_cast<std::size_t>(i)].collider;
    if (!collider) continue;
    // Several events may land on one effect; the first starts its collapse and `busy` turns the
    // rest away.
    if (const auto effect = collider->GetComponent<ParticleHitEffect>()) effect->Hit();
  }
}

void EmissionToggle::Describe(engine::TypeInfo& type) {
  type.Field("particles", &EmissionToggle::particles);
  type.Field("emissionOn", &EmissionToggle::emissionOn);
  type.Operation("Apply", &EmissionToggle::Apply);
}

void EmissionToggle::Apply() {
  particles->emissionEnabled = emissionOn;
  gameObject().SetActive(false);
}

void RandomEmissionRate::Describe(engine::TypeInfo& type) {
  type.Field("minRate", &RandomEmissionRate::minRate);
  type.Field("maxRate", &RandomEmissionRate::maxRate);
}

void RandomEmissionRate::Start() {
  ownParticles_ = GetComponent<engine::ParticleSystem>();
}

void RandomEmissionRate::Update() {
  ownParticles_->emissionRate = engine::Random::Range(minRate, maxRate);
}

void EmissionFollower::Describe(engine::TypeInfo& type) {
  type.Field("hitStartPrefab", &EmissionFollower::hitStartPrefab);
  type.Field("lineStart", &EmissionFollower::lineStart);
  type.Field("lineEnd", &EmissionFollower::lineEnd);
  type.Field("hitEndPrefab", &EmissionFollower::hitEndPrefab);
  type.Field("hitting", &EmissionFollower::hitting);
  type.Field("hitMask", &EmissionFollower::hitMask);
  type.Field("particles", &EmissionFollower::particles);
}

void EmissionFollower::Update() {
  const auto hit = engine::Physics::Linecast(lineStart->position(), lineEnd->position(), hitMask);
  if (hit) {
    // The object moves on a hit and stays put on a miss, which is what places the end prefab
    // below.
    transform().SetPosition(hit->point);
    // `std::exchange` returns the previous state, so the prefab appears only in the frame where
    // hitting begins, not on every frame of contact.
    if (!std::exchange(hitting, true)) engine::Instantiate(hitStartPrefab, hit->point, {});
    particles->emissionEnabled = true;
  } else {
    particles->emissionEnabled = false;
    if (std::exchange(hitting, false)) engine::Instantiate(hitEndPrefab, transform().position(), {});
  }
}

void ParticleAutoDestroy::Describe(engine::TypeInfo& type) {
  type.Field("fallbackLifetime", &ParticleAutoDestroy::fallbackLifetime);
  type.Field("useStartLifetime", &ParticleAutoDestroy::useStartLifetime);
}

void ParticleAutoDestroy::Start() {
  // The delay is fixed once, here; the particles are not watched afterwards. A start lifetime of 5
  // s gives 4.99 s.
  const float delay = useStartLifetime
                          ? GetComponent<engine::ParticleSystem>()->startLifetime - kLifetimeMargin
                          : fallbackLifetime;
  engine::Destroy(&gameObject(), delay);
}
