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

struct Store {
  /// These three are in creation order, and list destroyed objects until they are released.
  std::vector<std::unique_ptr<GameObject>> gameObjects;
  std::vector<std::unique_ptr<Object>> assets;
  std::array<std::vector<Behaviour*>, FrameMessages().size()> receivers;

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

}  // namespace

void Destroy(Ref<Object> object, float delay) {
  if (object) store.pendingDestroys.push_back({object, detail::clock.scaled + (delay > 0 ? delay : 0)});
}

void DestroyImmediate(Ref<Object> object) {
  if (object) Lifecycle::DestroyNow(*object);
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
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (messages[i]) store.receivers[i].push_back(&behaviour);
  }
}

const std::vector<std::unique_ptr<GameObject>>& Lifecycle::gameObjects() {
  return store.gameObjects;
}

bool Lifecycle::IsLoaded(const GameObject& object, Inactive inactive) {
  return inactive == Inactive::Skip ? object.activeInHierarchy_ : !object.dormant_ && !object.beingDestroyed_;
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
        Send(*behaviour, &Behaviour::Start);
      }
    }
  }
}

template <void (Behaviour::*Message)()>
void Lifecycle::BroadcastTo(const std::vector<Behaviour*>& receivers) {
  // By index, as a message may add receivers.
  for (std::size_t i = 0, count = receivers.size(); i < count; ++i) {
    Behaviour* const behaviour = receivers[i];
    if (behaviour->running_ && behaviour->started_) Guard(behaviour, [&] { (behaviour->*Message)(); });
  }
}

void Lifecycle::Broadcast(FrameMessage message) {
  const auto& receivers = store.receivers[static_cast<std::size_t>(message)];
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
  if (!std::exchange(store.anyDestroyed, false)) return;

  const auto destroyed = [](const auto& object) { return object->isBeingDestroyed(); };
  for (auto& receivers : store.receivers) std::erase_if(receivers, destroyed);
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
