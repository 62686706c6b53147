#pragma once

#include <vector>

#include "control/character_navigator.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

class FlockController;

/// One bird of a flock, next to a rigidbody. Its controller steps it in each fixed step.
class FlockMember : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Heads for the target, adds the controller's pushes, lifts off near the ground and turns.
  void Step();
  void SetController(engine::Ref<FlockController> owner) { controller = owner; }

  /// The unit flight direction.
  engine::Vector3 heading;
  engine::Ref<engine::Transform> target;
  float speedFactor = 1;
  /// This step's copy of the controller's `flockSpeed`.
  float speed = 1;
  /// Pushes of the controller during a step; cleared at its end.
  engine::Vector3 separation;
  engine::Ref<FlockController> controller;
  /// What the ground probe hits.
  engine::LayerMask groundMask;

 private:
  void Awake() override;

  engine::Ref<engine::Rigidbody> body_;
};

/// Spawns a flock at start and drives it in each fixed step: the members keep apart, drift with the
/// flock and head for the target. `flockSpeed` is the flock's energy: at 0 the members sink.
class FlockController : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Separation, centring, then each of the first `memberCount` members in order. Destroyed members,
  /// and those missing from the list, are left out; the first time that happens it is logged.
  void Tick();
  /// Logs `flockCentre`.
  void ReportCentre();

  std::int32_t memberCount = 10;
  /// Members nearer each other than this push apart.
  float neighbourDistance = 10;
  engine::Ref<engine::GameObject> memberPrefab;
  /// Where the flock flies, and the centre of its spawn.
  engine::Ref<engine::Transform> target;
  /// Half the size of the cube that the members spawn in.
  float spawnSpread = 0;
  std::vector<engine::Ref<FlockMember>> members;
  /// The members face this navigator's character while they are not climbing.
  engine::Ref<CharacterNavigator> player;
  float flockSpeed = 1;
  /// The mean member position of the last step.
  engine::Vector3 flockCentre;

 private:
  void Start() override;
  void FixedUpdate() override { Tick(); }

  void Spawn();
  void ApplySeparation();
  void ApplyCentring();
  /// The members that a step takes, refreshed for each step.
  void GatherLive();

  std::vector<FlockMember*> live_;
  /// Their positions as the step began; separation and centring do not move them.
  std::vector<engine::Vector3> positions_;
  bool reportedMissing_ = false;
};
