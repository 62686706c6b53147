/*
 * Finds the closest collider along a ray without testing them all. Colliders whose measures and
 * transforms were the same at two successive looks are "still": their shape is kept, and they are
 * listed in the squares of the ground plan they cover, or in `wide_` if those are too many. The
 * others wait in `loose_` and have their shape made afresh for a query. `Refresh` brings this
 * sorting up to date before a search, and `Raycast` then tests the loose ones, the wide ones and
 * the squares along the ray.
 */
#include "engine/physics/ray_grid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/config.h"
#include "engine/objects/game_object.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

constexpr float kCell = config::kTriggerCellSize;
constexpr double kCellSize = kCell;
/// Widens every box and every walk over the squares, so that rounding never loses a square.
constexpr double kSlack = 1e-3;
// Grows with the coordinates, as float rounding does: at 10000 the slack is 0.001 + 0.1 = 0.101.
constexpr double kRelativeSlack = 1e-5;

double MaxAbs(double a, double b) {
  return std::max(std::abs(a), std::abs(b));
}

/// Narrows `enter` and `leave`, the part of a ray kept so far, to where it runs between `from` and
/// `to` along one axis. False for a ray that runs across that axis outside of them.
bool Clip(double origin, double direction, double from, double to, double& enter, double& leave) {
  // A ray parallel to the slab has no crossing to divide for; it is inside for its whole length or
  // not at all.
  if (direction == 0) return origin >= from && origin <= to;
  const double a = (from - origin) / direction;
  const double b = (to - origin) / direction;
  // The smaller of the two crossings is the entry whichever way the ray runs. An empty overlap
  // shows as `enter` above `leave`, which the callers check, not as a false result.
  enter = std::max(enter, std::min(a, b));
  leave = std::min(leave, std::max(a, b));
  return true;
}

/// Whether the segment of the ray from 0 to `length` comes within the slack of the box.
bool MeetsBox(const Ray& ray, float length, Vector3 low, Vector3 high) {
  double enter = 0;
  double leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    const double origin = ray.origin[axis];
    const double slack = kSlack + kRelativeSlack * std::max(std::abs(origin), MaxAbs(low[axis], high[axis]));
    if (!Clip(origin, ray.direction[axis], low[axis] - slack, high[axis] + slack, enter, leave)) return false;
  }
  return enter <= leave;
}

}  // namespace

std::uint64_t CellKey(int x, int z) {
  // Going through 32 unsigned bits keeps a negative `z` from spreading its sign into the half that
  // holds `x`: (1, -1) gives 0x00000001FFFFFFFF.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(z);
}

ShapeBounds BoundsOf(const Shape& shape) {
  const glm::mat3 axes = glm::mat3_cast(shape.rotation);
  Vector3 reach(shape.radius);
  // Each rotated half axis adds its absolute part to the reach, which gives the tightest box
  // around a turned box: half extents of 1 turned by 45 degrees about Y reach about 1.414 along X
  // and Z.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * shape.halfExtents[axis];
  return {shape.center - reach, shape.center + reach};
}

CellSpan CellsOf(Vector3 low, Vector3 high) {
  constexpr float kMaxCells = 64;
  const Vector3 first = glm::floor(low / kCell);
  const Vector3 last = glm::floor(high / kCell);
  // Checked before the conversion to integers, which would otherwise be undefined for wild values.
  constexpr float kFarthestSquare = 1 << 30;
  const bool near = std::abs(first.x) < kFarthestSquare && std::abs(first.z) < kFarthestSquare &&
                    std::abs(last.x) < kFarthestSquare && std::abs(last.z) < kFarthestSquare;
  const float count = (last.x - first.x + 1) * (last.z - first.z + 1);
  // Written as a negated `<=` so that a count that is not a number is refused too. 8 by 8 squares
  // still pass, 8 by 9 do not; the empty span returned then has `few` unset.
  if (!near || !(count <= kMaxCells)) return {};
  return {{static_cast<int>(first.x), static_cast<int>(first.z)},
          {static_cast<int>(last.x), static_cast<int>(last.z)},
          true};
}

std::uint32_t RayGrid::Add(Collider& collider) {
  std::uint32_t place = 0;
  if (free_.empty()) {
    place = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
  } else {
    // A freed place is used again, so the numbers that colliders hold stay valid and the entries
    // need not shift.
    place = free_.back();
    free_.pop_back();
  }
  Entry& entry = entries_[place];
  entry.collider = &collider;
  entry.transform = &collider.transform();
  // Never reused, unlike the place, so that ties in `Raycast` go to the collider added first.
  entry.order = nextOrder_++;
  entry.standing = Standing::Moving;
  entry.metBy = 0;
  entry.poses.clear();
  // Called for its side effect: it records the first measures and poses, so the next look can
  // already find the collider still.
  static_cast<void>(Unchanged(entry));
  List(loose_, place);
  return place;
}

void RayGrid::Remove(std::uint32_t place, const Collider& collider) {
  // A place that is out of range or now belongs to another collider is left alone.
  if (place >= entries_.size() || entries_[place].collider != &collider) return;
  Entry& entry = entries_[place];
  if (entry.standing == Standing::Still) {
    // This moves the place back to `loose_`, so the one `Unlist` below serves both standings.
    Unsettle(place);
  }
  Unlist(loose_, place);
  entry.standing = Standing::Free;
  entry.collider = nullptr;
  free_.push_back(place);
}

// Compares the collider with the snapshot from the last call and replaces the snapshot as it goes,
// so a second call right after gives true. The walk runs to the root, since a change in any
// ancestor moves the shape.
bool RayGrid::Unchanged(Entry& entry) {
  // Padding would hold arbitrary bytes and make equal values differ under `memcmp`, hence the
  // exact sizes.
  static_assert(sizeof(Pose) == sizeof(void*) + 10 * sizeof(float), "compared bit for bit");
  static_assert(sizeof(Measures) == 6 * sizeof(float), "compared bit for bit");
  // Bit for bit, as the shape is made from them: a value that is not a number stays itself.
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  const Measures measures{entry.collider->center, entry.collider->Dimensions()};
  bool unchanged = same(entry.measures, measures);
  entry.measures = measures;
  std::size_t depth = 0;
  for (const Transform* node = entry.transform; node; node = node->parent().Get(), ++depth) {
    const Pose pose{node, node->localPosition, node->localRotation, node->localScale};
    if (depth == entry.poses.size()) {
      entry.poses.push_back(pose);
    } else if (same(entry.poses[depth], pose)) {
      continue;
    } else {
      entry.poses[depth] = pose;
    }
    unchanged = false;
  }
  // The chain has become shorter, for instance from three nodes to two; the leftover poses must
  // go, or they would be compared after a later change of parent.
  if (depth != entry.poses.size()) {
    entry.poses.resize(depth);
    unchanged = false;
  }
  return unchanged;
}

void RayGrid::Settle(std::uint32_t place) {
  Entry& entry = entries_[place];
  // Must come before `List` on `wide_`, as an entry has a single `listed` index for whichever list
  // it is in.
  Unlist(loose_, place);
  entry.standing = Standing::Still;
  entry.shape = entry.collider->WorldShape();
  const auto [low, high] = BoundsOf(entry.shape);
  entry.low = low;
  entry.high = high;
  CellSpan cells;
  // Bounds that are not finite leave `cells` empty, so such a collider ends up in `wide_`.
  if (IsFinite(low) && IsFinite(high)) {
    const Vector3 farthest = glm::max(glm::abs(low), glm::abs(high));
    const auto slack =
        static_cast<float>(kSlack + kRelativeSlack * std::max({farthest.x, farthest.y, farthest.z}));
    // The box is widened before the squares are chosen, so a shape that ends right at a border is
    // listed on both sides of it.
    cells = CellsOf(low - slack, high + slack);
  }
  entry.wide = !cells.few;
  if (entry.wide) {
    List(wide_, place);
    return;
  }
  entry.firstCell = cells.first;
  entry.lastCell = cells.last;
  for (int x = cells.first.x; x <= cells.last.x; ++x) {
    for (int z = cells.first.y; z <= cells.last.y; ++z) cells_[CellKey(x, z)].push_back(place);
  }
}

void RayGrid::Unsettle(std::uint32_t place) {
  Entry& entry = entries_[place];
  entry.standing = Standing::Moving;
  if (entry.wide) {
    Unlist(wide_, place);
  } else {
    // Uses the squares stored by `Settle`, not new ones: the collider has moved by now, and its
    // current bounds would miss the lists it is in.
    for (int x = entry.firstCell.x; x <= entry.lastCell.x; ++x) {
      for (int z = entry.firstCell.y; z <= entry.lastCell.y; ++z) {
        std::vector<std::uint32_t>& cell = cells_[CellKey(x, z)];
        const auto found = std::ranges::find(cell, place);
        // The last entry fills the gap. The order within a square is free to change, since
        // `Raycast` settles ties by `order`.
        if (found != cell.end()) {
          *found = cell.back();
          cell.pop_back();
        }
      }
    }
  }
  List(loose_, place);
}

void RayGrid::List(std::vector<std::uint32_t>& list, std::uint32_t place) {
  entries_[place].listed = static_cast<std::uint32_t>(list.size());
  list.push_back(place);
}

// Removes in constant time by moving the last place into the gap and correcting its index: taking
// 4 out of [4, 7, 9] leaves [9, 7], with 9 now listed at 0.
void RayGrid::Unlist(std::vector<std::uint32_t>& list, std::uint32_t place) {
  const std::uint32_t index = entries_[place].listed;
  if (index >= list.size() || list[index] != place) return;
  list[index] = list.back();
  entries_[list[index]].listed = index;
  list.pop_back();
}

void RayGrid::LookOver() {
  frame_ = Time::frameCount();
  lookedOver_ = period_;
  // A first square beyond the last one means that no square is in use, which `Raycast` checks
  // before walking.
  glm::ivec2 first{1, 1};
  glm::ivec2 last{0, 0};
  for (std::uint32_t place = 0; place < entries_.size(); ++place) {
    Entry& entry = entries_[place];
    if (entry.standing == Standing::Free) continue;
    const bool unchanged = Unchanged(entry);
    // A still collider that changed becomes loose at once and needs a later look without change to
    // settle again, so something in steady motion is not listed in squares over and over.
    if (entry.standing == Standing::Still && !unchanged) {
      Unsettle(place);
    } else if (entry.standing == Standing::Moving && unchanged) {
      Settle(place);
    }
    if (entry.standing != Standing::Still || entry.wide) continue;
    if (first.x > last.x) {
      first = entry.firstCell;
      last = entry.lastCell;
    } else {
      first = glm::min(first, entry.firstCell);
      last = glm::max(last, entry.lastCell);
    }
  }
  firstCell_ = first;
  lastCell_ = last;
}

void RayGrid::Refresh() {
  // At most one look per frame and period; between looks, still colliders count with the shape
  // they had at the last one.
  if (frame_ != Time::frameCount() || lookedOver_ != period_) LookOver();
}

const Shape* RayGrid::StillShape(std::uint32_t place, CellSpan& cells) const {
  const Entry& entry = entries_[place];
  if (entry.standing != Standing::Still) return nullptr;
  // A wide collider is still but in no square, so it is given an empty span.
  cells = entry.wide ? CellSpan{} : CellSpan{entry.firstCell, entry.lastCell, true};
  // Points into the entry itself, so it should be used or copied before the grid changes.
  return &entry.shape;
}

std::optional<RaycastHit> RayGrid::Raycast(const Ray& ray, float length, LayerMask layers,
                                           Triggers triggers) {
  Refresh();
  // Stamped into `metBy`, so a collider that covers several squares is considered once per ray,
  // with no marks to clear afterwards.
  const std::uint64_t query = ++queries_;

  std::optional<RaycastHit> closest;
  std::uint64_t closestOrder = 0;
  const auto qualifies = [&](const Collider& collider) {
    return layers.Contains(collider.gameObject().layer()) &&
           !(collider.isTrigger && triggers == Triggers::Skip);
  };
  const auto consider = [&](const Entry& entry, const Shape& shape) {
    const std::optional<float> distance = shape.Intersect(ray);
    if (!distance || !(*distance <= length)) return;
    // Equal distances go to the lower `order`, so the result does not depend on which list or
    // square is visited first.
    if (closest &&
        !(*distance < closest->distance || (*distance == closest->distance && entry.order < closestOrder))) {
      return;
    }
    const Vector3 point = ray.origin + ray.direction * *distance;
    closest = {entry.collider, point, shape.NormalAt(point), *distance};
    closestOrder = entry.order;
  };
  const auto considerStill = [&](Entry& entry) {
    // The stamp is set before the tests, so a collider that fails them is not tried again in the
    // next square. The cheap box test then spares most of the exact ones.
    if (std::exchange(entry.metBy, query) == query || !qualifies(*entry.collider)) return;
    if (MeetsBox(ray, length, entry.low, entry.high)) consider(entry, entry.shape);
  };

  if (!IsFinite(ray.origin) || !IsFinite(ray.direction)) {
    // Nothing is hit from there, but the squares cannot say so.
    for (Entry& entry : entries_) {
      if (entry.standing != Standing::Free && qualifies(*entry.collider))
        consider(entry, entry.collider->WorldShape());
    }
    return closest;
  }
  for (const std::uint32_t place : loose_) {
    const Entry& entry = entries_[place];
    // Loose colliders may have moved since the last look, so their shape is computed here and not
    // taken from the entry.
    if (qualifies(*entry.collider)) consider(entry, entry.collider->WorldShape());
  }
  for (const std::uint32_t place : wide_) considerStill(entries_[place]);
  if (firstCell_.x > lastCell_.x) return closest;

  const auto visit = [&](int x, int z) {
    VisitSquare(x, z, [&](std::uint32_t place) { considerStill(entries_[place]); });
  };

  // The part of the ray over the squares that still colliders cover, in the ground plan.
  const double origin[2] = {ray.origin.x, ray.origin.z};
  const double direction[2] = {ray.direction.x, ray.direction.z};
  const double low[2] = {firstCell_.x * kCellSize, firstCell_.y * kCellSize};
  // The last square is part of the area, so its far edge is one square further: squares 0 to 2 end
  // at 3 * `kCellSize`.
  const double high[2] = {(lastCell_.x + 1) * kCellSize, (lastCell_.y + 1) * kCellSize};
  const double slack = kSlack + kRelativeSlack * std::max({MaxAbs(origin[0], origin[1]),
                                                           MaxAbs(low[0], low[1]), MaxAbs(high[0], high[1])});
  double enter = 0;
  double leave = length;
  // Cutting the ray to the covered area also brings an infinite `length` down to a finite stretch,
  // which the walk by columns needs.
  for (int axis = 0; axis < 2; ++axis) {
    if (!Clip(origin[axis], direction[axis], low[axis] - slack, high[axis] + slack, enter, leave))
      return closest;
  }
  if (!(enter <= leave)) return closest;

  // The squares within the slack of a coordinate range along an axis, cut to those in use.
  const auto span = [&](double from, double to, int axis) {
    const int first = axis == 0 ? firstCell_.x : firstCell_.y;
    const int last = axis == 0 ? lastCell_.x : lastCell_.y;
    const double lowest = std::floor((std::min(from, to) - slack) / kCellSize);
    const double highest = std::floor((std::max(from, to) + slack) / kCellSize);
    // The cut to the squares in use is made while the values are still doubles. A range that comes
    // out reversed simply gives the loops nothing to do.
    return std::pair(static_cast<int>(std::max<double>(lowest, first)),
                     static_cast<int>(std::min<double>(highest, last)));
  };
  // Column by column along the axis the ray runs along most, each column's squares across it.
  const int along = std::abs(direction[0]) >= std::abs(direction[1]) ? 0 : 1;
  const int across = 1 - along;
  const auto at = [&](int axis, double t) { return origin[axis] + direction[axis] * t; };
  // `along` is the larger of the two, so 0 here means a vertical ray, which stays over a single
  // point of the plan.
  if (direction[along] == 0) {
    const auto [firstX, lastX] = span(origin[0], origin[0], 0);
    const auto [firstZ, lastZ] = span(origin[1], origin[1], 1);
    for (int x = firstX; x <= lastX; ++x) {
      for (int z = firstZ; z <= lastZ; ++z) visit(x, z);
    }
    return closest;
  }
  const auto [firstColumn, lastColumn] = span(at(along, enter), at(along, leave), along);
  for (int column = firstColumn; column <= lastColumn; ++column) {
    double from = enter;
    double to = leave;
    // The result can be ignored, as `Clip` returns false only for a direction of 0, which is ruled
    // out above.
    Clip(origin[along], direction[along], column * kCellSize - slack, (column + 1) * kCellSize + slack, from,
         to);
    if (!(from <= to)) continue;
    // Across the column the ray moves no further than along it, so few rows are visited: with
    // direction (0.8, 0.6) in X and Z, a column one square wide spans 0.75 of a square in Z, plus
    // the slack.
    const auto [firstRow, lastRow] = span(at(across, from), at(across, to), across);
    for (int row = firstRow; row <= lastRow; ++row) along == 0 ? visit(column, row) : visit(row, column);
  }
  return closest;
}

}  // namespace engine
