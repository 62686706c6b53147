/*
 * Turns triangles into the navigation data of one square tile at a time. The tiling decides which
 * box a tile covers and how wide a rim is baked around it; the shapes are then drawn into a column
 * grid, filtered down to the places where an agent can stand, and passed through regions, contours
 * and polygons to Detour's tile format. Each stage reads what the one before it left, so their
 * order is fixed. A stage that fails throws, while a tile with nowhere to stand gives empty data.
 */
#include "engine/navigation/bake.h"

#include <fmt/core.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/navigation/config.h"
#include "engine/runtime/run_static.h"

namespace engine {
namespace {

using config::kNavCellHeight;
using config::kNavCellSize;

// Rounds a positive length to the nearest whole cell: 1.1 over 0.3 is 3.67, plus a half 4.17, so
// 4, while 1.0 over 0.3 gives 3.
constexpr int Cells(float metres, float cell) {
  return static_cast<int>(metres / cell + 0.5f);
}
constexpr int kHeightCells = Cells(config::kAgentHeight, kNavCellHeight);
constexpr int kStepCells = Cells(config::kAgentStepHeight, kNavCellHeight);
constexpr int kRadiusCells = Cells(config::kAgentRadius, kNavCellSize);
/// What a tile bakes beyond its edges, so that its edges meet those of its neighbours.
constexpr int kBorderCells = kRadiusCells + 3;

constexpr int kMinIslandCells = 4;
constexpr int kMergeRegionCells = 400;
constexpr int kMaxEdgeCells = 120;
constexpr float kMaxEdgeErrorCells = 1.1f;
// The two detail values are lengths in world units, not counts of cells.
constexpr float kDetailSampleDistance = 0.6f;
constexpr float kDetailMaxError = 0.1f;
/// Recast counts its standing places in 24 bits.
constexpr int kMaxSpans = 1 << 23;

auto& bakeThreads = RunStatic(0);

// Recast and Detour report failure by their result, so their calls are wrapped in this to stop the
// bake before a later stage reads half-made data.
void Require(bool satisfied, std::string_view problem = "the geometry is too intricate") {
  if (!satisfied) throw std::runtime_error(std::string(problem));
}

NavBounds Overlap(const NavBounds& a, const NavBounds& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

void CheckSize(std::span<const NavShape> shapes, const NavBounds& bounds) {
  Require(glm::all(glm::lessThanEqual(bounds.size(), Vector3(config::kNavMaxExtent))),
          fmt::format("the walkable geometry spans more than {} metres", config::kNavMaxExtent));
  double footprint = 0;
  for (const NavShape& shape : shapes) {
    for (const NavTriangle& triangle : shape.triangles) {
      NavBounds cover;
      cover.Add(triangle);
      // Grown by a cell each way, so that a wall, which has no width seen from above, still counts
      // for the cells it crosses.
      const Vector3 size = Overlap(cover, bounds).size() + kNavCellSize;
      footprint += size.x * size.z;
    }
  }
  Require(footprint <= config::kNavMaxFootprint);
}

/// The planes of a convex body's faces, each with the side of it that the inside is on.
struct Face {
  Vector3 corner;
  Vector3 normal;
  // Only the sign matters, so the normal needs no unit length. It is 0 for a triangle without
  // area, and then no point counts as enclosed.
  float inside;
};

// The side on which `centre` lies is taken as the inside, so the winding of the triangles does not
// matter.
std::vector<Face> FacesOf(const NavShape& body, Vector3 centre) {
  std::vector<Face> faces;
  faces.reserve(body.triangles.size());
  for (const NavTriangle& face : body.triangles) {
    const Vector3 normal = glm::cross(face[1] - face[0], face[2] - face[0]);
    faces.push_back({face[0], normal, glm::dot(normal, centre - face[0])});
  }
  return faces;
}

/// Whether a point lies strictly inside a convex body.
bool Encloses(std::span<const Face> faces, Vector3 point) {
  // Two equal signs mean the same side: an `inside` of -2 and a point at -3 give 6, which passes.
  // A point on the face gives 0 and fails.
  return std::ranges::all_of(
      faces, [&](const Face& face) { return glm::dot(face.normal, point - face.corner) * face.inside > 0; });
}

/// Recast sees only surfaces, and would take the floor inside a large body for a room.
void FillSolid(const NavShape& body, rcHeightfield& field) {
  NavBounds cover;
  cover.Add(body);
  const Vector3 centre = (cover.min + cover.max) / 2.0f;
  const Vector3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
  const Vector3 cell(kNavCellSize, kNavCellHeight, kNavCellSize);
  // The body may reach past the field, so the range is cut to the grid here and in the loop
  // conditions. Height is not cut, as the whole column is walked.
  const glm::ivec3 first = glm::max(glm::ivec3((cover.min - origin) / cell), 0);
  const glm::ivec3 last = (cover.max - origin) / cell;
  const std::vector<Face> faces = FacesOf(body, centre);

  for (int z = first.z; z <= std::min(last.z, field.height - 1); ++z) {
    for (int x = first.x; x <= std::min(last.x, field.width - 1); ++x) {
      for (rcSpan* span = field.spans[z * field.width + x]; span; span = span->next) {
        // Tested at the middle of the cell, half an agent above the surface: with a top at 10 and
        // an agent of 20 cells, at 20.5. A floor under the body is caught this way, while the
        // body's own top has its waist in the open.
        const Vector3 waist = origin + (Vector3(x, span->smax + kHeightCells / 2, z) + 0.5f) * cell;
        // The span stays in the column and still blocks; it only stops being a place to stand.
        if (Encloses(faces, waist)) span->area = RC_NULL_AREA;
      }
    }
  }
}

void Rasterise(rcContext& context, const NavShape& shape, rcHeightfield& field) {
  for (const NavTriangle& triangle : shape.triangles) {
    // Steep triangles of walkable shapes are drawn too, as surfaces that block.
    const unsigned char area = shape.walkable && IsGentle(triangle) ? RC_WALKABLE_AREA : RC_NULL_AREA;
    // The last argument is how far apart two merging tops may be for the walkable mark to win.
    // With 0, an obstacle topping out at 11 over a floor at 10 keeps its own mark.
    Require(rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x, area, field,
                                shape.walkable ? kStepCells : 0));
  }
}

void FindStandingPlaces(rcContext& context, std::span<const NavShape* const> shapes, const NavBounds& bounds,
                        rcCompactHeightfield& places) {
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&bounds.min.x, &bounds.max.x, kNavCellSize, &width, &depth);
  rcHeightfield field;
  Require(rcCreateHeightfield(&context, field, width, depth, &bounds.min.x, &bounds.max.x, kNavCellSize,
                              kNavCellHeight));

  // Obstacles come after the filter that makes low edges climbable, so that even a flat one blocks.
  for (const NavShape* shape : shapes) {
    if (shape->walkable) Rasterise(context, *shape, field);
  }
  rcFilterLowHangingWalkableObstacles(&context, kStepCells, field);
  for (const NavShape* shape : shapes) {
    if (!shape->walkable) Rasterise(context, *shape, field);
  }
  // Filling clears marks on spans already drawn, so it must follow both rasterising passes.
  for (const NavShape* shape : shapes) {
    if (shape->solid) FillSolid(*shape, field);
  }
  // Both filters compare a span with its neighbours or with the one above, so they need the
  // finished columns.
  rcFilterLedgeSpans(&context, kHeightCells, kStepCells, field);
  rcFilterWalkableLowHeightSpans(&context, kHeightCells, field);

  Require(rcGetHeightFieldSpanCount(&context, field) <= kMaxSpans);
  Require(rcBuildCompactHeightfield(&context, kHeightCells, kStepCells, field, places));
  // Drawing the edges in by the agent's radius lets the mesh be walked by a point without the
  // agent's body entering a wall.
  Require(rcErodeWalkableArea(&context, kRadiusCells, places));
}

}  // namespace

NavTiling NavTiling::For(const NavBounds& bounds) {
  const Vector3 extent = bounds.size();
  // Height plays no part, since tiles divide the ground only.
  const bool small = std::max(extent.x, extent.z) <= config::kNavSingleTileSize;
  return {bounds.min, bounds.max.y, small ? config::kNavSingleTileSize : config::kNavTileSize};
}

NavBounds NavTiling::TileBounds(glm::ivec2 tile) const {
  // The tile's y counts along Z. With origin (10, 0, 5) and size 32, tile (2, 1) starts at (74, 0,
  // 37) and ends at x 106, z 69.
  const Vector3 corner = origin + Vector3(tile.x, 0, tile.y) * size;
  return {corner, WithY(corner + size, top)};
}

glm::ivec2 NavTiling::TileAt(Vector3 point) const {
  // Rounded down, not toward zero: with origin 10 and size 32, x = 8 is in tile -1, where a plain
  // cast would give 0.
  return {static_cast<int>(std::floor((point.x - origin.x) / size)),
          static_cast<int>(std::floor((point.z - origin.z) / size))};
}

void CheckBakeable(std::span<const NavShape> shapes, const NavBounds& bounds) {
  CheckSize(shapes, bounds);
}

void SetBakeThreads(int count) {
  bakeThreads = std::max(count, 0);
}

int BakeThreads() {
  return bakeThreads;
}

NavBounds Padded(NavBounds bounds) {
  bounds.min -= kNavCellSize;
  // The agent's height on top keeps whatever hangs over the highest floor inside the grid, so that
  // its headroom is measured.
  bounds.max += Vector3(kNavCellSize, config::kAgentHeight, kNavCellSize);
  return bounds;
}

NavBounds NavTiling::BakedBounds(glm::ivec2 tile) const {
  NavBounds bounds = TileBounds(tile);
  // The rim must be the kBorderCells that BakeTile gives rcBuildRegions, which keeps regions out
  // of it.
  const Vector3 border(kBorderCells * kNavCellSize, 0, kBorderCells * kNavCellSize);
  bounds.min -= border;
  bounds.max += border;
  return bounds;
}

std::vector<unsigned char> BakeTile(std::span<const NavShape* const> shapes, const NavTiling& tiling,
                                    glm::ivec2 tile) {
  const NavBounds inner = tiling.TileBounds(tile);
  const NavBounds bounds = tiling.BakedBounds(tile);

  rcContext context(false);
  rcCompactHeightfield places;
  FindStandingPlaces(context, shapes, bounds, places);
  Require(rcBuildDistanceField(&context, places));
  Require(rcBuildRegions(&context, places, kBorderCells, kMinIslandCells, kMergeRegionCells));

  rcContourSet contours;
  Require(rcBuildContours(&context, places, kMaxEdgeErrorCells, kMaxEdgeCells, contours));
  if (contours.nconts == 0) return {};
  rcPolyMesh polygons;
  Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
  if (polygons.npolys == 0) return {};
  Require(polygons.npolys <= config::kNavMaxTilePolygons);

  // Held by a pointer with Recast's own deleter, so that it is freed when a Require throws.
  const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail(rcAllocPolyMeshDetail(),
                                                                                  rcFreePolyMeshDetail);
  Require(detail &&
          rcBuildPolyMeshDetail(&context, polygons, places, kDetailSampleDistance, kDetailMaxError, *detail));

  // The default query filter passes any polygon with a flag.
  const std::vector<unsigned short> flags(static_cast<std::size_t>(polygons.npolys), 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyFlags = flags.data();
  params.polyAreas = polygons.areas;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.tileX = tile.x;
  params.tileY = tile.y;
  // The inner bounds, because rcBuildContours has already taken the rim off the vertices; the
  // outer ones would shift the tile by the rim's width.
  rcVcopy(params.bmin, &inner.min.x);
  rcVcopy(params.bmax, &inner.max.x);
  params.walkableHeight = config::kAgentHeight;
  params.walkableRadius = config::kAgentRadius;
  params.walkableClimb = config::kAgentStepHeight;
  params.cs = kNavCellSize;
  params.ch = kNavCellHeight;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size));
  // The data comes from Detour's allocator, so it is copied out and given back through dtFree.
  std::vector<unsigned char> bytes(data, data + size);
  dtFree(data);
  return bytes;
}

}  // namespace engine
