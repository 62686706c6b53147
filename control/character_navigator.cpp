/*
 * Turns walk, approach, steer and face orders into the states of a small machine: idle, turn and
 * walk. Orders arrive as direct calls or through the events subscribed to in Start, and are
 * dropped until Start has set the first state. A walk order stores its target, has the agent plan
 * a path and enters the walk state, whose update plans again each frame, steers the character and
 * watches for arrival. Update runs the machine first, and then passes the resulting pose to the
 * follower and the state to the animator's blend.
 */
#include "control/character_navigator.h"

#include "control/config.h"
#include "control/path_steering.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

namespace {

using engine::NavMesh;
using engine::NavMeshPathStatus;
using engine::Time;
using engine::Vector3;

const engine::Register<CharacterNavigator> registerCharacterNavigator{"Moves the main character."};

constexpr float kWalkSampleRadius = 0.1f;
constexpr float kMaxDestinationOffset = 0.5f;
constexpr float kApproachSampleRadius = 0.5f;
constexpr float kMaxApproachLength = 1.0f;
/// How far above and below the character's feet the ground is looked for.
constexpr float kGroundReach = 0.5f;
// Differences below this are left alone, so that a character already on the ground is not moved.
constexpr float kGroundTolerance = 0.001f;

}  // namespace

// `run` is not described here, as it belongs to the walk under way and is cleared when that ends.
void CharacterNavigator::Describe(engine::TypeInfo& type) {
  type.Field("agent", &CharacterNavigator::agent);
  type.Field("modelTransform", &CharacterNavigator::modelTransform);
  type.Field("animator", &CharacterNavigator::animator);
  type.Field("turnSpeed", &CharacterNavigator::turnSpeed);
  type.Field("turnDuration", &CharacterNavigator::turnDuration);
  type.Field("turnDelay", &CharacterNavigator::turnDelay);
  type.Field("arrivalDistance", &CharacterNavigator::arrivalDistance);
  type.Field("character", &CharacterNavigator::character);
  type.Field("bodyRenderer", &CharacterNavigator::bodyRenderer);
  type.Field("groundMask", &CharacterNavigator::groundMask);
  type.Field("bipedIk", &CharacterNavigator::bipedIk);
  type.Field("follower", &CharacterNavigator::follower);
  type.Field("locked", &CharacterNavigator::locked);
  type.Field("blendRate", &CharacterNavigator::blendRate);
  type.Field("pathSampleDistance", &CharacterNavigator::pathSampleDistance);
  type.Field("anchors", &CharacterNavigator::anchors);
  type.Field("lookPoint", &CharacterNavigator::lookPoint);
  type.Operation("WalkToPoint", &CharacterNavigator::WalkToPoint);
  type.Operation("ApproachPoint", &CharacterNavigator::ApproachPoint);
  type.Operation("WalkTo", &CharacterNavigator::WalkTo);
  type.Operation("SteerTowards", &CharacterNavigator::SteerTowards);
  type.Operation("FacePoint", &CharacterNavigator::FacePoint);
  type.Operation("Stop", &CharacterNavigator::Stop);
  type.Operation("Halt", &CharacterNavigator::Halt);
  type.Operation("PlaceAt", &CharacterNavigator::PlaceAt);
  type.Operation("SnapToGround", &CharacterNavigator::SnapToGround);
  type.Operation("PlaySignal", &CharacterNavigator::PlaySignal);
  type.Operation("PlayTrigger", &CharacterNavigator::PlayTrigger);
}

// An order is dropped without a word if the path reaches only part of the way, if the mesh is more
// than 0.1 from the point, or if the agent is already within `arrivalDistance` of it.
void CharacterNavigator::WalkToPoint(Vector3 point) {
  if (!TakesOrders()) return;
  if (agent->CalculatePath(point).status == NavMeshPathStatus::Partial) return;
  if (!NavMesh::SamplePosition(point, kWalkSampleRadius)) return;
  if (engine::Distance(AgentPosition(), point) < arrivalDistance) return;

  SetTarget(point);
  // Has to follow SetTarget, as it compares the point with the destination the agent really took.
  // If they lie more than 0.5 apart, no walk begins.
  if (engine::Distance(agent->destination(), target_) > kMaxDestinationOffset) return Stop();
  BeginWalk();
}

void CharacterNavigator::ApproachPoint(Vector3 point) {
  if (!TakesOrders()) return;
  // The agent's height replaces the point's own, so that a point high on a wall or a shelf becomes
  // a spot at the character's feet.
  const Vector3 spot = engine::WithY(point, AgentPosition().y);
  if (!NavMesh::SamplePosition(spot, kApproachSampleRadius)) return;

  const engine::NavMeshPath path = NavMesh::CalculatePath(AgentPosition(), spot);
  engine::Log::Info("Approach path length: {:.2f}", path.Length());
  // The length is measured along the path and not straight across: a spot 0.5 away behind a fence,
  // with a way round of 3, is refused.
  if (path.status == NavMeshPathStatus::Complete && path.Length() <= kMaxApproachLength) WalkTo(spot);
}

// Makes no check of the point. One that cannot be reached still starts a walk, which ends at
// `arrivalPoint_`, the end of the planned path.
void CharacterNavigator::WalkTo(Vector3 point) {
  if (!TakesOrders()) return;
  SetTarget(point);
  BeginWalk();
}

void CharacterNavigator::SteerTowards(Vector3 point) {
  if (!TakesOrders() || !gameObject().activeInHierarchy()) return;
  // The ray runs along the mesh from the agent, so a gap or an edge in the way blocks it just as a
  // wall does.
  const engine::NavMeshHit hit = NavMesh::Raycast(AgentPosition(), point);
  if (!hit.blocked) WalkTo(hit.position);
}

void CharacterNavigator::FacePoint(Vector3 point) {
  if (!TakesOrders()) return;
  // The character's own place becomes the target, as a turn goes nowhere. The direction is
  // flattened so that a point above or below does not tilt the character.
  target_ = AgentPosition();
  turnDirection_ = engine::WithY(point - target_, 0);
  machine_.ChangeState(&turn_);
}

// `target_` and the state stay as they are. During a walk, UpdateWalk gives the agent the same
// target again in the next frame.
void CharacterNavigator::Stop() {
  agent->SetDestination(AgentPosition());
  agent->isStopped = true;
}

void CharacterNavigator::PlaceAt(engine::Ref<engine::Transform> spot) {
  if (!spot) return;
  const auto characterAgent = character->GetComponent<engine::NavMeshAgent>();
  // An agent that is on ties its transform to the mesh and could pull the character back, so it is
  // off during the move. Switched on again, it starts from the new place, and it is stopped
  // because it only plans.
  if (characterAgent) characterAgent->SetEnabled(false);
  character->transform().SetPosition(spot->position());
  character->transform().SetRotation(spot->rotation());
  if (characterAgent) {
    characterAgent->SetEnabled(true);
    characterAgent->isStopped = true;
  }
}

void CharacterNavigator::SnapToGround() {
  // The ray starts 0.5 above the feet and is 1.0 long, so it ends 0.5 below them. Ground 0.3 under
  // the feet is hit at a distance of 0.8, and ground 0.6 under them is not found.
  const auto hit = engine::Physics::Raycast({GetPosition() + engine::kUp * kGroundReach, -engine::kUp},
                                            2 * kGroundReach, groundMask);
  // If the hit is a trigger, the character stays where it is; the ray is not cast again to look
  // beneath it.
  if (hit && !hit->collider->isTrigger && engine::Distance(hit->point, GetPosition()) > kGroundTolerance) {
    character->transform().SetPosition(hit->point);
  }
}

void CharacterNavigator::PlaySignal(CharacterSignal signal) {
  switch (signal) {
    case CharacterSignal::A:
      return PlayTrigger(config::kSignalTriggerA);
    case CharacterSignal::B:
      return PlayTrigger(config::kSignalTriggerB);
    case CharacterSignal::C:
      return PlayTrigger(config::kSignalTriggerC);
  }
}

void CharacterNavigator::PlayTrigger(const std::string& name) {
  animator->SetTrigger(name);
}

bool CharacterNavigator::IsWalking() const {
  return machine_.CurrentState() == &walk_ && isActiveAndEnabled() && !locked;
}

void CharacterNavigator::Start() {
  if (locked) return;
  if (agent->enabled()) agent->isStopped = true;
  target_ = transform().position();

  listening_.Listen<OnMoveToPoint>({this, &CharacterNavigator::WalkToPoint})
      .Listen<OnWalkTarget>({this, &CharacterNavigator::ApproachPoint})
      .Listen<OnCharacterSignal>({this, &CharacterNavigator::PlaySignal})
      .Listen<OnCharacterCommand>({this, &CharacterNavigator::PlayTrigger});
  // From here on orders are taken: until the machine has a state, TakesOrders gives false.
  machine_.SetInitialState(&idle_);
}

void CharacterNavigator::Update() {
  if (locked) return;
  // Runs before the rest, so that the follower and the blend get this frame's result and not the
  // last one's.
  machine_.Update();
  follower->SetPosition(GetPosition());
  follower->SetRotation(character->transform().rotation());
  UpdateBlend();
}

void CharacterNavigator::OnDestroy() {
  // The handlers point to this object, so they must not be called once it is gone.
  listening_.Reset();
}

void CharacterNavigator::SetTarget(Vector3 point) {
  target_ = point;
  agent->SetDestination(target_);
  // Read after the destination is set, as it is the end of the path to that destination. It
  // differs from `target_` when the target is off the mesh or out of reach.
  arrivalPoint_ = agent->pathEndPosition();
}

void CharacterNavigator::BeginWalk() {
  // An order during a walk only moves the target. Leaving and entering the state again would go
  // through ExitWalk and lose `run`.
  if (machine_.CurrentState() != &walk_) machine_.ChangeState(&walk_);
}

void CharacterNavigator::UpdateBlend() {
  // Rises while walking and falls in both other states. With a `blendRate` of 1 it takes a second
  // to go from 0 to 1, or 60 frames of 1/60.
  const float direction = machine_.CurrentState() == &walk_ ? 1.0f : -1.0f;
  blendValue_ = engine::Clamp01(blendValue_ + Time::deltaTime() * blendRate * direction);
  animator->SetFloat(config::kBlendParameter, blendValue_);
}

void CharacterNavigator::EnterTurn() {
  turnTimer_ = turnDuration;
  turnDelayTimer_ = turnDelay;
  turnStarted_ = false;
}

void CharacterNavigator::UpdateTurn() {
  turnDelayTimer_ -= Time::deltaTime();
  if (turnDelayTimer_ > 0) return;

  // The exchange gives false only on the first frame after the delay, so the tween is started once
  // for each turn.
  if (!std::exchange(turnStarted_, true)) {
    engine::tween::Play(engine::tween::LookAt(&agent->transform(), AgentPosition() + turnDirection_,
                                              turnDuration, engine::tween::AxisConstraint::Y));
  }
  // Counts alongside the tween, over the same `turnDuration`. With the defaults the state lasts
  // about 0.25 + 0.5 = 0.75 seconds.
  turnTimer_ -= Time::deltaTime();
  if (turnTimer_ < 0) machine_.ChangeState(&idle_);
}

void CharacterNavigator::EnterWalk() {
  animator->SetBool(config::kWalkParameter, true);
}

void CharacterNavigator::UpdateWalk() {
  // The target itself may be above the mesh or out of reach, and would never be arrived at.
  const float distance = engine::Distance(GetPosition(), arrivalPoint_);
  // With the default distance of 0.1, a run ends within 0.2 of the arrival point, as longer
  // strides could carry the character past a smaller circle. Standing on the point ends the walk
  // too, whatever the distance.
  if (distance <= (run ? 2 : 1) * arrivalDistance || StandsOn(*agent, arrivalPoint_)) {
    machine_.ChangeState(&idle_);
  }
  animator->SetBool(config::kRunParameter, run);
  // Plans again from where the animation has carried the character, which also renews
  // `arrivalPoint_` for the next frame's test.
  SetTarget(target_);
  SteerAlongPath(character->transform(), *agent, pathSampleDistance, turnSpeed);
}

void CharacterNavigator::ExitWalk() {
  animator->SetBool(config::kWalkParameter, false);
  animator->SetBool(config::kRunParameter, false);
  // Running lasts for one walk only, so whoever wants the next one run has to set this again.
  run = false;
}
