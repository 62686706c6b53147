#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/bake.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// One bake of the scene's geometry, and Detour's queries on it. Internal to the engine. Every
/// point it gives out is settled on the geometry.
class BakedMesh {
 public:
  using Polygon = std::uint32_t;

  struct Place {
    Polygon polygon = 0;
    Vector3 point;
  };

  /// A chain of neighbouring polygons, and where in the last one it ends.
  struct Corridor {
    std::vector<Polygon> polygons;
    Vector3 end;
    bool complete = false;

    /// What the last path through the corridor learnt of its end, which stays while the agent
    /// walks: how many of the last polygons the end lies on the edge of, and the polygons that
    /// were looked at to tell it (all of them if every one was).
    struct Tail {
      bool known = false;
      bool whole = false;
      std::size_t trimmed = 0;
      Vector3 end;
      std::vector<Polygon> seen;
    };
    mutable Tail tail;
    /// The last path worked out in full through the corridor. Detour's string pulling starts
    /// afresh at every corner it puts down, so the rest of a path after its first corner depends
    /// only on that corner, the polygons from the one it leads into, and the end. The walk changes
    /// the corridor at its start only, so the rest mostly comes back while the first corner stays.
    struct Rest {
      /// Whether a path has been asked for before; the rest is kept only from the second time on.
      bool asked = false;
      bool known = false;
      /// The first corner as Detour gave it, and the end the path was found to.
      Vector3 corner;
      Vector3 end;
      /// The polygons from the one the first corner leads into, to the last one the path went through.
      std::vector<Polygon> polygons;
      /// Every inner corner, first included, as Detour gave it and as settled on the geometry.
      std::vector<std::array<Vector3, 2>> corners;
    };
    mutable Rest rest;
  };

  /// Bakes the shapes in tiles, taking over from `earlier`, a bake of the same scene if there is
  /// one, every tile that the same geometry reaches. Throws a `std::runtime_error` that says why, if
  /// the geometry is too much or leaves nowhere to stand. `bounds` holds every walkable shape.
  BakedMesh(std::span<const NavShape> shapes, const NavBounds& bounds, const BakedMesh* earlier = nullptr);
  ~BakedMesh();

  /// Whether this is the bake of exactly these shapes.
  [[nodiscard]] bool IsBakeOf(std::span<const NavShape> shapes) const;
  /// How many tiles the last construction baked, rather than took over.
  [[nodiscard]] int bakedTileCount() const { return bakedTiles_; }

  [[nodiscard]] std::optional<Place> Nearest(Vector3 point, float radius);
  [[nodiscard]] NavMeshHit Raycast(const Place& from, Vector3 to);
  /// Leads to `to`, or else to the nearest point that can be reached.
  [[nodiscard]] Corridor FindCorridor(const Place& from, const Place& to);
  /// The shortest line through the corridor, from a point in its first polygon.
  [[gnu::hot]] void FindPath(Vector3 from, const Corridor& corridor, NavMeshPath& path);
  /// Moves towards a point, gliding along edges. A corridor that began at `place` still does after.
  [[gnu::hot]] void Slide(Place& place, Vector3 to, Corridor& corridor);

  /// For the benchmark's baseline.
  [[nodiscard]] const dtNavMeshQuery& detourQuery() const { return *query_; }

 private:
  struct Trace {
    /// How much of the line is clear; more than 1 if all of it.
    float fraction;
    std::span<const Polygon> polygons;
  };

  /// These two return polygons in `polygonBuffer_`.
  Trace TraceLine(const Place& from, Vector3 to);
  std::span<const Polygon> Search(const Place& from, const Place& to);
  /// Of everything the last search came upon, the place nearest to `point`.
  Place NearestSearched(Vector3 point, Place best) const;
  [[gnu::hot]] bool Touches(Polygon polygon, Vector3 point) const;
  /// The inner corners of the shortest line along `way`, as Detour gives them and as settled.
  [[gnu::hot]] std::span<const std::array<Vector3, 2>> InnerCorners(Vector3 from, const Corridor& corridor,
                                                                    std::span<const Polygon> way);
  /// How many polygons at the corridor's end the end lies on the edge of, one after another.
  std::size_t TrimmedTail(const Corridor& corridor) const;
  [[gnu::hot]] Place ClosestIn(Polygon polygon, Vector3 point) const;

  struct Tile {
    glm::ivec2 at;
    /// Of the tiling and of the shapes that reach the tile.
    std::uint64_t key;
    /// As Recast made it; Detour changes its own copy as it links tiles.
    std::shared_ptr<const std::vector<unsigned char>> data;
  };

  void BakeTiles(std::span<const NavShape> shapes, const NavBounds& bounds, const BakedMesh* earlier);
  void LinkTiles();

  NavTiling tiling_;
  std::vector<Tile> tiles_;
  std::vector<std::uint64_t> shapeKeys_;
  /// What the tiles cover, along x and z.
  NavBounds extent_;
  int bakedTiles_ = 0;
  std::unique_ptr<dtNavMesh> polygons_;
  std::unique_ptr<dtNavMeshQuery> query_;
  NavGround ground_;
  /// Both have room for a way through every polygon, so no result is ever cut short.
  std::vector<Polygon> polygonBuffer_;
  std::vector<Vector3> cornerBuffer_;
};

}  // namespace engine
