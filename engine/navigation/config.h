#pragma once

namespace engine::config {

// The body that the navigation mesh is baked for, in metres and degrees.
inline constexpr float kAgentRadius = 0.3f;
inline constexpr float kAgentHeight = 1.8f;
inline constexpr float kAgentStepHeight = 0.3f;
inline constexpr float kAgentMaxSlope = 45.0f;

inline constexpr float kNavCellSize = 0.1f;
inline constexpr float kNavCellHeight = 0.05f;

/// How far off the mesh an agent, or an end of a path query, may be and still count as on it.
inline constexpr float kNavSnapRadius = 2.0f;
/// A script that moves an agent's transform farther than this at once teleports it.
inline constexpr float kNavTeleportDistance = 0.5f;

// Bounds on the time and the memory that a bake takes, and on the numbers that reach the libraries.
inline constexpr float kNavMaxCoordinate = 10'000.0f;
inline constexpr float kNavMaxExtent = 200.0f;
/// The side of a tile of the mesh, which is baked again alone when the geometry that reaches it
/// changes. Geometry that fits in a tile of the larger size is baked as that one tile.
inline constexpr float kNavTileSize = 12.0f;
inline constexpr float kNavSingleTileSize = 24.0f;
/// A tile with more would leave too few bits of Detour's polygon references to tell rebakes apart.
inline constexpr int kNavMaxTilePolygons = 1 << 14;
/// How many scenes' bakes are kept, to be taken up again when a scene is loaded unchanged.
inline constexpr int kNavKeptBakes = 4;
/// Square metres, summed over the bounding rectangles of all triangles.
inline constexpr float kNavMaxFootprint = 8 * kNavMaxExtent * kNavMaxExtent;

}  // namespace engine::config
