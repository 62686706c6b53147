#include "engine/navigation/baked_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <stdexcept>

#include "engine/navigation/bake.h"
#include "engine/navigation/config.h"

namespace engine {
namespace {

static_assert(std::is_same_v<BakedMesh::Polygon, dtPolyRef>);

constexpr int kMaxSearchNodes = 65535;
const dtQueryFilter kAnyPolygon;

const dtMeshTile& OnlyTile(const dtNavMesh& mesh) {
  return *mesh.getTile(0);
}

template <class T>
int Capacity(const std::vector<T>& buffer) {
  return static_cast<int>(buffer.size());
}

template <class T>
std::span<const T> First(const std::vector<T>& buffer, int count) {
  return std::span(buffer).first(static_cast<std::size_t>(count));
}

/// Where a chain of polygons comes back alongside its first one, leaves out the way round. An agent
/// on the edge between the two would be sent back into that loop again and again.
void CutLoop(const dtNavMesh& mesh, std::vector<dtPolyRef>& chain) {
  const dtMeshTile& tile = OnlyTile(mesh);
  const dtPoly& first = tile.polys[mesh.decodePolyIdPoly(chain.front())];
  for (unsigned link = first.firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
    const auto neighbour = std::find(chain.begin() + 1, chain.end(), tile.links[link].ref);
    if (neighbour != chain.end()) chain.erase(chain.begin() + 1, neighbour);
  }
}

}  // namespace

BakedMesh::BakedMesh(std::span<const NavShape> shapes, const NavBounds& bounds)
    : polygons_(BakePolygons(shapes, bounds)),
      query_(std::make_unique<dtNavMeshQuery>()),
      ground_(shapes, bounds),
      polygonBuffer_(static_cast<std::size_t>(OnlyTile(*polygons_).header->polyCount)),
      cornerBuffer_(polygonBuffer_.size() + 2) {
  // Detour's node table needs a few entries even for a mesh of one polygon.
  const int nodes = std::clamp(Capacity(polygonBuffer_), 64, kMaxSearchNodes);
  if (dtStatusFailed(query_->init(polygons_.get(), nodes))) throw std::runtime_error("out of memory");
}

BakedMesh::~BakedMesh() = default;

std::optional<BakedMesh::Place> BakedMesh::Nearest(Vector3 point, float radius) {
  if (!IsInNavigableSpace(point) || !(radius >= 0)) return std::nullopt;

  // The polygons may lie somewhat above or below the geometry, by which the radius is measured.
  const Vector3 reach = std::min(radius, 2 * config::kNavMaxCoordinate) + kUp * (config::kAgentHeight / 2);
  Place place;
  query_->findNearestPoly(&point.x, &reach.x, &kAnyPolygon, &place.polygon, &place.point.x);
  if (!place.polygon) return std::nullopt;
  place.point = ground_.Settle(place.point);
  return Distance(place.point, point) <= radius ? std::optional(place) : std::nullopt;
}

NavMeshHit BakedMesh::Raycast(const Place& from, Vector3 to) {
  const Trace trace = TraceLine(from, to);
  if (trace.polygons.empty()) return {from.point, true};
  const bool blocked = trace.fraction < 1;
  const Vector3 stop = blocked ? glm::mix(from.point, to, trace.fraction) : to;
  return {ClosestIn(trace.polygons.back(), stop).point, blocked};
}

BakedMesh::Corridor BakedMesh::FindCorridor(const Place& from, const Place& to) {
  const auto reaches = [&](std::span<const Polygon> way) { return !way.empty() && way.back() == to.polygon; };

  // The search measures between the middles of edges, and can miss a way that is dead straight.
  std::span<const Polygon> way = TraceLine(from, to.point).polygons;
  if (!reaches(way)) way = Search(from, to);
  if (reaches(way)) return {{way.begin(), way.end()}, to.point, true};

  const Place nearest = NearestSearched(to.point, from);
  way = Search(from, nearest);
  return {{way.begin(), way.end()}, nearest.point, false};
}

void BakedMesh::FindPath(Vector3 from, const Corridor& corridor, NavMeshPath& path) {
  // Detour can invent a detour when an end lies on a vertex that several of the polygons share.
  std::span<const Polygon> way = corridor.polygons;
  while (way.size() > 1 && Touches(way[1], from)) way = way.subspan(1);
  while (way.size() > 1 && Touches(way[way.size() - 2], corridor.end)) way = way.first(way.size() - 1);

  int count = 0;
  query_->findStraightPath(&from.x, &corridor.end.x, way.data(), static_cast<int>(way.size()),
                           &cornerBuffer_.front().x, nullptr, nullptr, &count, Capacity(cornerBuffer_));
  path.status = corridor.complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  path.corners.reserve(static_cast<std::size_t>(count));
  path.corners.assign(1, from);
  for (std::size_t i = 1; i + 1 < static_cast<std::size_t>(count); ++i) {
    path.corners.push_back(ground_.Settle(cornerBuffer_[i]));
  }
  path.corners.push_back(corridor.end);
}

void BakedMesh::Slide(Place& place, Vector3 to, Corridor& corridor) {
  if (!IsInNavigableSpace(to)) return;
  // A point right on the edge between two polygons, as paths often give, may be found in neither.
  const Vector3 aim = to + Vector3(3.1e-4f, 0, 1.3e-4f);
  Vector3 reached;
  int count = 0;
  query_->moveAlongSurface(place.polygon, &place.point.x, &aim.x, &kAnyPolygon, &reached.x,
                           polygonBuffer_.data(), &count, Capacity(polygonBuffer_));
  const std::span<const Polygon> crossed = First(polygonBuffer_, count);
  if (crossed.empty()) return;
  place = ClosestIn(crossed.back(), to);

  std::vector<Polygon>& ahead = corridor.polygons;
  if (ahead.empty()) return;
  for (const Polygon polygon : crossed) {
    if (const auto known = std::ranges::find(ahead, polygon); known != ahead.end()) {
      ahead.erase(ahead.begin(), known);
    } else {
      ahead.insert(ahead.begin(), polygon);
    }
  }
  CutLoop(*polygons_, ahead);
}

BakedMesh::Trace BakedMesh::TraceLine(const Place& from, Vector3 to) {
  float fraction = 0;
  int count = 0;
  query_->raycast(from.polygon, &from.point.x, &to.x, &kAnyPolygon, &fraction, nullptr, polygonBuffer_.data(),
                  &count, Capacity(polygonBuffer_));
  return {fraction, First(polygonBuffer_, count)};
}

std::span<const BakedMesh::Polygon> BakedMesh::Search(const Place& from, const Place& to) {
  int count = 0;
  query_->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &kAnyPolygon, polygonBuffer_.data(),
                   &count, Capacity(polygonBuffer_));
  return First(polygonBuffer_, count);
}

BakedMesh::Place BakedMesh::NearestSearched(Vector3 point, Place best) const {
  const Polygon first = polygons_->getPolyRefBase(&OnlyTile(*polygons_));
  for (Polygon polygon = first; polygon - first < polygonBuffer_.size(); ++polygon) {
    if (!query_->isInClosedList(polygon)) continue;
    const Place place = ClosestIn(polygon, point);
    if (Distance(place.point, point) < Distance(best.point, point)) best = place;
  }
  return best;
}

bool BakedMesh::Touches(Polygon polygon, Vector3 point) const {
  constexpr float kTolerance = 1e-3f;
  Vector3 closest;
  query_->closestPointOnPolyBoundary(polygon, &point.x, &closest.x);
  return LevelDistance(closest, point) < kTolerance;
}

BakedMesh::Place BakedMesh::ClosestIn(Polygon polygon, Vector3 point) const {
  Vector3 closest;
  query_->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
  return {polygon, ground_.Settle(closest)};
}

}  // namespace engine
