#pragma once

#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"

/// Turns the character, for one frame, towards the point `lookAhead` along the agent's path. It turns
/// faster than `turnSpeed` (radians per second) only where it would otherwise circle the path's end.
void SteerAlongPath(engine::Transform& character, const engine::NavMeshAgent& agent, float lookAhead,
                    float turnSpeed);

/// Turns the character's forward axis, at its own height, towards the point `lookAhead` along the
/// agent's path, by at most `turnSpeed` (radians per second) in this frame.
void TurnAlongPath(engine::Transform& character, const engine::NavMeshAgent& agent, float lookAhead,
                   float turnSpeed);

/// Whether the agent stands right on the point. That ends a walk whatever its arrival distance.
[[nodiscard]] bool StandsOn(const engine::NavMeshAgent& agent, engine::Vector3 point);
