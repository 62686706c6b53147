#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/config.h"
#include "engine/objects/game_object.h"
#include "engine/physics/ray_grid.h"
#include "engine/runtime/run_static.h"

namespace engine {
namespace {

/// Two colliders that touch, the one with the lower instance id first.
struct Contact {
  std::pair<std::int32_t, std::int32_t> ids;
  Ref<Collider> low;
  Ref<Collider> high;
};
/// By the ids of the two colliders, which fixes the order of the messages; each pair once.
using Contacts = std::vector<Contact>;

/// The contact of those two colliders, if any.
const Contact* Find(const Contacts& contacts, std::pair<std::int32_t, std::int32_t> ids) {
  const auto place = std::ranges::lower_bound(contacts, ids, {}, &Contact::ids);
  return place != contacts.end() && place->ids == ids ? &*place : nullptr;
}

/// The active and enabled ones.
auto& colliders = RunStatic<std::vector<Collider*>>();
auto& contacts = RunStatic<Contacts>();
auto& rayGrid = RunStatic<RayGrid>();

bool Notices(const Collider& trigger, const Collider& other) {
  return &trigger.gameObject() != &other.gameObject() &&
         trigger.triggerLayers.Contains(other.gameObject().layer());
}

/// The squares of the ground plan that a shape's bounding box covers, if they are few.
CellSpan CellsOf(const Shape& shape) {
  const auto [low, high] = BoundsOf(shape);
  return engine::CellsOf(low, high);
}

/// What one search for contacts works with, kept from one fixed step to the next for its memory.
struct Search {
  std::vector<bool> takesPart;
  std::vector<Shape> shapes;
  std::vector<CellSpan> cells;
  /// The squares that the triggers cover, and which trigger, in the order of the squares.
  std::vector<std::pair<std::uint64_t, std::size_t>> triggerCells;
  std::vector<std::size_t> largeTriggers;
  std::vector<std::size_t> smallTriggers;
  /// Whether a collider is kept by the ray grid's squares, where the triggers find it.
  std::vector<bool> inSquares;
  /// Which collider is at each place of the ray grid.
  std::vector<std::size_t> atPlace;
  /// The last collider that each trigger was tested against, and the last trigger each collider was.
  std::vector<std::size_t> metBy;
  std::vector<std::size_t> metTrigger;
};
auto& search = RunStatic<Search>();

/// `placeOf` gives where the ray grid keeps a collider.
template <class PlaceOf>
Contacts FindContacts(PlaceOf placeOf) {
  if (std::ranges::none_of(colliders, &Collider::isTrigger)) return {};
  // The shapes of what has not moved are at hand.
  rayGrid.Refresh();
  Search& work = search;
  const std::size_t count = colliders.size();

  // A collider on a layer that no trigger looks at takes no part.
  LayerMask noticed;
  for (const Collider* collider : colliders) {
    if (collider->isTrigger) noticed.bits |= collider->triggerLayers.bits;
  }
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  work.takesPart.assign(count, false);
  work.shapes.resize(count);
  work.cells.assign(count, {});
  work.triggerCells.clear();
  work.largeTriggers.clear();
  work.smallTriggers.clear();
  work.inSquares.assign(count, false);
  work.atPlace.assign(rayGrid.PlaceCount(), kNone);

  // Each trigger meets the colliders that have stood still in the squares of the ground plan it
  // covers, which the ray grid keeps. For the others, the triggers are listed by their squares and
  // each collider meets only those in its own, so that the cost grows with the number of colliders
  // rather than with its square. A shape too large for that meets every trigger, or, if it is a
  // trigger, every collider.
  for (std::size_t i = 0; i < count; ++i) {
    const Collider& collider = *colliders[i];
    if (!collider.isTrigger && !noticed.Contains(collider.gameObject().layer())) continue;
    work.takesPart[i] = true;
    CellSpan& cells = work.cells[i];
    const std::uint32_t place = placeOf(collider);
    if (const Shape* still = rayGrid.StillShape(place, cells)) {
      work.shapes[i] = *still;
      work.inSquares[i] = cells.few;
      work.atPlace[place] = i;
    } else {
      work.shapes[i] = collider.WorldShape();
      cells = CellsOf(work.shapes[i]);
    }
    if (!collider.isTrigger) continue;
    if (!cells.few) {
      work.largeTriggers.push_back(i);
      continue;
    }
    work.smallTriggers.push_back(i);
    for (int x = cells.first.x; x <= cells.last.x; ++x) {
      for (int z = cells.first.y; z <= cells.last.y; ++z) work.triggerCells.emplace_back(CellKey(x, z), i);
    }
  }
  std::ranges::sort(work.triggerCells);

  Contacts found;
  const auto test = [&](std::size_t trigger, std::size_t other) {
    if (!Notices(*colliders[trigger], *colliders[other]) || !work.shapes[trigger].Overlaps(work.shapes[other])) {
      return;
    }
    const auto [low, high] = std::ranges::minmax(colliders[trigger], colliders[other], {}, &Collider::instanceId);
    found.push_back({{low->instanceId(), high->instanceId()}, low, high});
  };
  work.metTrigger.assign(count, kNone);
  for (const std::size_t trigger : work.smallTriggers) {
    const CellSpan& cells = work.cells[trigger];
    for (int x = cells.first.x; x <= cells.last.x; ++x) {
      for (int z = cells.first.y; z <= cells.last.y; ++z) {
        rayGrid.VisitSquare(x, z, [&](std::uint32_t place) {
          const std::size_t j = work.atPlace[place];
          if (j != kNone && work.inSquares[j] && std::exchange(work.metTrigger[j], trigger) != trigger) {
            test(trigger, j);
          }
        });
      }
    }
  }
  work.metBy.assign(count, kNone);
  for (std::size_t j = 0; j < count; ++j) {
    if (!work.takesPart[j]) continue;
    for (const std::size_t trigger : work.largeTriggers) test(trigger, j);
    if (work.inSquares[j]) continue;
    const CellSpan& cells = work.cells[j];
    if (!cells.few) {
      for (const auto& [square, trigger] : work.triggerCells) {
        if (std::exchange(work.metBy[trigger], j) != j) test(trigger, j);
      }
      continue;
    }
    for (int x = cells.first.x; x <= cells.last.x; ++x) {
      for (int z = cells.first.y; z <= cells.last.y; ++z) {
        const auto key = CellKey(x, z);
        auto entry = std::ranges::lower_bound(work.triggerCells, std::pair(key, std::size_t{0}));
        for (; entry != work.triggerCells.end() && entry->first == key; ++entry) {
          if (std::exchange(work.metBy[entry->second], j) != j) test(entry->second, j);
        }
      }
    }
  }
  // Two triggers can meet from both sides.
  std::ranges::sort(found, {}, &Contact::ids);
  // Not std::ranges::unique: its result does not compile with clang over this standard library.
  const auto sameIds = [](const Contact& a, const Contact& b) { return a.ids == b.ids; };
  found.erase(std::unique(found.begin(), found.end(), sameIds), found.end());
  return found;
}

void SendToBoth(void (Behaviour::*message)(Ref<Collider>), Ref<Collider> a, Ref<Collider> b) {
  if (a && b) a->gameObject().Send(message, b);
  if (a && b) b->gameObject().Send(message, a);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Ray ray, float length, LayerMask layers, Triggers triggers) {
  ray.direction = Normalized(ray.direction);
  if (ray.direction == Vector3{}) return std::nullopt;
  return rayGrid.Raycast(ray, length, layers, triggers);
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask layers, Triggers triggers) {
  return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

void Physics::Add(Collider& collider) {
  colliders.push_back(&collider);
  collider.place_ = rayGrid.Add(collider);
}

void Physics::Remove(const Collider& collider) {
  std::erase(colliders, &collider);
  rayGrid.Remove(collider.place_, collider);
}

void Physics::SendTriggerMessages() {
  // After the bodies have moved.
  rayGrid.Expire();
  const Contacts before =
      std::exchange(contacts, FindContacts([](const Collider& collider) { return collider.place_; }));
  for (const Contact& contact : before) {
    if (!Find(contacts, contact.ids)) SendToBoth(&Behaviour::OnTriggerExit, contact.low, contact.high);
  }
  for (const Contact& contact : contacts) {
    // A reloaded scene brings new colliders with the old ids.
    const Contact* earlier = Find(before, contact.ids);
    const bool stayed = earlier && earlier->low == contact.low && earlier->high == contact.high;
    SendToBoth(stayed ? &Behaviour::OnTriggerStay : &Behaviour::OnTriggerEnter, contact.low, contact.high);
  }
}

}  // namespace engine
