#pragma once

#include <optional>
#include <string_view>

#include "core/platform_input.h"
#include "core/state_machine.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"

// Characters that walk over the navigation mesh by themselves where the pointer clicks, for secondary
// and test set-ups. They read the mouse directly: button 0 and the main camera.

/// Click-to-walk with stop animations: reaching the target only asks for a stop, which the walk
/// animation's next stop-step event ("OnAnimationEventA" or "B") carries out with its trigger
/// ("StopA" or "StopB"); the stop animation's end event ("OnAnimationEventC") makes it idle again.
/// The bool "Walk" is set while walking.
class ClickMoveCharacter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void OnAnimationEventA();
  void OnAnimationEventB();
  void OnAnimationEventC();
  /// Puts the character on the ground under the ground reference, if there is ground within 1 unit.
  void SnapToGround();

  /// "Idle", "Walk", "Stop", or empty before the start.
  [[nodiscard]] std::string_view StateName() const;

  engine::Ref<engine::GameObject> character;
  engine::Ref<engine::Transform> groundReference;
  engine::Ray lastRay;
  std::optional<engine::RaycastHit> lastHit;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::NavMeshAgent> agent;
  /// What the pointer and ground rays hit.
  engine::LayerMask layerMask;
  engine::Vector3 target;
  float arrivalDistance = 0.1f;
  float pathSampleDistance = 1;
  /// Radians per second.
  float turnSpeed = 10;
  bool stopRequested = false;
  engine::Ref<engine::Transform> marker;
  /// Walks to `marker` on the next frame.
  bool goToMarker = false;

 private:
  void Start() override;
  void Update() override;
  void UpdateIdle();
  void UpdateWalk();
  void StopStep(const char* trigger);

  StateMachine machine_;
  StateMachineState idle_, spare_, walk_, stop_;
};

/// Click-to-walk that blends the float "Speed" from 0 to 1 while it walks and back at the target.
class ClickMoveSimple : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Radians per second.
  float turnSpeed = 10;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Vector3 target;
  engine::Ref<engine::GameObject> character;
  float arrivalDistance = 0.1f;
  float pathSampleDistance = 0.1f;
  engine::Ray lastRay;
  std::optional<engine::RaycastHit> lastHit;
  engine::LayerMask layerMask;
  /// Per second.
  float speedBlendRate = 1;
  float speed = 0;

 private:
  void Start() override;
  void Update() override;
};

/// Walks its own object by a click or by two stick axes, turning along the agent's wish and snapping
/// onto the target on arrival. The animator's motion drives the agent; the bool "Walk" is set while
/// it turns towards the way.
class NavWalker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::NavMeshAgent> agent;
  bool stickMode = false;
  engine::Ref<PlatformInput> horizontalAxis;
  engine::Ref<PlatformInput> verticalAxis;
  float minimumTurningSpeed = 0.5f;
  float turnRate = 15;
  engine::Vector3 target;

 private:
  void Start() override;
  void Update() override;
  void OnAnimatorMove() override;
};

/// Passes a character model's animation events on to its click walker.
class AnimationEventRelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void OnStopEnd();
  void OnStopStepA();
  void OnStopStepB();

  engine::Ref<ClickMoveCharacter> mover;
};
