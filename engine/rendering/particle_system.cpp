/*
 * Keeps a playback clock and passes on reported particle hits as messages. Collide queues a hit in
 * pending_ and lists the system in colliding; SendCollisionMessages later moves the hits to
 * reported_, sends the messages and clears them. GetCollisionEvents reads reported_ alone, so it
 * finds hits only while those messages are going out.
 */
#include "engine/rendering/particle_system.h"

#include <algorithm>

#include "engine/data/type_registry.h"
#include "engine/objects/game_object.h"
#include "engine/runtime/run_static.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

const Register<ParticleSystem> registerParticleSystem{"The settings and playback of a particle effect."};

/// Those with collisions to report, in the order of their first.
auto& colliding = RunStatic<std::vector<Ref<ParticleSystem>>>();

}  // namespace

void ParticleSystem::Describe(TypeInfo& type) {
  type.Field("startLifetime", &ParticleSystem::startLifetime);
  type.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
  type.Field("emissionRate", &ParticleSystem::emissionRate);
  type.Field("playOnAwake", &ParticleSystem::playOnAwake);
}

void ParticleSystem::Play() {
  // Restarting since_ during playback would lose the seconds played since it was taken.
  if (playing_) return;
  since_ = Time::time();
  playing_ = true;
}

void ParticleSystem::Stop() {
  // This must come before playing_ is cleared, because time() adds the running part only while
  // playing. With time_ 2, since_ 10 and a clock at 13, 5 is kept.
  time_ = time();
  playing_ = false;
}

float ParticleSystem::time() const {
  return playing_ ? time_ + (Time::time() - since_) : time_;
}

void ParticleSystem::SetTime(float seconds) {
  time_ = seconds;
  since_ = Time::time();
}

void ParticleSystem::Collide(Ref<Collider> other, Vector3 intersection, Vector3 normal) {
  // Only the first pending hit lists the system, so further hits before the next send do not list
  // it again.
  if (pending_.empty()) colliding.emplace_back(this);
  pending_.push_back({other, intersection, normal});
}

int ParticleSystem::GetCollisionEvents(Ref<GameObject> other,
                                       std::vector<ParticleCollisionEvent>& events) const {
  events.clear();
  for (const ParticleCollisionEvent& event : reported_) {
    if (event.collider && other && &event.collider->gameObject() == other.Get()) events.push_back(event);
  }
  return static_cast<int>(events.size());
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDestroy() {
  pending_.clear();
}

void ParticleSystem::SendCollisionMessages() {
  // Taking the list out first lets a handler call Collide during the loop: the new hit goes into a
  // fresh list and waits for the next call.
  for (const Ref<ParticleSystem>& system : std::exchange(colliding, {})) {
    if (!system) continue;
    system->reported_ = std::exchange(system->pending_, {});
    // Hits on A, B and A give two messages, A then B, and during the first GetCollisionEvents
    // finds both hits on A.
    std::vector<Ref<GameObject>> hit;
    for (const ParticleCollisionEvent& event : system->reported_) {
      if (!event.collider) continue;
      const Ref<GameObject> object = &event.collider->gameObject();
      if (std::ranges::find(hit, object) == hit.end()) hit.push_back(object);
    }
    for (const Ref<GameObject>& object : hit) {
      // Both are tested again before each message, since an earlier handler may have destroyed
      // either.
      if (system && object) system->gameObject().Send(&Behaviour::OnParticleCollision, object);
    }
    if (system) system->reported_.clear();
  }
}

}  // namespace engine
