/*
 * On each animator move, the animation's displacement for the frame is divided by the frame time
 * to give the agent's velocity: 0.05 units in 0.02 s become 2.5 units per second.
 */
#include "control/root_motion_agent.h"

namespace {
const engine::Register<RootMotionAgent> registerRootMotionAgent{
    "On the main character's model: turns the animation's root motion into the agent's velocity."};
}

void RootMotionAgent::Describe(engine::TypeInfo& type) {
  type.Field("navigator", &RootMotionAgent::navigator);
}

void RootMotionAgent::Start() {
  agent_ = GetComponent<engine::NavMeshAgent>();
  animator_ = GetComponent<engine::Animator>();
}

void RootMotionAgent::OnAnimatorMove() {
  const float frameTime = engine::Time::deltaTime();
  // Velocity divides by the frame time, which is 0 while time is stopped.
  if (frameTime == 0 || !agent_) return;

  if (navigator->IsIdle()) animator_->ApplyBuiltinRootMotion();
  const engine::Vector3 delta = animator_->deltaPosition();
  agent_->SetVelocity(delta / frameTime);
  transform().SetPosition(transform().position() + delta * frameTime);
}
