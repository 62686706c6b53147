#include "engine/navigation/bake.h"

#include <fmt/core.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <stdexcept>

#include "engine/navigation/config.h"

namespace engine {
namespace {

using config::kNavCellHeight;
using config::kNavCellSize;

constexpr int Cells(float metres, float cell) {
  return static_cast<int>(metres / cell + 0.5f);
}
constexpr int kHeightCells = Cells(config::kAgentHeight, kNavCellHeight);
constexpr int kStepCells = Cells(config::kAgentStepHeight, kNavCellHeight);
constexpr int kRadiusCells = Cells(config::kAgentRadius, kNavCellSize);

constexpr int kMinIslandCells = 4;
constexpr int kMergeRegionCells = 400;
constexpr int kMaxEdgeCells = 120;
constexpr float kMaxEdgeErrorCells = 1.1f;
constexpr float kDetailSampleDistance = 0.6f;
constexpr float kDetailMaxError = 0.1f;
/// Recast counts its standing places in 24 bits.
constexpr int kMaxSpans = 1 << 23;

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
      const Vector3 size = Overlap(cover, bounds).size() + kNavCellSize;
      footprint += size.x * size.z;
    }
  }
  Require(footprint <= config::kNavMaxFootprint);
}

/// Whether a point lies strictly inside a convex body.
bool Encloses(const NavShape& body, Vector3 centre, Vector3 point) {
  return std::ranges::all_of(body.triangles, [&](const NavTriangle& face) {
    const Vector3 normal = glm::cross(face[1] - face[0], face[2] - face[0]);
    return glm::dot(normal, point - face[0]) * glm::dot(normal, centre - face[0]) > 0;
  });
}

/// Recast sees only surfaces, and would take the floor inside a large body for a room.
void FillSolid(const NavShape& body, rcHeightfield& field) {
  NavBounds cover;
  cover.Add(body);
  const Vector3 centre = (cover.min + cover.max) / 2.0f;
  const Vector3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
  const Vector3 cell(kNavCellSize, kNavCellHeight, kNavCellSize);
  const glm::ivec3 first = glm::max(glm::ivec3((cover.min - origin) / cell), 0);
  const glm::ivec3 last = (cover.max - origin) / cell;

  for (int z = first.z; z <= std::min(last.z, field.height - 1); ++z) {
    for (int x = first.x; x <= std::min(last.x, field.width - 1); ++x) {
      for (rcSpan* span = field.spans[z * field.width + x]; span; span = span->next) {
        const Vector3 waist = origin + (Vector3(x, span->smax + kHeightCells / 2, z) + 0.5f) * cell;
        if (Encloses(body, centre, waist)) span->area = RC_NULL_AREA;
      }
    }
  }
}

void Rasterise(rcContext& context, const NavShape& shape, rcHeightfield& field) {
  for (const NavTriangle& triangle : shape.triangles) {
    const unsigned char area = shape.walkable && IsGentle(triangle) ? RC_WALKABLE_AREA : RC_NULL_AREA;
    Require(rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x, area, field,
                                shape.walkable ? kStepCells : 0));
  }
}

void FindStandingPlaces(rcContext& context, std::span<const NavShape> shapes, const NavBounds& bounds,
                        rcCompactHeightfield& places) {
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&bounds.min.x, &bounds.max.x, kNavCellSize, &width, &depth);
  rcHeightfield field;
  Require(rcCreateHeightfield(&context, field, width, depth, &bounds.min.x, &bounds.max.x, kNavCellSize,
                              kNavCellHeight));

  // Obstacles come after the filter that makes low edges climbable, so that even a flat one blocks.
  for (const NavShape& shape : shapes) {
    if (shape.walkable) Rasterise(context, shape, field);
  }
  rcFilterLowHangingWalkableObstacles(&context, kStepCells, field);
  for (const NavShape& shape : shapes) {
    if (!shape.walkable) Rasterise(context, shape, field);
  }
  for (const NavShape& shape : shapes) {
    if (shape.solid) FillSolid(shape, field);
  }
  rcFilterLedgeSpans(&context, kHeightCells, kStepCells, field);
  rcFilterWalkableLowHeightSpans(&context, kHeightCells, field);

  Require(rcGetHeightFieldSpanCount(&context, field) <= kMaxSpans);
  Require(rcBuildCompactHeightfield(&context, kHeightCells, kStepCells, field, places));
  Require(rcErodeWalkableArea(&context, kRadiusCells, places));
}

std::unique_ptr<dtNavMesh> ToDetour(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
  // The default query filter passes any polygon with a flag.
  const std::vector<unsigned short> flags(static_cast<std::size_t>(polygons.npolys), 1);
  dtNavMeshCreateParams tile{};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyFlags = flags.data();
  tile.polyAreas = polygons.areas;
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  tile.detailMeshes = detail.meshes;
  tile.detailVerts = detail.verts;
  tile.detailVertsCount = detail.nverts;
  tile.detailTris = detail.tris;
  tile.detailTriCount = detail.ntris;
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  tile.walkableHeight = config::kAgentHeight;
  tile.walkableRadius = config::kAgentRadius;
  tile.walkableClimb = config::kAgentStepHeight;
  tile.cs = kNavCellSize;
  tile.ch = kNavCellHeight;
  tile.buildBvTree = true;

  // A search visits every tile position within its radius, so the one tile is as wide as space.
  dtNavMeshParams layout{};
  rcVcopy(layout.orig, polygons.bmin);
  layout.tileWidth = layout.tileHeight = 2 * config::kNavMaxCoordinate;
  layout.maxTiles = 1;
  layout.maxPolys = polygons.npolys;

  auto mesh = std::make_unique<dtNavMesh>();
  Require(dtStatusSucceed(mesh->init(&layout)));
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&tile, &data, &size));
  const bool added = dtStatusSucceed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
  if (!added) dtFree(data);
  Require(added);
  return mesh;
}

}  // namespace

std::unique_ptr<dtNavMesh> BakePolygons(std::span<const NavShape> shapes, NavBounds bounds) {
  CheckSize(shapes, bounds);
  bounds.min -= kNavCellSize;
  bounds.max += Vector3(kNavCellSize, config::kAgentHeight, kNavCellSize);

  rcContext context(false);
  rcCompactHeightfield places;
  FindStandingPlaces(context, shapes, bounds, places);
  Require(rcBuildDistanceField(&context, places));
  Require(rcBuildRegions(&context, places, 0, kMinIslandCells, kMergeRegionCells));

  rcContourSet contours;
  Require(rcBuildContours(&context, places, kMaxEdgeErrorCells, kMaxEdgeCells, contours));
  rcPolyMesh polygons;
  Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
  Require(polygons.npolys > 0, "the walkable geometry leaves nowhere to stand");

  const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail(rcAllocPolyMeshDetail(),
                                                                                  rcFreePolyMeshDetail);
  Require(detail &&
          rcBuildPolyMeshDetail(&context, polygons, places, kDetailSampleDistance, kDetailMaxError, *detail));
  return ToDetour(polygons, *detail);
}

}  // namespace engine
