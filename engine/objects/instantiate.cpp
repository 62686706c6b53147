/*
 * Clones a hierarchy in two passes while it is dormant, then wakes it. The first pass creates the
 * objects and components and maps each original to its copy; the second copies component fields
 * with the finished map. The two `Instantiate` overloads differ only in how they place the root,
 * which happens before `Wake`.
 */
#include "engine/objects/instantiate.h"

#include "engine/config.h"
#include "engine/data/type_registry.h"
#include "engine/objects/lifecycle.h"

namespace engine {
namespace {

/// Stops a prefab whose `Awake` instantiates it again.
class NestingLimit {
 public:
  NestingLimit() {
    // Throwing before the increment keeps the count balanced, as no destructor runs for an object
    // whose constructor threw.
    if (depth_ == config::kMaxInstantiateNesting)
      throw std::runtime_error("objects spawn each other endlessly");
    ++depth_;
  }
  ~NestingLimit() { --depth_; }

 private:
  static inline int depth_ = 0;
};

class Cloner {
 public:
  GameObject& Clone(const GameObject& original) {
    GameObject& copy = CopyHierarchy(original, nullptr);
    // Waits until the whole hierarchy is copied, since a field may refer to a part that comes
    // later in it.
    for (const auto& [type, from, to] : components_) type->Copy(*from, *to, copies_);
    return copy;
  }

 private:
  struct ComponentCopy {
    const TypeInfo* type;
    const Object* from;
    Object* to;
  };

  GameObject& CopyHierarchy(const GameObject& original, Transform* parent) {
    GameObject& copy = *GameObject::Create(original.name(), parent);
    copy.SetActive(original.activeSelf());
    copy.SetLayer(original.layer());
    copy.tag = original.tag;

    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    copies_[&original] = &copy;
    copies_[&from] = &to;

    for (const Ref<Component>& component : original.GetComponents<Component>()) {
      // The copy already has its transform, whose pose was set above.
      if (!IsExactly<Transform>(component)) CopyComponent(*component, copy);
    }
    for (std::size_t i = 0; i < from.childCount(); ++i) CopyHierarchy(from.GetChild(i)->gameObject(), &to);
    return copy;
  }

  void CopyComponent(const Component& original, GameObject& owner) {
    const TypeInfo* type = TypeInfo::Find(typeid(original));
    // Throwing here makes `BuildDormant` destroy the partial copy.
    if (!type)
      throw std::runtime_error(original.ToString() + " cannot be copied: its type is not registered");
    Component& copy = type->AddTo(owner);
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&original)) {
      static_cast<Behaviour&>(copy).SetEnabled(behaviour->enabled());
    }
    copies_[&original] = &copy;
    components_.push_back({type, &original, &copy});
  }

  CloneMap copies_;
  std::vector<ComponentCopy> components_;
};

Ref<GameObject> CloneAndPlace(const GameObject& original, const std::function<void(Transform&)>& place) {
  // Held until `Wake` returns, so copies made by an `Awake` count as nested.
  const NestingLimit limit;
  Ref<GameObject> copy;
  Lifecycle::Wake(Lifecycle::BuildDormant([&] {
    copy = &Cloner().Clone(original);
    copy->SetName(original.name() + std::string(kCloneSuffix));
    place(copy->transform());
  }));
  // Reads as none if an `Awake` destroyed the copy at once.
  return copy;
}

}  // namespace

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent) {
  return CloneAndPlace(*original, [&](Transform& copy) { copy.SetParent(parent, Keep::LocalPose); });
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Vector3 position, Quaternion rotation) {
  return CloneAndPlace(*original, [&](Transform& copy) {
    // The copy is a root here, so its local pose is also its world pose.
    copy.localPosition = position;
    copy.localRotation = rotation;
  });
}

}  // namespace engine
