#pragma once

#include <vector>

#include "engine/objects/behaviour.h"
#include "engine/physics/collider.h"

namespace engine {

/// Where a particle hit a collider.
struct ParticleCollisionEvent {
  Ref<Collider> collider;
  Vector3 intersection;
  Vector3 normal;
};

/// The settings and playback of a particle effect. No particle is simulated: collisions come from
/// `Collide`, which tests and tools call.
class ParticleSystem : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  void Play();
  /// Stops emitting. The particles already out live on, which nothing here models.
  void Stop();
  [[nodiscard]] bool isPlaying() const { return playing_; }
  /// Seconds of scaled time played, from where it was last set.
  [[nodiscard]] float time() const;
  void SetTime(float seconds);

  /// A particle hits `other`. At the next fixed step, this system's object gets `OnParticleCollision`
  /// once for each object hit, and `GetCollisionEvents` lists the hits on it during that message.
  void Collide(Ref<Collider> other, Vector3 intersection, Vector3 normal);
  /// Replaces `events` with the hits on `other` being reported, and returns how many there are.
  int GetCollisionEvents(Ref<GameObject> other, std::vector<ParticleCollisionEvent>& events) const;

  /// Seconds that each particle lives.
  float startLifetime = 5;
  bool emissionEnabled = true;
  /// Particles a second, a constant.
  float emissionRate = 10;
  bool playOnAwake = true;

 private:
  friend class World;

  void Awake() override;
  void OnDestroy() override;

  /// For the frame loop, in each fixed step.
  static void SendCollisionMessages();

  bool playing_ = false;
  float time_ = 0;
  /// Scaled time when `time_` was taken.
  float since_ = 0;
  std::vector<ParticleCollisionEvent> pending_;
  std::vector<ParticleCollisionEvent> reported_;
};

}  // namespace engine
