#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/objects/behaviour.h"
#include "engine/objects/component.h"
#include "engine/objects/transform.h"
#include "engine/runtime/guard.h"

namespace engine {

struct Scene;

inline constexpr std::string_view kUntagged = "Untagged";

/// Every `T` on the loaded objects, in creation order of the objects.
template <class T>
[[nodiscard]] std::vector<Ref<T>> FindObjectsOfType(Inactive inactive = Inactive::Skip);

/// A named node of the scene that carries a transform and an ordered list of components.
class GameObject final : public Object {
  struct CreateKey {};

 public:
  /// Makes an active object in the active scene.
  static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});
  /// The first object of that name, in creation order, among the active ones or among all loaded.
  [[nodiscard]] static Ref<GameObject> Find(std::string_view name, Inactive inactive = Inactive::Skip);
  /// The objects of the active scene and the kept ones, in creation order. Never a prefab.
  [[nodiscard]] static std::vector<Ref<GameObject>> All(Inactive inactive = Inactive::Skip);
  /// The active objects that carry the tag, in creation order.
  [[nodiscard]] static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

  explicit GameObject(CreateKey) {}

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  [[nodiscard]] int layer() const { return layer_; }
  /// Throws for a layer outside 0 to 31.
  void SetLayer(int layer);

  [[nodiscard]] Transform& transform() const { return *transform_; }
  [[nodiscard]] const Scene& scene() const;
  /// Moves the object's whole hierarchy, from its root down, to the scene that no load replaces.
  void KeepAcrossSceneLoads();

  /// Adds a component; `configure` sets its fields before it gets `Awake`.
  /// A type that needs another on its object declares `static void AddRequired(GameObject&)`, which
  /// runs first and adds what is missing (see `RequireComponent`).
  template <std::derived_from<Component> T, std::invocable<T&> Configure>
  Ref<T> AddComponent(Configure&& configure) {
    if constexpr (requires(GameObject& owner) { T::AddRequired(owner); }) T::AddRequired(*this);
    auto& component = static_cast<T&>(Attach(std::make_unique<T>(), FrameMessagesOf<T>()));
    configure(component);
    Wake(component);
    return &component;
  }
  template <std::derived_from<Component> T>
  Ref<T> AddComponent() {
    return AddComponent<T>([](T&) {});
  }

  /// The first component that is a `T` or a subclass of it.
  template <class T>
  [[nodiscard]] Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = Match<T>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  [[nodiscard]] std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    AppendComponents(found);
    return found;
  }

  /// Searches this object, then its descendants depth first. Skipping leaves out the descendants
  /// that are switched off, with everything below them.
  template <class T>
  [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    for (const GameObject* object : Hierarchy(inactive)) object->AppendComponents(found);
    return found;
  }
  template <class T>
  [[nodiscard]] Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    for (const GameObject* object : Hierarchy(inactive)) {
      if (const Ref<T> match = object->GetComponent<T>()) return match;
    }
    return {};
  }
  /// The first `T` on an active object of this one's subtree, depth first, that is enabled if it is a
  /// behaviour; none while this object is inactive.
  template <class T>
  [[nodiscard]] Ref<T> GetActiveComponentInChildren() const {
    if (!activeInHierarchy()) return {};
    for (const GameObject* object : Hierarchy(Inactive::Skip)) {
      for (const Ref<T>& match : object->GetComponents<T>()) {
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(match.Get()); !behaviour || behaviour->enabled()) {
          return match;
        }
      }
    }
    return {};
  }
  /// Searches this object, then its parents up to the root.
  template <class T>
  [[nodiscard]] Ref<T> GetComponentInParent() const;
  /// This object, then its descendants depth first.
  [[nodiscard]] std::vector<GameObject*> Hierarchy(Inactive inactive) const;

  /// Sends a message to each behaviour of this object that is active and enabled, each guarded.
  /// The behaviours are those the object has when the sending begins.
  template <class... Parameters, class... Args>
  void Send(void (Behaviour::*message)(Parameters...), const Args&... args) const {
    const BehaviourList behaviours(*this);
    for (const Ref<Behaviour>& behaviour : behaviours) {
      if (Behaviour* live = behaviour.Get(); live && live->isActiveAndEnabled()) {
        Guard(live, [&] { (live->*message)(args...); });
      }
    }
  }

  std::string tag{kUntagged};

 private:
  friend class Lifecycle;
  template <class T>
  friend std::vector<Ref<T>> FindObjectsOfType(Inactive inactive);

  /// The behaviours of an object at one moment, kept without allocating for a usual number of them.
  class BehaviourList {
   public:
    explicit BehaviourList(const GameObject& object);
    [[nodiscard]] const Ref<Behaviour>* begin() const { return more_.empty() ? few_.data() : more_.data(); }
    [[nodiscard]] const Ref<Behaviour>* end() const { return begin() + count_; }

   private:
    std::array<Ref<Behaviour>, 8> few_;
    std::vector<Ref<Behaviour>> more_;
    std::size_t count_ = 0;
  };

  Component& Attach(std::unique_ptr<Component> component, FrameMessages messages);
  static void Wake(Component& component);

  /// The component as a `T`, or null. A final type is told by its exact type, which compares two
  /// addresses, where a cast that fails would compare type names as strings.
  template <class T>
  static T* Match(Component* component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
      return IsExactly<T>(*component) ? static_cast<T*>(component) : nullptr;
    } else {
      // Every object has its transform, which is of no other type than its own and its bases.
      if constexpr (!std::is_base_of_v<T, Transform>) {
        if (IsExactly<Transform>(*component)) return nullptr;
      }
      return dynamic_cast<T*>(component);
    }
  }

  /// Every object the engine holds, in creation order, and whether `All` lists one.
  [[nodiscard]] static const std::vector<std::unique_ptr<GameObject>>& Held();
  [[nodiscard]] static bool IsLoaded(const GameObject& object, Inactive inactive) {
    return inactive == Inactive::Skip ? object.activeInHierarchy_ : !object.dormant_ && !object.isBeingDestroyed();
  }

  template <class T>
  void AppendComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = Match<T>(component.get())) found.push_back(match);
    }
  }

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  /// Part of a prefab, or of a scene or copy that is still being put together: gets no messages.
  bool dormant_ = false;
  /// Counts on root objects only.
  bool kept_ = false;
};

template <class T>
std::vector<Ref<T>> FindObjectsOfType(Inactive inactive) {
  std::vector<Ref<T>> found;
  for (const auto& object : GameObject::Held()) {
    if (GameObject::IsLoaded(*object, inactive)) object->AppendComponents(found);
  }
  return found;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object;) {
    if (const Ref<T> match = object->GetComponent<T>()) return match;
    const Ref<Transform> parent = object->transform().parent();
    object = parent ? &parent->gameObject() : nullptr;
  }
  return {};
}

/// Adds a `T` to the object unless it has one, for a type's `AddRequired`.
template <class T>
void RequireComponent(GameObject& owner) {
  if (!owner.GetComponent<T>()) owner.AddComponent<T>();
}

template <class T>
Ref<T> Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}

}  // namespace engine
