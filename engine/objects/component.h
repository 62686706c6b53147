#pragma once

#include "engine/objects/object.h"

namespace engine {

class GameObject;
class Transform;

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A part of a game object, made by `GameObject::AddComponent`. Its constructor only sets defaults:
/// it has no game object yet, and may belong to a prefab or to a scene that is merely being checked.
class Component : public Object {
 public:
  [[nodiscard]] const std::string& name() const final;
  void SetName(std::string name) final;

  [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
  [[nodiscard]] Transform& transform() const;

  /// Looks on the component's own game object. Defined in game_object.h.
  template <class T>
  [[nodiscard]] Ref<T> GetComponent() const;

 private:
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  bool isBehaviour_ = false;
};

}  // namespace engine
