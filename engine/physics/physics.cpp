#include "engine/physics/physics.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/runtime/run_static.h"

namespace engine {
namespace {

/// By the instance ids of the two colliders, the lower first, which fixes the order of the messages.
using Contacts = std::map<std::pair<std::int32_t, std::int32_t>, std::pair<Ref<Collider>, Ref<Collider>>>;

/// The active and enabled ones.
auto& colliders = RunStatic<std::vector<Collider*>>();
auto& contacts = RunStatic<Contacts>();

bool Notices(const Collider& trigger, const Collider& other) {
  return &trigger.gameObject() != &other.gameObject() &&
         trigger.triggerLayers.Contains(other.gameObject().layer());
}

Contacts FindContacts() {
  if (std::ranges::none_of(colliders, &Collider::isTrigger)) return {};
  std::vector<Shape> shapes(colliders.size());
  std::ranges::transform(colliders, shapes.begin(), &Collider::WorldShape);

  Contacts found;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    if (!colliders[i]->isTrigger) continue;
    for (std::size_t j = 0; j < colliders.size(); ++j) {
      if (!Notices(*colliders[i], *colliders[j]) || !shapes[i].Overlaps(shapes[j])) continue;
      const auto [low, high] = std::ranges::minmax(colliders[i], colliders[j], {}, &Collider::instanceId);
      found[{low->instanceId(), high->instanceId()}] = {low, high};
    }
  }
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

  std::optional<RaycastHit> closest;
  for (Collider* collider : colliders) {
    if (!layers.Contains(collider->gameObject().layer())) continue;
    if (collider->isTrigger && triggers == Triggers::Skip) continue;
    const Shape shape = collider->WorldShape();
    const std::optional<float> distance = shape.Intersect(ray);
    if (distance && (closest ? *distance < closest->distance : *distance <= length)) {
      const Vector3 point = ray.origin + ray.direction * *distance;
      closest = {collider, point, shape.NormalAt(point), *distance};
    }
  }
  return closest;
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask layers, Triggers triggers) {
  return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

void Physics::Add(Collider& collider) {
  colliders.push_back(&collider);
}

void Physics::Remove(const Collider& collider) {
  std::erase(colliders, &collider);
}

void Physics::SendTriggerMessages() {
  const Contacts before = std::exchange(contacts, FindContacts());
  for (const auto& [ids, pair] : before) {
    if (!contacts.contains(ids)) SendToBoth(&Behaviour::OnTriggerExit, pair.first, pair.second);
  }
  for (const auto& [ids, pair] : contacts) {
    // A reloaded scene brings new colliders with the old ids.
    const auto earlier = before.find(ids);
    const bool stayed = earlier != before.end() && earlier->second == pair;
    SendToBoth(stayed ? &Behaviour::OnTriggerStay : &Behaviour::OnTriggerEnter, pair.first, pair.second);
  }
}

}  // namespace engine
