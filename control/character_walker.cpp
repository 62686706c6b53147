/*
 * Moves a character with a machine of two states, idle and walk: the agent finds the path and the
 * animation sets the pace. `WalkTo` enters the walk and sets the destination, and `Update` returns
 * to idle at the end of the path. On every animator move the driver calls `RootMotionStep`, which
 * turns the animation's displacement into the agent's velocity and steers the body. `Start` has to
 * run first, as it finds the agent and animator, links the driver and builds the states.
 */
#include "control/character_walker.h"

#include "control/path_steering.h"
#include "engine/characters/ik.h"
#include "engine/tween/tween.h"

namespace {

const engine::Register<IkLink> registerIkLink{
    "Where the hands of a character belong, on something it carries."};
const engine::Register<CharacterWalker> registerCharacterWalker{
    "Walks and turns a character other than the player, by its animation's root motion."};
const engine::Register<CharacterWalkerDriver> registerCharacterWalkerDriver{
    "On a walker's animated model: passes the animator's root motion on to the walker."};

constexpr float kSlideDuration = 0.25f;
constexpr float kPathSampleDistance = 1.0f;

}  // namespace

void IkLink::Describe(engine::TypeInfo& type) {
  type.Field("leftHand", &IkLink::leftHand);
  type.Field("rightHand", &IkLink::rightHand);
}

void CharacterWalker::Describe(engine::TypeInfo& type) {
  type.Field("ikLink", &CharacterWalker::ikLink);
  type.Field("character", &CharacterWalker::character);
  type.Field("arrivalDistance", &CharacterWalker::arrivalDistance);
  type.Field("idleParameter", &CharacterWalker::idleParameter);
  type.Field("turnSpeed", &CharacterWalker::turnSpeed);
  type.Operation("WalkTo", &CharacterWalker::WalkTo);
  type.Operation("SlideTo", &CharacterWalker::SlideTo);
}

void CharacterWalker::WalkTo(engine::Ref<engine::Transform> target) {
  // No state is current before `Start`, so an order that comes too early is dropped.
  if (!gameObject().activeInHierarchy() || !machine_.CurrentState()) return;
  engine::Log::Info("Walk order received");
  if (engine::Distance(target->position(), character->transform().position()) < arrivalDistance) return;
  if (!agent_) return engine::Log::Error("{} cannot walk: its character has no agent", ToString());

  engine::Log::Info("Walking to {}", target->name());
  // Entering the walk enables the agent, which has to be on before it can take a destination.
  machine_.ChangeState(&walk_);
  agent_->SetDestination(target->position());
}

void CharacterWalker::SlideTo(engine::Ref<engine::Transform> target) {
  engine::Transform& body = character->transform();
  // The target's height is replaced by the body's, so the character turns about the vertical and
  // does not tilt.
  engine::tween::Play(
      engine::tween::LookAt(&body, engine::WithY(target->position(), body.position().y), kSlideDuration));
}

void CharacterWalker::RootMotionStep() {
  const float frameTime = engine::Time::deltaTime();
  // A frame time of 0, as in a pause, would make the division below meaningless.
  if (!agent_ || !agent_->enabled() || frameTime == 0) return;

  // A displacement of 0.03 in a frame of 0.02 seconds becomes a speed of 1.5 per second.
  if (animator_) agent_->SetVelocity(animator_->deltaPosition() / frameTime);
  // Outside the walk this sets the velocity back to zero, so the motion of an idle animation does
  // not carry the agent along.
  if (machine_.CurrentState() != &walk_) return StopAgent();
  SteerAlongPath(character->transform(), *agent_, kPathSampleDistance, turnSpeed);
  agent_->isStopped = false;
}

void CharacterWalker::Start() {
  agent_ = character->GetComponent<engine::NavMeshAgent>();
  if (agent_) {
    agent_->obstacleAvoidanceType = engine::ObstacleAvoidance::None;
    if (agent_->enabled()) agent_->isStopped = true;
  }
  animator_ = character->GetComponent<engine::Animator>();
  if (const auto driver = character->GetComponent<CharacterWalkerDriver>()) driver->walker = this;
  // Comes after the lookups above, because the actions of the states use the agent and the
  // animator.
  SetupStates();

  const auto rig = character->GetComponent<engine::FullBodyBipedIk>();
  if (ikLink && rig) rig->rightHandTarget = ikLink->rightHand;
}

void CharacterWalker::SetupStates() {
  idle_ = {.enter = [this] { SetAnimatorBool(idleParameter, true); },
           .exit = [this] { SetAnimatorBool(idleParameter, false); }};
  walk_ = {
      .enter = [this] { EnterWalk(); }, .exit = [this] { ExitWalk(); }, .update = [this] { UpdateWalk(); }};
  machine_.SetInitialState(&idle_);
}

void CharacterWalker::SetAnimatorBool(const std::string& name, bool value) {
  if (animator_) animator_->SetBool(name, value);
}

void CharacterWalker::SetLookAtEnabled(bool enabled) {
  if (const auto lookAt = character ? character->GetComponent<engine::LookAtIk>() : nullptr) {
    lookAt->SetEnabled(enabled);
  }
}

void CharacterWalker::StopAgent() {
  agent_->isStopped = true;
  agent_->SetVelocity({});
}

void CharacterWalker::EnterWalk() {
  SetAnimatorBool(config::kWalkParameter, true);
  SetLookAtEnabled(false);
  agent_->SetEnabled(true);
  agent_->isStopped = false;
}

void CharacterWalker::UpdateWalk() {
  if (agent_) {
    // The path stops short of a destination that is out of reach.
    const engine::Vector3 end = agent_->pathEndPosition();
    // The walk goes on only while both tests say the end is still ahead. Without an agent it ends
    // at once.
    if (engine::Distance(end, character->transform().position()) >= arrivalDistance &&
        !StandsOn(*agent_, end)) {
      return;
    }
  }
  machine_.ChangeState(&idle_);
}

void CharacterWalker::ExitWalk() {
  SetAnimatorBool(config::kWalkParameter, false);
  // The walk also ends when the agent is gone, so it is tested here.
  if (agent_) StopAgent();
  SetLookAtEnabled(true);
}

void CharacterWalkerDriver::OnAnimatorMove() {
  // `walker` is empty until the walker's `Start` has filled it in.
  if (walker && walker->enabled()) walker->RootMotionStep();
}
