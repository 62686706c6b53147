#include "engine/navigation/baked_mesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>
#include <tbb/parallel_for_each.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/navigation/bake.h"
#include "engine/navigation/config.h"

#if defined(__SANITIZE_THREAD__)
#define ADVENTURE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ADVENTURE_THREAD_SANITIZER 1
#endif
#endif
#if defined(ADVENTURE_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#endif

namespace engine {
namespace {

static_assert(std::is_same_v<BakedMesh::Polygon, dtPolyRef>);

constexpr int kMaxSearchNodes = 65535;
const dtQueryFilter kAnyPolygon;

/// Tells ThreadSanitizer that what this thread wrote so far is seen by a thread that later acquires `sync`,
/// for hand-overs that happen where it cannot see them. Does nothing in other builds.
#if defined(ADVENTURE_THREAD_SANITIZER)
void Release(const void* sync) { __tsan_release(const_cast<void*>(sync)); }
void Acquire(const void* sync) { __tsan_acquire(const_cast<void*>(sync)); }
#else
void Release(const void*) {}
void Acquire(const void*) {}
#endif

/// Runs `work` on every item, spread over up to `threads` threads (any number when not above zero). The pool
/// hands the items between threads inside a library that ThreadSanitizer does not see into, so the hand-over
/// is announced on each item: its task sees everything written before the loop, and everything the task
/// wrote is seen after the loop. Tasks are not ordered against one another.
template <class Item, class Work>
void ForEachInPool(std::vector<Item>& items, int threads, const Work& work) {
  const auto announced = [&work](Item& item) {
    Acquire(&item);
    work(item);
    Release(&item);
  };
  tbb::task_arena arena(threads > 0 ? threads : tbb::task_arena::automatic);
  arena.execute([&] {
    for (const Item& item : items) Release(&item);
    tbb::parallel_for_each(items, announced);
  });
  for (const Item& item : items) Acquire(&item);
}

/// FNV-1a, over the bytes of plain values.
class Hash {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  void Add(Vector3 point) {
    Add(point.x);
    Add(point.y);
    Add(point.z);
  }
  [[nodiscard]] std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::uint64_t KeyOf(const NavShape& shape) {
  Hash hash;
  hash.Add(shape.walkable);
  hash.Add(shape.solid);
  hash.Add(shape.triangles.size());
  for (const NavTriangle& triangle : shape.triangles) {
    for (const Vector3& corner : triangle) hash.Add(corner);
  }
  return hash.value();
}

bool Overlap(const NavBounds& a, const NavBounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

const dtMeshHeader& HeaderOf(const std::vector<unsigned char>& data) {
  return *reinterpret_cast<const dtMeshHeader*>(data.data());
}

int BitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

/// The polygon nearest to a point, judged as `dtNavMeshQuery::findNearestPoly` does.
class NearestPolygon final : public dtPolyQuery {
 public:
  NearestPolygon(const dtNavMeshQuery& query, Vector3 point) : query_(query), point_(point) {}

  void process(const dtMeshTile* tile, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      Vector3 closest;
      bool over = false;
      query_.closestPointOnPoly(refs[i], &point_.x, &closest.x, &over);
      // A point right over a polygon and within a step of it is on that polygon.
      const Vector3 offset = point_ - closest;
      float distance = 0;
      if (over) {
        const float above = std::abs(offset.y) - tile->header->walkableClimb;
        distance = above > 0 ? above * above : 0;
      } else {
        distance = glm::dot(offset, offset);
      }
      if (distance < distance_) {
        distance_ = distance;
        place.polygon = refs[i];
        place.point = closest;
      }
    }
  }

  BakedMesh::Place place;

 private:
  const dtNavMeshQuery& query_;
  Vector3 point_;
  float distance_ = std::numeric_limits<float>::max();
};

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
  const dtMeshTile* tile = nullptr;
  const dtPoly* first = nullptr;
  mesh.getTileAndPolyByRefUnsafe(chain.front(), &tile, &first);
  for (unsigned link = first->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
    const auto neighbour = std::find(chain.begin() + 1, chain.end(), tile->links[link].ref);
    if (neighbour != chain.end()) chain.erase(chain.begin() + 1, neighbour);
  }
}

/// Whether the point lies, as seen from above, clearly beyond the line of one of the polygon's
/// edges by more than `distance`, and so farther than that from all of the polygon. Polygons are
/// convex. Where rounding could tell otherwise it says no.
bool IsFarOutside(const dtNavMesh& mesh, dtPolyRef polygon, Vector3 point, float distance) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &poly))) return false;
  const int count = poly->vertCount;
  const auto corner = [&](int i) {
    const float* vertex = &tile->verts[poly->verts[i] * 3];
    return glm::vec2(vertex[0], vertex[2]);
  };
  const glm::vec2 at(point.x, point.z);
  const auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
  // Without a division for the wrap round to the first corner.
  const auto next = [count](int i) { return i + 1 < count ? i + 1 : 0; };
  float area = 0;
  for (int i = 0; i < count; ++i) area += cross(corner(i), corner(next(i)));
  if (!(area != 0)) return false;
  const float inward = area > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < count; ++i) {
    const glm::vec2 a = corner(i);
    const glm::vec2 edge = corner(next(i)) - a;
    const float margin = 2 * distance + 1e-5f * (std::abs(at.x) + std::abs(at.y) + std::abs(a.x) + std::abs(a.y));
    const float outward = -inward * cross(edge, at - a);
    if (outward > 0 && outward * outward > margin * margin * glm::dot(edge, edge)) return true;
  }
  return false;
}

}  // namespace

BakedMesh::BakedMesh(std::span<const NavShape> shapes, const NavBounds& bounds, const BakedMesh* earlier)
    : ground_(shapes, bounds) {
  CheckBakeable(shapes, bounds);
  BakeTiles(shapes, bounds, earlier);
  LinkTiles();
}

BakedMesh::~BakedMesh() = default;

bool BakedMesh::IsBakeOf(std::span<const NavShape> shapes) const {
  return std::ranges::equal(shapes, shapeKeys_, {}, KeyOf);
}

void BakedMesh::BakeTiles(std::span<const NavShape> shapes, const NavBounds& bounds, const BakedMesh* earlier) {
  const NavBounds padded = Padded(bounds);
  // The earlier grid is kept where it still covers the geometry, so that its tiles can be taken over.
  tiling_ = NavTiling::For(padded);
  if (earlier) {
    const NavTiling& grid = earlier->tiling_;
    const bool sameHeights = grid.origin.y == tiling_.origin.y && grid.top == tiling_.top;
    const bool fromCorner = grid.origin.x <= padded.min.x && grid.origin.z <= padded.min.z;
    // A grid of one tile still serves while everything fits in that tile.
    const bool fits = grid.size == tiling_.size || grid.TileAt(padded.max) == glm::ivec2(0);
    if (sameHeights && fromCorner && fits) tiling_ = grid;
  }

  std::vector<NavBounds> covers(shapes.size());
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    covers[i].Add(shapes[i]);
    shapeKeys_.push_back(KeyOf(shapes[i]));
  }

  // Every tile is made from its own shapes alone, so the new ones are baked at once, each into its own
  // place, and the first failure in tile order is the one reported, as in a bake one after another.
  struct Job {
    std::size_t tile;
    std::vector<const NavShape*> reaching;
    std::vector<unsigned char> data;
    std::exception_ptr failure;
  };
  std::vector<Job> jobs;
  const glm::ivec2 first = tiling_.TileAt(padded.min);
  const glm::ivec2 last = tiling_.TileAt(padded.max);
  std::vector<const NavShape*> reaching;
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      const glm::ivec2 at{x, z};
      const NavBounds reach = tiling_.BakedBounds(at);

      reaching.clear();
      Hash key;
      key.Add(tiling_.origin);
      key.Add(tiling_.top);
      key.Add(tiling_.size);
      for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!Overlap(covers[i], reach)) continue;
        reaching.push_back(&shapes[i]);
        key.Add(shapeKeys_[i]);
      }
      if (reaching.empty()) continue;

      const auto same = [&](const Tile& tile) { return tile.at == at && tile.key == key.value(); };
      const auto known = earlier ? std::ranges::find_if(earlier->tiles_, same) : tiles_.end();
      if (earlier && known != earlier->tiles_.end()) {
        tiles_.push_back(*known);
        continue;
      }
      jobs.push_back({tiles_.size(), reaching, {}, {}});
      tiles_.push_back({at, key.value(), nullptr});
    }
  }

  const auto bake = [&](Job& job) {
    try {
      job.data = BakeTile(job.reaching, tiling_, tiles_[job.tile].at);
    } catch (...) {
      job.failure = std::current_exception();
    }
  };
  const int threads = BakeThreads();
  if (threads == 1 || jobs.size() <= 1) {
    std::ranges::for_each(jobs, bake);
  } else {
    ForEachInPool(jobs, threads, bake);
  }

  for (Job& job : jobs) {
    if (job.failure) std::rethrow_exception(job.failure);
    ++bakedTiles_;
    // A tile with nowhere to stand is kept too, so that it is not baked again.
    if (!job.data.empty()) {
      tiles_[job.tile].data = std::make_shared<const std::vector<unsigned char>>(std::move(job.data));
    }
  }
  if (std::ranges::none_of(tiles_, [](const Tile& tile) { return tile.data != nullptr; })) {
    throw std::runtime_error("the walkable geometry leaves nowhere to stand");
  }
}

void BakedMesh::LinkTiles() {
  int polygonCount = 0;
  int mostPolygons = 1;
  int tileCount = 0;
  for (const Tile& tile : tiles_) {
    if (!tile.data) continue;
    ++tileCount;
    polygonCount += HeaderOf(*tile.data).polyCount;
    mostPolygons = std::max(mostPolygons, HeaderOf(*tile.data).polyCount);
  }
  // Detour needs ten bits of every polygon reference to tell bakes apart.
  if (BitsFor(tileCount) + BitsFor(mostPolygons) > 22) {
    throw std::runtime_error("the geometry is too intricate");
  }

  dtNavMeshParams layout{};
  rcVcopy(layout.orig, &tiling_.origin.x);
  layout.tileWidth = layout.tileHeight = tiling_.size;
  layout.maxTiles = 1 << BitsFor(tileCount);
  layout.maxPolys = 1 << BitsFor(mostPolygons);
  polygons_ = std::make_unique<dtNavMesh>();
  if (dtStatusFailed(polygons_->init(&layout))) throw std::runtime_error("the geometry is too intricate");

  for (const Tile& tile : tiles_) {
    if (!tile.data) continue;
    const auto size = static_cast<int>(tile.data->size());
    auto* copy = static_cast<unsigned char*>(dtAlloc(tile.data->size(), DT_ALLOC_PERM));
    if (!copy) throw std::runtime_error("out of memory");
    std::memcpy(copy, tile.data->data(), tile.data->size());
    if (dtStatusFailed(polygons_->addTile(copy, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(copy);
      throw std::runtime_error("the geometry is too intricate");
    }
    const dtMeshHeader& header = HeaderOf(*tile.data);
    extent_.Add(std::array{Vector3(header.bmin[0], header.bmin[1], header.bmin[2]),
                           Vector3(header.bmax[0], header.bmax[1], header.bmax[2])});
  }

  polygonBuffer_.resize(static_cast<std::size_t>(polygonCount));
  cornerBuffer_.resize(polygonBuffer_.size() + 2);
  query_ = std::make_unique<dtNavMeshQuery>();
  // Detour's node table needs a few entries even for a mesh of one polygon.
  const int nodes = std::clamp(Capacity(polygonBuffer_), 64, kMaxSearchNodes);
  if (dtStatusFailed(query_->init(polygons_.get(), nodes))) throw std::runtime_error("out of memory");
}

std::optional<BakedMesh::Place> BakedMesh::Nearest(Vector3 point, float radius) {
  if (!IsInNavigableSpace(point) || !(radius >= 0)) return std::nullopt;

  // The polygons may lie somewhat above or below the geometry, by which the radius is measured.
  const Vector3 reach = std::min(radius, 2 * config::kNavMaxCoordinate) + kUp * (config::kAgentHeight / 2);
  // Detour visits every tile position in the box, so the box stops where the tiles do.
  const Vector3 low = WithY(glm::max(point - reach, extent_.min), point.y - reach.y);
  const Vector3 high = WithY(glm::min(point + reach, extent_.max), point.y + reach.y);
  if (low.x > high.x || low.z > high.z) return std::nullopt;
  const Vector3 centre = (low + high) / 2.0f;
  const Vector3 halfSize = (high - low) / 2.0f;
  NearestPolygon nearest(*query_, point);
  query_->queryPolygons(&centre.x, &halfSize.x, &kAnyPolygon, &nearest);
  Place place = nearest.place;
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
  if (reaches(way)) return {{way.begin(), way.end()}, to.point, true, {}, {}};

  const Place nearest = NearestSearched(to.point, from);
  way = Search(from, nearest);
  return {{way.begin(), way.end()}, nearest.point, false, {}, {}};
}

void BakedMesh::FindPath(Vector3 from, const Corridor& corridor, NavMeshPath& path) {
  // Detour can invent a detour when an end lies on a vertex that several of the polygons share.
  std::span<const Polygon> way = corridor.polygons;
  while (way.size() > 1 && Touches(way[1], from)) way = way.subspan(1);
  way = way.first(way.size() - std::min(TrimmedTail(corridor), way.size() - 1));

  path.status = corridor.complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  const std::span<const std::array<Vector3, 2>> inner = InnerCorners(from, corridor, way);
  // Written in place: the path's own storage serves again from frame to frame.
  std::vector<Vector3>& corners = path.corners;
  corners.resize(inner.size() + 2);
  corners.front() = from;
  for (std::size_t i = 0; i < inner.size(); ++i) corners[i + 1] = inner[i][1];
  corners.back() = corridor.end;
}

std::span<const std::array<Vector3, 2>> BakedMesh::InnerCorners(Vector3 from, const Corridor& corridor,
                                                                std::span<const Polygon> way) {
  const auto size = static_cast<int>(way.size());
  const Vector3& end = corridor.end;
  Corridor::Rest& rest = corridor.rest;

  // Detour's path as far as its first corner is the start of its whole path. A path asked for once
  // only is worked out in full at once.
  std::array<Vector3, 2> start;
  std::array<unsigned char, 2> flags{};
  std::array<Polygon, 2> into{};
  int count = 0;
  std::span<const Polygon> after;
  // Only ever found on a path asked for before.
  bool once = false;
  const auto same = [](const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  if (rest.asked) {
    const dtStatus status = query_->findStraightPath(&from.x, &end.x, way.data(), size, &start[0].x, flags.data(),
                                                     into.data(), &count, 2);
    const bool goesOn = count == 2 && (status & DT_BUFFER_TOO_SMALL) && !(status & DT_PARTIAL_RESULT) &&
                        !(flags[1] & DT_STRAIGHTPATH_END);
    if (!goesOn) {
      rest.known = false;
      return {};
    }
    // The corner leads into `into[1]`; where that polygon is in the way more than once, it does not
    // tell which of them the rest starts from.
    const auto leads = std::ranges::find(way, into[1]);
    once = leads != way.end() && std::find(leads + 1, way.end(), into[1]) == way.end();
    after = {leads, way.end()};
    if (once && rest.known && same(rest.corner, start[1]) && same(rest.end, end) &&
        std::ranges::equal(rest.polygons, after)) {
      return rest.corners;
    }
  }

  query_->findStraightPath(&from.x, &end.x, way.data(), size, &cornerBuffer_.front().x, nullptr, nullptr, &count,
                           Capacity(cornerBuffer_));
  // Each corner is settled once: the earlier ones at this place or later are not yet overwritten.
  const std::size_t inner = count > 2 ? static_cast<std::size_t>(count - 2) : 0;
  std::vector<std::array<Vector3, 2>>& settled = rest.corners;
  for (std::size_t i = 0; i < inner; ++i) {
    const Vector3 corner = cornerBuffer_[i + 1];
    const auto begin = settled.begin() + static_cast<std::ptrdiff_t>(std::min(i, settled.size()));
    const auto known = std::find_if(begin, settled.end(), [&](const std::array<Vector3, 2>& entry) {
      return same(entry[0], corner);
    });
    const std::array<Vector3, 2> entry{corner, known != settled.end() ? (*known)[1] : ground_.Settle(corner)};
    if (i < settled.size()) {
      settled[i] = entry;
    } else {
      settled.push_back(entry);
    }
  }
  settled.resize(inner);
  rest.known = once && inner > 0 && same(cornerBuffer_[1], start[1]);
  rest.asked = true;
  if (rest.known) {
    rest.corner = start[1];
    rest.end = end;
    rest.polygons.assign(after.begin(), after.end());
  }
  return settled;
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
  const dtNavMesh& mesh = *polygons_;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (!tile->header) continue;
    const Polygon first = mesh.getPolyRefBase(tile);
    for (int index = 0; index < tile->header->polyCount; ++index) {
      const Polygon polygon = first | static_cast<Polygon>(index);
      if (!query_->isInClosedList(polygon)) continue;
      const Place place = ClosestIn(polygon, point);
      if (Distance(place.point, point) < Distance(best.point, point)) best = place;
    }
  }
  return best;
}

bool BakedMesh::Touches(Polygon polygon, Vector3 point) const {
  constexpr float kTolerance = 1e-3f;
  if (IsFarOutside(*polygons_, polygon, point, kTolerance)) return false;
  Vector3 closest;
  query_->closestPointOnPolyBoundary(polygon, &point.x, &closest.x);
  return LevelDistance(closest, point) < kTolerance;
}

std::size_t BakedMesh::TrimmedTail(const Corridor& corridor) const {
  const std::vector<Polygon>& polygons = corridor.polygons;
  Corridor::Tail& tail = corridor.tail;
  // The walk changes the corridor at its start only, so what was learnt holds while the polygons
  // looked at are still its last ones.
  const bool stillEnds = tail.seen.size() <= polygons.size() &&
                         std::equal(tail.seen.rbegin(), tail.seen.rend(), polygons.rbegin()) &&
                         (!tail.whole || tail.seen.size() == polygons.size());
  if (tail.known && tail.end == corridor.end && stillEnds) return tail.trimmed;

  const std::size_t count = polygons.size();
  std::size_t trimmed = 0;
  while (trimmed + 1 < count && Touches(polygons[count - 2 - trimmed], corridor.end)) ++trimmed;
  tail.known = true;
  tail.whole = trimmed + 1 >= count;
  tail.trimmed = trimmed;
  tail.end = corridor.end;
  const std::size_t seen = tail.whole ? count : trimmed + 2;
  tail.seen.assign(polygons.end() - static_cast<std::ptrdiff_t>(seen), polygons.end());
  return trimmed;
}

BakedMesh::Place BakedMesh::ClosestIn(Polygon polygon, Vector3 point) const {
  Vector3 closest;
  query_->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
  return {polygon, ground_.Settle(closest)};
}

}  // namespace engine
