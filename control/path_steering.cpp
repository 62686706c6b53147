#include "control/path_steering.h"

#include <algorithm>

namespace {

constexpr float kNoDistance = 1e-3f;

/// The rate of turn on the arc that leads to a point that far off in that direction.
float TurnRateToReach(engine::Vector3 velocity, engine::Vector3 direction, float distance) {
  const float sidewaysSpeed = engine::Length(glm::cross(velocity, engine::Normalized(direction)));
  return 2 * sidewaysSpeed / std::max(distance, kNoDistance);
}

/// The level way from the character to the point that far along the agent's path.
engine::Vector3 WayAlongPath(const engine::Transform& character, const engine::NavMeshAgent& agent, float lookAhead) {
  return engine::WithY(agent.SamplePathPosition(lookAhead) - character.position(), 0);
}

void TurnAt(engine::Transform& character, engine::Vector3 direction, float rate) {
  character.SetRotation(engine::LookRotation(
      engine::RotateTowards(character.forward(), direction, rate * engine::Time::deltaTime())));
}

}  // namespace

void SteerAlongPath(engine::Transform& character, const engine::NavMeshAgent& agent, float lookAhead,
                    float turnSpeed) {
  const engine::Vector3 direction = WayAlongPath(character, agent, lookAhead);
  TurnAt(character, direction,
         std::max(turnSpeed, TurnRateToReach(agent.velocity(), direction, agent.remainingDistance())));
}

void TurnAlongPath(engine::Transform& character, const engine::NavMeshAgent& agent, float lookAhead,
                   float turnSpeed) {
  TurnAt(character, WayAlongPath(character, agent, lookAhead), turnSpeed);
}

bool StandsOn(const engine::NavMeshAgent& agent, engine::Vector3 point) {
  return engine::Distance(agent.transform().position(), point) < kNoDistance;
}
