#pragma once

#include <span>
#include <vector>

#include "engine/navigation/nav_geometry.h"

namespace engine {

/// How a bake is cut into square tiles of `size`, the first with its corner at `origin`. Every tile
/// covers the heights from `origin.y` to `top`.
struct NavTiling {
  /// A grid for the geometry within `bounds`, from their corner: one tile if it is small enough.
  [[nodiscard]] static NavTiling For(const NavBounds& bounds);

  [[nodiscard]] NavBounds TileBounds(glm::ivec2 tile) const;
  /// The tile and the rim that its bake takes in, so that its edges meet those of its neighbours.
  /// Only geometry in there makes a difference to the tile.
  [[nodiscard]] NavBounds BakedBounds(glm::ivec2 tile) const;
  [[nodiscard]] glm::ivec2 TileAt(Vector3 point) const;
  bool operator==(const NavTiling&) const = default;

  Vector3 origin;
  float top = 0;
  float size = 0;
};

/// Throws a `std::runtime_error` that says why, if the geometry is too much to bake. `bounds` holds
/// every walkable shape.
void CheckBakeable(std::span<const NavShape> shapes, const NavBounds& bounds);
/// The room around the walkable geometry that a bake covers.
[[nodiscard]] NavBounds Padded(NavBounds bounds);

/// How many threads a bake uses for the tiles it makes: 0, as at the start of every run, for one on each
/// of the machine's cores. The mesh is the same whatever the number.
void SetBakeThreads(int count);
[[nodiscard]] int BakeThreads();

/// Turns the shapes that reach a tile into Detour's polygons for it, with Recast: the data of a
/// Detour tile, or none if there is nowhere to stand in it. Throws a `std::runtime_error` if the
/// geometry is too intricate. Touches nothing but its arguments, so that tiles can be baked at once.
[[nodiscard]] std::vector<unsigned char> BakeTile(std::span<const NavShape* const> shapes,
                                                  const NavTiling& tiling, glm::ivec2 tile);

}  // namespace engine
