#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {

struct ShapeBounds {
  Vector3 low;
  Vector3 high;
};
/// The box about the shape along the world axes.
[[nodiscard]] ShapeBounds BoundsOf(const Shape& shape);

/// The squares of the ground plan that a box covers, if they are few.
struct CellSpan {
  glm::ivec2 first{};
  glm::ivec2 last{};
  bool few = false;
};
[[nodiscard]] CellSpan CellsOf(Vector3 low, Vector3 high);
/// One number for a square.
[[nodiscard]] std::uint64_t CellKey(int x, int z);

/// Finds the colliders that a ray may hit without looking at every one. The colliders that have
/// stood still since the last look are kept by the squares of the ground plan that they cover; those
/// enabled or moved since are tried one by one. A look over them all is due at the first query of
/// each frame and after each fixed step has moved the bodies; a collider that stood still at a look
/// and is written to before the next one is found where it stood until then. Enabling, disabling and
/// destroying are seen at once.
class RayGrid {
 public:
  /// The place of a newly enabled collider, seen by the next query.
  std::uint32_t Add(Collider& collider);
  void Remove(std::uint32_t place, const Collider& collider);
  /// A look is due.
  void Expire() { ++period_; }
  /// Looks the colliders over if that is due.
  void Refresh();
  /// The shape of a collider that stood still between the last two looks, and the squares it covers
  /// (give or take a little).
  [[nodiscard]] const Shape* StillShape(std::uint32_t place, CellSpan& cells) const;
  /// Passes the place of every collider kept by that square; each of them has a `StillShape` with
  /// few squares.
  template <class Visit>
  void VisitSquare(int x, int z, Visit&& visit) const {
    const auto cell = cells_.find(CellKey(x, z));
    if (cell == cells_.end()) return;
    for (const std::uint32_t place : cell->second) visit(place);
  }
  /// One more than the highest place.
  [[nodiscard]] std::size_t PlaceCount() const { return entries_.size(); }

  /// What the linear scan over the enabled colliders in the order they were enabled gives.
  [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers,
                                                  Triggers triggers);

 private:
  enum class Standing : std::uint8_t { Free, Moving, Still };

  /// One transform above a collider, as it stood.
  struct Pose {
    const Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  /// What a collider's shape is made from besides its transforms.
  struct Measures {
    Vector3 center;
    Vector3 dimensions;
  };

  struct Entry {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;
    /// The order of enabling, which breaks ties between hits at one distance.
    std::uint64_t order = 0;
    Standing standing = Standing::Free;
    /// What the shape was made from at the last look.
    std::vector<Pose> poses;
    Measures measures;
    /// While it stands still.
    Shape shape;
    Vector3 low;
    Vector3 high;
    glm::ivec2 firstCell{};
    glm::ivec2 lastCell{};
    bool wide = false;
    /// Where it is in `loose_` or `wide_`.
    std::uint32_t listed = 0;
    /// The last query that met it.
    std::uint64_t metBy = 0;
  };

  void LookOver();
  /// Whether the collider is made from what the entry holds; if not, makes it so.
  static bool Unchanged(Entry& entry);
  void Settle(std::uint32_t place);
  void Unsettle(std::uint32_t place);
  void List(std::vector<std::uint32_t>& list, std::uint32_t place);
  void Unlist(std::vector<std::uint32_t>& list, std::uint32_t place);

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
  /// The new and moving ones.
  std::vector<std::uint32_t> loose_;
  /// The still ones too large or too far out for the squares.
  std::vector<std::uint32_t> wide_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  /// The squares that the still colliders covered at the last look, or empty.
  glm::ivec2 firstCell_{1, 1};
  glm::ivec2 lastCell_{0, 0};
  std::uint64_t nextOrder_ = 0;
  std::uint64_t period_ = 0;
  std::uint64_t lookedOver_ = ~std::uint64_t{0};
  std::int64_t frame_ = -1;
  std::uint64_t queries_ = 0;
};

}  // namespace engine
