#include "engine/objects/lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/config.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

struct PendingDestroy {
  Ref<Object> object;
  double due;
};

/// The behaviours that can get one frame message, in the order they were added to their objects.
/// A place whose behaviour no longer can is null, and keeps its order until the list is compacted,
/// when no broadcast is under way. The orders lie apart from the behaviours, so that a broadcast
/// reads nothing but the pointers it calls through.
struct Receivers {
  struct Arrival {
    Behaviour* behaviour;
    std::uint64_t order;
  };

  std::vector<Behaviour*> behaviours;
  std::vector<std::uint64_t> orders;
  bool hasGaps = false;
  /// While a broadcast is under way, receivers put in wait here until the message that put them in
  /// has returned; `arrived` tells the broadcast to take them in.
  bool broadcasting = false;
  bool arrived = false;
  std::vector<Arrival> arrivals;
};

struct Store {
  /// These three are in creation order, and list destroyed objects until they are released.
  std::vector<std::unique_ptr<GameObject>> gameObjects;
  std::vector<std::unique_ptr<Object>> assets;
  std::array<Receivers, FrameMessages().size()> receivers;
  std::uint64_t enlisted = 0;

  std::vector<Ref<Behaviour>> awaitingStart;
  std::vector<PendingDestroy> pendingDestroys;
  std::vector<std::unique_ptr<Component>> destroyedComponents;
  bool anyDestroyed = false;
  /// Collects the new objects of the innermost `BuildDormant` under way.
  Lifecycle::GameObjects* batch = nullptr;
};
auto& store = RunStatic<Store>();

void Send(Behaviour& behaviour, void (Behaviour::*message)()) {
  Guard(&behaviour, [&] { (behaviour.*message)(); });
}

/// Puts the waiting receivers in their places and returns where the broadcast at `cursor` goes on:
/// those put in behind it wait for the next broadcast, those ahead get this one.
std::size_t TakeInArrivals(Receivers& list, std::size_t cursor) {
  for (const Receivers::Arrival& arrival : std::exchange(list.arrivals, {})) {
    const auto place = std::ranges::lower_bound(list.orders, arrival.order);
    const auto index = place - list.orders.begin();
    list.orders.insert(place, arrival.order);
    list.behaviours.insert(list.behaviours.begin() + index, arrival.behaviour);
    if (static_cast<std::size_t>(index) <= cursor) ++cursor;
  }
  list.arrived = false;
  return cursor;
}

template <void (Behaviour::*Message)()>
void BroadcastTo(Receivers& list) {
  // The run is kept in registers: a message that puts receivers in only raises a flag, and the list
  // is read back once that message has returned. Nothing but the flag is touched per receiver.
  list.broadcasting = true;
  std::size_t i = 0;
  while (i < list.behaviours.size()) {
    Behaviour* const* const entries = list.behaviours.data();
    const std::size_t end = list.behaviours.size();
    for (; i < end; ++i) {
      Behaviour* const behaviour = entries[i];
      if (!behaviour) continue;
      Guard(behaviour, [&] { (behaviour->*Message)(); });
      if (list.arrived) break;
    }
    if (i == end) break;
    i = TakeInArrivals(list, i) + 1;
  }
  list.broadcasting = false;
}

void Compact(Receivers& list) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.behaviours.size(); ++i) {
    if (!list.behaviours[i]) continue;
    list.behaviours[kept] = list.behaviours[i];
    list.orders[kept++] = list.orders[i];
  }
  list.behaviours.resize(kept);
  list.orders.resize(kept);
}

}  // namespace

void Destroy(Ref<Object> object, float delay) {
  if (object) store.pendingDestroys.push_back({object, detail::clock.scaled + (delay > 0 ? delay : 0)});
}

void DestroyImmediate(Ref<Object> object) {
  if (object) Lifecycle::DestroyNow(*object);
}

const std::vector<std::unique_ptr<Object>>& Lifecycle::assets() {
  return store.assets;
}

Object& detail::AdoptAsset(std::unique_ptr<Object> asset) {
  return *store.assets.emplace_back(std::move(asset));
}

GameObject& Lifecycle::Adopt(std::unique_ptr<GameObject> object) {
  object->dormant_ = store.batch != nullptr;
  object->activeInHierarchy_ = !object->dormant_;
  if (store.batch) store.batch->push_back(object.get());
  return *store.gameObjects.emplace_back(std::move(object));
}

void Lifecycle::Enlist(Behaviour& behaviour, FrameMessages messages) {
  behaviour.messages_ = messages;
  behaviour.order_ = ++store.enlisted;
}

void Lifecycle::UpdateReceiving(Behaviour& behaviour) {
  const bool receiving = behaviour.running_ && behaviour.started_;
  if (std::exchange(behaviour.receiving_, receiving) == receiving) return;
  for (std::size_t i = 0; i < behaviour.messages_.size(); ++i) {
    if (!behaviour.messages_[i]) continue;
    Receivers& list = store.receivers[i];
    const auto place = std::ranges::lower_bound(list.orders, behaviour.order_);
    const auto index = static_cast<std::size_t>(place - list.orders.begin());
    const bool listed = place != list.orders.end() && *place == behaviour.order_;
    if (!receiving) {
      if (listed) list.behaviours[index] = nullptr;
      std::erase_if(list.arrivals, [&](const Receivers::Arrival& arrival) { return arrival.behaviour == &behaviour; });
      list.hasGaps = true;
    } else if (listed) {
      list.behaviours[index] = &behaviour;
    } else if (list.broadcasting) {
      // A broadcast under way still reaches every entry it was to reach, and this one if it lies ahead.
      list.arrivals.push_back({&behaviour, behaviour.order_});
      list.arrived = true;
    } else {
      list.orders.insert(place, behaviour.order_);
      list.behaviours.insert(list.behaviours.begin() + static_cast<std::ptrdiff_t>(index), &behaviour);
    }
  }
}

const std::vector<std::unique_ptr<GameObject>>& Lifecycle::gameObjects() {
  return store.gameObjects;
}

Lifecycle::GameObjects Lifecycle::BuildDormant(const std::function<void()>& build) {
  GameObjects objects;
  GameObjects* const outer = std::exchange(store.batch, &objects);
  try {
    build();
  } catch (...) {
    store.batch = outer;
    for (const Ref<GameObject>& object : objects) DestroyImmediate(object);
    throw;
  }
  store.batch = outer;
  return objects;
}

void Lifecycle::Wake(const GameObjects& objects) {
  // Every object is active before the first message, so that an `Awake` can find any of them.
  std::vector<Behaviour*> affected;
  for (const Ref<GameObject>& object : objects) {
    if (!object) continue;
    object->dormant_ = false;
    MarkActivity(*object, affected);
  }
  for (Behaviour* behaviour : affected) Refresh(*behaviour);
}

void Lifecycle::Refresh(Behaviour& behaviour) {
  const auto present = [&] {
    return behaviour.gameObject().activeInHierarchy_ && !behaviour.beingDestroyed_;
  };

  if (present() && !std::exchange(behaviour.awake_, true)) Send(behaviour, &Behaviour::Awake);

  const bool running = present() && behaviour.enabled_;
  if (std::exchange(behaviour.running_, running) == running) return;
  if (running && !behaviour.started_) store.awaitingStart.push_back(&behaviour);
  UpdateReceiving(behaviour);
  Send(behaviour, running ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Lifecycle::RefreshActivity(GameObject& root) {
  std::vector<Behaviour*> affected;
  MarkActivity(root, affected);
  for (Behaviour* behaviour : affected) Refresh(*behaviour);
}

void Lifecycle::MarkActivity(GameObject& object, std::vector<Behaviour*>& affected) {
  const Transform& transform = object.transform();
  const bool active = object.activeSelf_ && !object.dormant_ && !object.beingDestroyed_ &&
                      (!transform.parent_ || transform.parent_->gameObject().activeInHierarchy_);
  if (std::exchange(object.activeInHierarchy_, active) == active) return;

  for (const auto& component : object.components_) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
      if (!active) behaviour->StopAllCoroutines();
      affected.push_back(behaviour);
    }
  }
  for (const Transform* child : transform.children_) MarkActivity(child->gameObject(), affected);
}

void Lifecycle::Reparented(GameObject& object, const GameObject& formerRoot) {
  // An object that becomes a root stays in the scene it was in.
  object.kept_ = formerRoot.kept_;
  RefreshActivity(object);
}

void Lifecycle::StartPending() {
  for (int round = 0; round < config::kMaxStartRoundsPerFrame && !store.awaitingStart.empty(); ++round) {
    for (const Ref<Behaviour>& behaviour : std::exchange(store.awaitingStart, {})) {
      if (behaviour && behaviour->running_ && !std::exchange(behaviour->started_, true)) {
        UpdateReceiving(*behaviour);
        Send(*behaviour, &Behaviour::Start);
      }
    }
  }
}

void Lifecycle::Broadcast(FrameMessage message) {
  auto& receivers = store.receivers[static_cast<std::size_t>(message)];
  switch (message) {
    case FrameMessage::FixedUpdate:
      return BroadcastTo<&Behaviour::FixedUpdate>(receivers);
    case FrameMessage::Update:
      return BroadcastTo<&Behaviour::Update>(receivers);
    case FrameMessage::LateUpdate:
      return BroadcastTo<&Behaviour::LateUpdate>(receivers);
    case FrameMessage::OnGui:
      return BroadcastTo<&Behaviour::OnGui>(receivers);
  }
}

void Lifecycle::DestroyNow(Object& object) {
  if (object.beingDestroyed_) return;
  store.anyDestroyed = true;
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    DestroyGameObject(*gameObject);
  } else if (IsExactly<Transform>(object)) {
    Log::Error("{} cannot be destroyed without its game object", object.ToString());
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    DestroyComponent(*component);
  } else {
    object.beingDestroyed_ = true;
    object.Retire();
  }
}

void Lifecycle::DestroyGameObject(GameObject& root) {
  // Marked first: from here on the hierarchy can neither gain nor lose a member.
  std::vector<Object*> doomed;
  for (GameObject* object : root.Hierarchy(Inactive::Include)) {
    doomed.push_back(object);
    for (const auto& component : object->components_) doomed.push_back(component.get());
  }
  for (Object* object : doomed) object->beingDestroyed_ = true;

  RefreshActivity(root);
  for (Object* object : doomed) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(object)) SendOnDestroy(*behaviour);
  }
  root.transform().Detach();
  for (Object* object : doomed) object->Retire();
}

void Lifecycle::DestroyComponent(Component& component) {
  component.beingDestroyed_ = true;
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    behaviour->StopAllCoroutines();
    SendOnDestroy(*behaviour);
  }
  component.Retire();

  auto& siblings = component.gameObject().components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  store.destroyedComponents.push_back(std::move(*place));
  siblings.erase(place);
}

void Lifecycle::SendOnDestroy(Behaviour& behaviour) {
  // It may still be owed the `OnDisable` of a deactivation further up the stack.
  Refresh(behaviour);
  if (std::exchange(behaviour.awake_, false)) Send(behaviour, &Behaviour::OnDestroy);
}

void Lifecycle::DestroyDue() {
  // By index: what a dying object destroys goes in the same frame.
  for (std::size_t i = 0; i < store.pendingDestroys.size(); ++i) {
    const PendingDestroy pending = store.pendingDestroys[i];
    if (pending.due <= detail::clock.scaled) DestroyImmediate(pending.object);
  }
  std::erase_if(store.pendingDestroys,
                [](const PendingDestroy& pending) { return pending.due <= detail::clock.scaled; });
}

void Lifecycle::DestroyActiveScene() {
  for (const Ref<GameObject>& object : GameObject::All(Inactive::Include)) {
    if (object && !object->transform().parent_ && !object->kept_) DestroyNow(*object);
  }
}

void Lifecycle::ReleaseDestroyed() {
  CoroutineScheduler::ReleaseEnded();
  for (Receivers& list : store.receivers) {
    if (std::exchange(list.hasGaps, false)) Compact(list);
  }
  if (!std::exchange(store.anyDestroyed, false)) return;

  const auto destroyed = [](const auto& object) { return object->isBeingDestroyed(); };
  store.destroyedComponents.clear();
  std::erase_if(store.gameObjects, destroyed);
  std::erase_if(store.assets, destroyed);
}

void Lifecycle::Shutdown() {
  for (const Ref<GameObject>& object : GameObject::All()) {
    if (object) object->Send(&Behaviour::OnApplicationQuit);
  }
  // The loaded objects go first; then the prefabs, and whatever the last messages spawned.
  for (const Ref<GameObject>& object : GameObject::All(Inactive::Include)) DestroyImmediate(object);
  for (std::size_t i = 0; i < store.gameObjects.size(); ++i) DestroyNow(*store.gameObjects[i]);
  ReleaseDestroyed();
  store.assets.clear();
}

}  // namespace engine
