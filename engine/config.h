#pragma once

namespace engine::config {

inline constexpr float kFixedDeltaTime = 0.02f;
inline constexpr float kMaxTimeScale = 100.0f;

/// Progress of a scene load that only waits for its activation.
inline constexpr float kSceneReadyProgress = 0.9f;

// Bounds that turn runaway data (a prefab that spawns itself, say) into an error or a slow game
// instead of a stack overflow or a frame that never ends.
inline constexpr int kMaxFixedStepsPerFrame = 1000;
inline constexpr int kMaxStartRoundsPerFrame = 8;
inline constexpr int kMaxInstantiateNesting = 32;
inline constexpr int kMaxHierarchyDepth = 256;

}  // namespace engine::config
