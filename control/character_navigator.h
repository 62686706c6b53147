#pragma once

#include <string>
#include <vector>

#include "core/event_bus.h"
#include "core/events.h"
#include "core/state_machine.h"
#include "engine/animation/animator.h"
#include "engine/characters/ik.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/rendering/renderer.h"

/// Moves the main character. It plans with an agent that it keeps stopped, turns the character along
/// the path and starts the walk animation; `RootMotionAgent` makes that animation carry it forward.
/// Walk and turn orders are ignored while it is locked and before it has started.
class CharacterNavigator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Walks to a point that is on the mesh and can be reached; ignores any other.
  void WalkToPoint(engine::Vector3 point);
  /// Walks to the spot under or over a point, if that is only a step or two away.
  void ApproachPoint(engine::Vector3 point);
  /// Walks as near to the point as it can get.
  void WalkTo(engine::Vector3 point);
  /// Walks to a point if nothing is in the straight way.
  void SteerTowards(engine::Vector3 point);
  /// Turns on the spot, which takes `turnDelay` plus `turnDuration`.
  void FacePoint(engine::Vector3 point);
  /// Stops the agent. A walk under way still goes on to its end.
  void Stop();
  void Halt() { Stop(); }

  void PlaceAt(engine::Ref<engine::Transform> spot);
  void SnapToGround();
  void PlaySignal(CharacterSignal signal);
  void PlayTrigger(const std::string& name);
  void SetAgent(engine::Ref<engine::NavMeshAgent> newAgent) { agent = newAgent; }

  [[nodiscard]] engine::Vector3 GetPosition() const { return character->transform().position(); }
  [[nodiscard]] engine::Ref<engine::Transform> GetTransform() const { return &character->transform(); }
  /// Anchor 1 to 4; none for a number it lacks.
  [[nodiscard]] engine::Ref<engine::Transform> GetAnchor(int number) const {
    return number >= 1 && static_cast<std::size_t>(number) <= anchors.size()
               ? anchors[static_cast<std::size_t>(number - 1)]
               : nullptr;
  }
  [[nodiscard]] float GetSpeed() const { return engine::Length(agent->velocity()); }

  [[nodiscard]] bool IsIdle() const { return machine_.CurrentState() == &idle_; }
  /// False as well while the navigator is off or locked, as the walk cannot end then.
  [[nodiscard]] bool IsWalking() const;
  /// The point last given.
  [[nodiscard]] engine::Vector3 target() const { return target_; }
  /// Where the last walk ends: the point nearest to its target that the character can reach.
  [[nodiscard]] engine::Vector3 arrivalPoint() const { return arrivalPoint_; }

  engine::Ref<engine::NavMeshAgent> agent;
  /// Only held, for the components that aim the character's head.
  engine::Ref<engine::Transform> modelTransform;
  engine::Ref<engine::Animator> animator;
  /// Set by the input controllers; the end of a walk clears it.
  bool run = false;
  /// Radians per second.
  float turnSpeed = 10;
  float turnDuration = 0.5f;
  float turnDelay = 0.25f;
  /// Doubled while running.
  float arrivalDistance = 0.1f;
  engine::Ref<engine::GameObject> character;
  /// Only held, for the scene components that change the character's body.
  engine::Ref<engine::SkinnedMeshRenderer> bodyRenderer;
  engine::LayerMask groundMask;
  /// Only held, like `modelTransform`.
  engine::Ref<engine::BipedIk> bipedIk;
  /// Takes the character's pose every frame.
  engine::Ref<engine::Transform> follower;
  bool locked = false;
  /// Per second.
  float blendRate = 1;
  /// How far ahead on the path the character aims.
  float pathSampleDistance = 0.1f;
  /// Only held: points on the character that scene objects attach to, anchor 1 first.
  std::vector<engine::Ref<engine::Transform>> anchors;
  /// Only held: where scene objects look instead of at the character, if set.
  engine::Ref<engine::Transform> lookPoint;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  [[nodiscard]] bool TakesOrders() const { return !locked && machine_.CurrentState(); }
  [[nodiscard]] engine::Vector3 AgentPosition() const { return agent->transform().position(); }
  void SetTarget(engine::Vector3 point);
  void BeginWalk();
  void UpdateBlend();

  void EnterTurn();
  void UpdateTurn();
  void EnterWalk();
  void UpdateWalk();
  void ExitWalk();

  StateMachine machine_;
  const StateMachineState idle_{};
  const StateMachineState turn_{.enter = [this] { EnterTurn(); }, .update = [this] { UpdateTurn(); }};
  const StateMachineState walk_{
      .enter = [this] { EnterWalk(); }, .exit = [this] { ExitWalk(); }, .update = [this] { UpdateWalk(); }};

  engine::Vector3 target_;
  engine::Vector3 arrivalPoint_;
  engine::Vector3 turnDirection_;
  bool turnStarted_ = false;
  float turnTimer_ = 0;
  float turnDelayTimer_ = 0;
  float blendValue_ = 0;

  Subscription listening_;
};
