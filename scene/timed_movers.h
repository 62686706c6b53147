#pragma once

// Scene components that move, turn or spawn things over time.

#include <string>
#include <vector>

#include "control/character_rig_setup.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/renderer.h"
#include "scene/config.h"

/// Carries a rider: moves the rider's parent from its start to the target over `duration`, playing the
/// rider's animator triggers, and switches itself off on arrival. Runs once per enable.
class ParentMoveToTarget : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// On enable. A rider already within 1 of the target skips the move.
  void Begin();
  /// On every disable: the end trigger, and the carrier turns to face the target's way.
  void Finish();

  /// Where the carrier starts when its parent has to be switched on first.
  engine::Ref<engine::Transform> alternativeStart;
  engine::Ref<engine::Transform> target;
  /// 0 or less arrives in the first frame.
  float duration = 3;
  std::string startTrigger{config::kCarrierStartTrigger};
  std::string endTrigger{config::kCarrierEndTrigger};
  engine::Ref<engine::GameObject> rider;

 private:
  void OnEnable() override { Begin(); }
  void OnDisable() override { Finish(); }
  void Update() override;

  [[nodiscard]] engine::Transform& Carrier() const { return *rider->transform().parent(); }

  engine::Vector3 startPosition_;
  float rate_ = 0;
  float progress_ = 0;
  bool skipped_ = false;
};

/// Hands the player's head a new look target, ramping the look-at weight up over 1 / `weightSpeed` s,
/// or, with a `handoffObject`, tells the look-target mover to take it over.
class TargetHandover : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<CharacterRigSetup> rig;
  engine::Ref<engine::Transform> target;
  float weightSpeed = 2;
  float endWeight = 1;
  engine::Ref<engine::Object> handoffObject;
  /// With a `handoffObject`: whether to set the target or reset it.
  bool sendTarget = true;

 private:
  void Start() override;
  void Update() override;

  float startWeight_ = 0;
  float progress_ = 0;
};

/// Faces `to` and moves from `from` to it over `duration`, then switches itself off.
class TimedLerpMover : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  /// 0 or less arrives in the first frame.
  float duration = 0;

 private:
  void Start() override;
  void Update() override;

  float elapsed_ = 0;
};

/// After `delay`, trails a goal that moves in depth from the first waypoint's Z to the second's.
class WaypointMover : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::vector<engine::Ref<engine::Transform>> waypoints;
  float duration = 5;
  float delay = 1;

 private:
  void Start() override;
  void LateUpdate() override;

  engine::Vector3 pointA_;
  engine::Vector3 pointB_;
  engine::Vector3 goal_;
  float elapsed_ = 0;
  float delayTimer_ = 0;
  /// Clear without two waypoints.
  bool ready_ = false;
};

/// Lifts its target by 0.1 every frame, whatever the frame time.
class RisingTransform : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Component> target;

 private:
  void Update() override;
};

/// A spin that starts once the level has run for `startDelay` and ramps up over `rampTime`.
class RotationSway : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Degrees a second.
  float speed = 5;
  float rampTime = 3;
  float startDelay = 2;
  /// Turns about its own axes. Without it, axes 0 and 2 are its world right and forward read in its
  /// own frame.
  bool ownAxes = false;
  /// 0 right, 1 up, 2 forward.
  std::int32_t swayAxis = 1;

 private:
  void Update() override;

  float elapsed_ = 0;
  float ramp_ = 0;
};

/// A rigidbody that the Up and Down keys spin about its own X axis, showing its spin on its material.
class RigidbodyTorqueToy : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float torqueStrength = 0;
  engine::Ref<engine::Renderer> renderer;

 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::Rigidbody> body_;
};

/// Gives an agent its speed at start.
class AgentSpeedSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::NavMeshAgent> agent;
  float speed = 3;

 private:
  void Start() override;
};

/// Rocks its object about its local Z and spawns prefabs on request: A and B by turns, and a C
/// whenever none is alive.
class EasedRotator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Spawn();

  float phase = 0;
  /// Degrees.
  float amplitude = 10;
  float phaseSpeed = 1;
  float speedFactor = 1;
  engine::Ref<engine::GameObject> prefabA;
  engine::Ref<engine::GameObject> prefabB;
  engine::Ref<engine::GameObject> prefabC;

 private:
  void Start() override;
  void Update() override;

  float sine_ = 0;
  engine::Vector3 baseAngles_;
  engine::Ref<engine::GameObject> currentPrefab_;
  engine::Ref<engine::GameObject> spawnedC_;
  bool cAlive_ = false;
};

/// Spawns two prefabs near itself at random intervals.
class RandomJitter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Spawn();

  float maxInterval = 1;
  float rangeX = 0.3f;
  float rangeY = 0.3f;
  float rangeZ = 0.3f;
  engine::Ref<engine::GameObject> prefabA;
  engine::Ref<engine::GameObject> prefabB;

 private:
  void Start() override;
  void Update() override;

  float interval_ = 0;
  float countdown_ = 0;
};

/// Placed in scenes; does nothing.
class InertHolder : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float value = 5;

 private:
  void Start() override {}
};

/// Placed in scenes; does nothing.
class InertFlags : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  bool first = true;
  bool second = true;
  bool third = true;

 private:
  void Start() override {}
  void Update() override {}
};

/// A pair of numbers that nothing makes.
struct InertPairRecord {
  InertPairRecord(std::int32_t first, std::int32_t second) : first(first), second(second) {}

  std::int32_t first;
  std::int32_t second;
};
