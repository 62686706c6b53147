#pragma once

// Smooth gradient noise for animation: the same value for the same point, in every run.
namespace engine {

/// Two-dimensional Perlin noise from 0 to 1, 0.5 at every integer lattice point.
[[nodiscard]] float PerlinNoise(float x, float y);

}  // namespace engine
