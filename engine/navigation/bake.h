#pragma once

#include <memory>
#include <span>

#include "engine/navigation/nav_geometry.h"

class dtNavMesh;

namespace engine {

/// Turns geometry into polygons with Recast. `bounds` holds every walkable shape. Throws a
/// `std::runtime_error` that says why, if the geometry is too much or leaves nowhere to stand.
[[nodiscard]] std::unique_ptr<dtNavMesh> BakePolygons(std::span<const NavShape> shapes, NavBounds bounds);

}  // namespace engine
